// vsnprintf: the bounded entry to the formatting engine.  On i386 a va_list
// is a pointer into the caller's stack arguments, which is what arg_list walks.
#include <stdio.h>

#include "format_engine.h"

extern "C" int vsnprintf(char *buf, size_t size, const char *format, va_list ap)
{
    return static_cast<int>(tarn::format_bounded(buf, size, format, tarn::arg_list(ap)));
}

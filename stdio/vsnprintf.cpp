// vsnprintf: the bounded entry to the formatting engine.  On i386 a va_list
// is a pointer into the caller's stack arguments, which is what arg_list walks.
// A result longer than INT_MAX gives -1 and EOVERFLOW, with the buffer filled
// and terminated as for any other result that does not fit.
#include <errno.h>
#include <stdio.h>

#include "format_engine.h"
#include "format_result.h"

extern "C" int vsnprintf(char *buf, size_t size, const char *format, va_list ap)
{
    return tarn::format_result(tarn::format_bounded(buf, size, format, tarn::arg_list(ap), errno));
}

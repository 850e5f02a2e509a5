// sscanf, vsscanf: the entries to the formatted-input engine.  On i386 a
// va_list is a pointer into the caller's stack arguments, which is what
// arg_list walks.
#include <stdio.h>

#include "scan_engine.h"

extern "C" {

int vsscanf(const char *input, const char *format, va_list ap)
{
    return tarn::scan_string(input, format, tarn::arg_list(ap));
}

int sscanf(const char *input, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = tarn::scan_string(input, format, tarn::arg_list(ap));
    va_end(ap);
    return n;
}

} // extern "C"

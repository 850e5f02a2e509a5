// The string front-ends.  sprintf and vsprintf cannot know the buffer's size:
// they pass the largest one, so the caller's buffer must hold the whole
// result and its NUL.  They go to the engine directly, as vsnprintf does.
// A result longer than INT_MAX gives -1 and EOVERFLOW; what fits is stored
// and terminated all the same.  %m is the text of errno at the call.
#include <errno.h>
#include <stdio.h>

#include "format_engine.h"
#include "format_result.h"
#include "internal/no_limit.h"

extern "C" {

int snprintf(char *buf, size_t size, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = tarn::format_result(tarn::format_bounded(buf, size, format, tarn::arg_list(ap), errno));
    va_end(ap);
    return n;
}

int vsprintf(char *buf, const char *format, va_list ap)
{
    return tarn::format_result(tarn::format_bounded(buf, tarn::NO_LIMIT, format, tarn::arg_list(ap), errno));
}

int sprintf(char *buf, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = tarn::format_result(tarn::format_bounded(buf, tarn::NO_LIMIT, format, tarn::arg_list(ap), errno));
    va_end(ap);
    return n;
}

} // extern "C"

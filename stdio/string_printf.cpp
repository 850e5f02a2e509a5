// The string front-ends.  sprintf and vsprintf cannot know the buffer's size:
// they pass the largest one, so the caller's buffer must hold the whole
// result and its NUL.
#include <stdio.h>

extern "C" {

int snprintf(char *buf, size_t size, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vsnprintf(buf, size, format, ap);
    va_end(ap);
    return n;
}

int vsprintf(char *buf, const char *format, va_list ap)
{
    return vsnprintf(buf, static_cast<size_t>(-1), format, ap);
}

int sprintf(char *buf, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vsnprintf(buf, static_cast<size_t>(-1), format, ap);
    va_end(ap);
    return n;
}

} // extern "C"

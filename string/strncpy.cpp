// strncpy: writes exactly n bytes: src up to its terminator, then NUL
// padding; a src of n bytes or more leaves dst unterminated.
#include <string.h>

extern "C" char *strncpy(char *dst, const char *src, size_t n)
{
    size_t i = 0;
    for (; i < n && src[i]; ++i)
        dst[i] = src[i];
    for (; i < n; ++i)
        dst[i] = 0;
    return dst;
}

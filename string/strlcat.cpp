// strlcat: appends so that dst stays within size bytes, terminated; returns
// the length it tried to make.  A dst with no terminator within its size
// bytes is left alone and counts as size long.
#include <string.h>

extern "C" size_t strlcat(char *dst, const char *src, size_t size)
{
    size_t used = 0;
    while (used < size && dst[used])
        ++used;
    const char *s = src;
    if (used < size) {
        char *d = dst + used;
        char *const last = dst + size - 1;
        while (d < last && *s)
            *d++ = *s++;
        *d = 0;
    }
    while (*s)
        ++s;
    return used + (s - src);
}

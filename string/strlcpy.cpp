// strlcpy: copies what fits in size bytes, terminated when size > 0, and
// returns the length of src so that a caller can tell it was cut short.
#include <string.h>

extern "C" size_t strlcpy(char *dst, const char *src, size_t size)
{
    const char *s = src;
    if (size) {
        char *const last = dst + size - 1;
        while (dst < last && *s)
            *dst++ = *s++;
        *dst = 0;
    }
    while (*s)
        ++s;
    return s - src;
}

// strncat: appends at most n bytes of src and always terminates, so it may
// write n + 1 bytes past the old end of dst.
#include <string.h>

extern "C" char *strncat(char *dst, const char *src, size_t n)
{
    char *d = dst;
    while (*d)
        ++d;
    for (; n; --n)
        if (!(*d++ = *src++))
            return dst;
    *d = 0;
    return dst;
}

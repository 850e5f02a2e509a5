// strcat: copies src, terminator included, over the terminator of dst.
#include <string.h>

extern "C" char *strcat(char *dst, const char *src)
{
    char *d = dst;
    while (*d)
        ++d;
    while ((*d++ = *src++))
        ;
    return dst;
}

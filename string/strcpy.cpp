// strcpy: copies src, its terminator included.
#include <string.h>

extern "C" char *strcpy(char *dst, const char *src)
{
    char *d = dst;
    while ((*d++ = *src++))
        ;
    return dst;
}

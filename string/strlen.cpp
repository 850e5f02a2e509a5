// strlen: the number of bytes before the terminator.
#include <string.h>

extern "C" size_t strlen(const char *s)
{
    const char *p = s;
    while (*p)
        ++p;
    return p - s;
}

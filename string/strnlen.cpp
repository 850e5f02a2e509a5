// strnlen: strlen that looks at no more than maxlen bytes.
#include <string.h>

extern "C" size_t strnlen(const char *s, size_t maxlen)
{
    size_t i = 0;
    while (i < maxlen && s[i])
        ++i;
    return i;
}

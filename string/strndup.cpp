// strndup: a copy of at most the first n bytes of s, always terminated.
// s is measured whole, so it must be terminated even when longer than n.
#include <stdlib.h>
#include <string.h>

extern "C" char *strndup(const char *s, size_t n)
{
    size_t length = strlen(s);
    if (length > n)
        length = n;
    char *copy = static_cast<char *>(malloc(length + 1));
    if (copy) {
        memcpy(copy, s, length);
        copy[length] = '\0';
    }
    return copy;
}

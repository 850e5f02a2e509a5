// strdup: a copy of s, terminator included, in a new heap block.
#include <stdlib.h>
#include <string.h>

extern "C" char *strdup(const char *s)
{
    size_t size = strlen(s) + 1;
    char *copy = static_cast<char *>(malloc(size));
    if (copy)
        memcpy(copy, s, size);
    return copy;
}

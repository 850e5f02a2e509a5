// fread(), fwrite(): item counts over the byte primitives.  A partly moved
// last item stays in the buffer (or the file) but is not counted.
#include <stdio.h>

// An item size of 0 moves nothing and counts 0 items, rather than dividing
// by it.  The byte count is the plain 32-bit product, as the caller's buffer
// is sized by it.
extern "C" size_t fread(void *ptr, size_t size, size_t nmemb, FILE *stream)
{
    if (size == 0)
        return 0;
    return fread_bytes(ptr, size * nmemb, stream) / size;
}

extern "C" size_t fwrite(const void *ptr, size_t size, size_t nmemb, FILE *stream)
{
    if (size == 0)
        return 0;
    return fwrite_bytes(ptr, size * nmemb, stream) / size;
}

// There are no locks to leave out.
extern "C" size_t fread_unlocked(void *ptr, size_t size, size_t nmemb, FILE *stream)
    __attribute__((alias("fread")));
extern "C" size_t fwrite_unlocked(const void *ptr, size_t size, size_t nmemb, FILE *stream)
    __attribute__((alias("fwrite")));

// memchr: the first of n bytes equal to the low byte of c.
#include <string.h>

#include "string/string_scan.h"

extern "C" void *memchr(const void *s, int c, size_t n)
{
    const size_t at = string_scan::bytes_before(s, c, n);
    return at < n ? static_cast<unsigned char *>(const_cast<void *>(s)) + at : nullptr;
}

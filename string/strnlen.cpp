// strnlen: strlen that looks at no more than maxlen bytes.
#include <string.h>

#include "string/string_scan.h"

extern "C" size_t strnlen(const char *s, size_t maxlen)
{
    return string_scan::bytes_before(s, 0, maxlen);
}

// strlen: the number of bytes before the terminator.
#include <string.h>

#include "string/string_scan.h"

extern "C" size_t strlen(const char *s)
{
    return string_scan::bytes_before(s, 0, ~size_t{0});
}

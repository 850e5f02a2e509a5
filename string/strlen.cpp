// strlen: the number of bytes before the terminator.  Byte by byte up to a
// four-byte boundary, then a unit at a time until one holds a zero byte.
#include <string.h>

#include "string/string_scan.h"

using string_scan::has_zero_byte;
using string_scan::word;

extern "C" size_t strlen(const char *s)
{
    const char *p = s;
    for (; reinterpret_cast<__UINTPTR_TYPE__>(p) & 3; ++p)
        if (!*p)
            return static_cast<size_t>(p - s);
    auto *w = reinterpret_cast<const word *>(p);
    while (!has_zero_byte(*w))
        ++w;
    for (p = reinterpret_cast<const char *>(w); *p; ++p)
        ;
    return static_cast<size_t>(p - s);
}

// strchr: the first byte equal to the low byte of c; the terminator takes
// part, so strchr(s, 0) finds the end of s.
//
// Byte by byte up to a four-byte boundary, then a unit at a time: a unit in
// which no byte is zero or c goes by as a whole; the one that holds the
// answer is looked at byte by byte.  The quick test is that of a zero byte
// in w & (w ^ pattern): it misses neither, and the few units it lets
// through without either (bytes whose bits are all among c's) are passed
// after an exact test.
#include <string.h>

#include "string/string_scan.h"

using string_scan::has_zero_byte;
using string_scan::word;

extern "C" char *strchr(const char *s, int c)
{
    const char ch = static_cast<char>(c);
    for (; reinterpret_cast<__UINTPTR_TYPE__>(s) & 3; ++s) {
        if (*s == ch)
            return const_cast<char *>(s);
        if (!*s)
            return nullptr;
    }
    const unsigned int pattern = static_cast<unsigned char>(c) * 0x01010101u;
    auto *w = reinterpret_cast<const word *>(s);
    for (;; ++w) {
        const unsigned int v = *w;
        if (has_zero_byte(v & (v ^ pattern)) && (has_zero_byte(v) || has_zero_byte(v ^ pattern)))
            break;
    }
    for (s = reinterpret_cast<const char *>(w);; ++s) {
        if (*s == ch)
            return const_cast<char *>(s);
        if (!*s)
            return nullptr;
    }
}

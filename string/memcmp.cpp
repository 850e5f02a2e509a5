// memcmp: the first differing byte decides, by the difference of the two
// bytes taken as unsigned values.
//
// Four-byte units are compared as far as both regions stay in their current
// pages; the unit that differs, and the last few bytes before a page end,
// go byte by byte.
#include <string.h>

#include "string/string_scan.h"

using namespace string_scan;

extern "C" int memcmp(const void *a, const void *b, size_t n)
{
    auto *x = static_cast<const unsigned char *>(a);
    auto *y = static_cast<const unsigned char *>(b);
    while (n) {
        size_t span = smaller(n, smaller(to_page_end(x), to_page_end(y)));
        if (span >= 4) {
            const size_t same = 4 * equal_words(x, y, span / 4);
            x += same, y += same, n -= same;
            if (same == (span & ~size_t{3}))
                continue;
            span = 4; // the unit that differs
        }
        for (; span; --span, --n, ++x, ++y)
            if (*x != *y)
                return *x - *y;
    }
    return 0;
}

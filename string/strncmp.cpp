// strncmp: the first differing byte among at most n decides, as an unsigned
// difference; a terminator met on both sides ends the comparison equal.
//
// In steps that end at page ends: compare four-byte units (which may run on
// past the terminator, inside the step), then look for a terminator among
// the bytes found equal.  The unit that differs, and the last few bytes
// before a page end, go byte by byte.
#include <string.h>

#include "string/string_scan.h"

using namespace string_scan;

extern "C" int strncmp(const char *s1, const char *s2, size_t n)
{
    auto *x = reinterpret_cast<const unsigned char *>(s1);
    auto *y = reinterpret_cast<const unsigned char *>(s2);
    for (size_t step = FIRST_STEP; n; step = next_step(step)) {
        size_t span = smaller(smaller(n, step), smaller(to_page_end(x), to_page_end(y)));
        if (span >= 4) {
            const size_t same = 4 * equal_words(x, y, span / 4);
            if (bytes_before(x, 0, same) < same)
                return 0;
            x += same, y += same, n -= same;
            if (same == (span & ~size_t{3}))
                continue;
            span = 4; // the unit that differs
        }
        for (; span; --span, --n, ++x, ++y)
            if (*x != *y || *x == 0)
                return *x - *y;
    }
    return 0;
}

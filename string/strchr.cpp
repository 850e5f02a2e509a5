// strchr: the first byte equal to the low byte of c; the terminator takes
// part, so strchr(s, 0) finds the end of s.
//
// In steps that end at page ends: find the terminator within the step, then
// look for c up to and including it.
#include <string.h>

#include "string/string_scan.h"

using namespace string_scan;

extern "C" char *strchr(const char *s, int c)
{
    for (size_t step = FIRST_STEP;; step = next_step(step)) {
        const size_t span = smaller(step, to_page_end(s));
        const size_t end = bytes_before(s, 0, span);
        const size_t reach = end < span ? end + 1 : span;
        const size_t at = bytes_before(s, c, reach);
        if (at < reach)
            return const_cast<char *>(s) + at;
        if (end < span)
            return nullptr;
        s += span;
    }
}

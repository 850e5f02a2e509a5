// swap_bytes: exchanges two n-byte regions from the front (qsort's element
// swap).  Four bytes at a time while at least four remain, when the regions
// are the same or at least four bytes apart: then no exchange of one unit
// touches a byte of another, and the result is that of exchanging single
// bytes in order, overlapping regions included.
#include <string.h>

namespace {
typedef unsigned int __attribute__((may_alias, aligned(1))) unaligned_word;
}

extern "C" void swap_bytes(void *a, void *b, size_t n)
{
    auto *x = static_cast<unsigned char *>(a);
    auto *y = static_cast<unsigned char *>(b);
    const size_t apart = x < y ? static_cast<size_t>(y - x) : static_cast<size_t>(x - y);
    if (apart == 0 || apart >= 4) {
        for (; n >= 4; n -= 4, x += 4, y += 4) {
            const unsigned int t = *reinterpret_cast<unaligned_word *>(x);
            *reinterpret_cast<unaligned_word *>(x) = *reinterpret_cast<unaligned_word *>(y);
            *reinterpret_cast<unaligned_word *>(y) = t;
        }
    }
    for (; n; --n, ++x, ++y) {
        const unsigned char t = *x;
        *x = *y;
        *y = t;
    }
}

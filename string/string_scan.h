// What the faster memory and string functions build on: scans with the i386
// string instructions (one instruction walks a whole run of bytes or
// four-byte units), and tests on aligned four-byte units.
//
// A string-instruction scan reads its bytes in order and stops at the one
// that answers it, so it never reads past what a byte-by-byte loop would,
// except inside the last four-byte unit of a comparison.  The callers keep
// such units inside one 4096-byte page whose first byte the byte-by-byte
// loop reads as well, so no page is touched that the loop would not touch
// (pages are never smaller).  The direction flag is clear at every call and
// is left clear.
#ifndef TARN_STRING_STRING_SCAN_H
#define TARN_STRING_STRING_SCAN_H

#include <stddef.h>

namespace string_scan {

constexpr size_t PAGE = 4096;

// The bytes from p to the end of its page.
inline size_t to_page_end(const void *p)
{
    return PAGE - (reinterpret_cast<__UINTPTR_TYPE__>(p) & (PAGE - 1));
}

inline size_t smaller(size_t a, size_t b) { return a < b ? a : b; }

// How many of the n bytes at p come before the first one equal to the low
// byte of c; n when none is.  Reads up to and including that byte.
inline size_t bytes_before(const void *p, int c, size_t n)
{
    if (n == 0)
        return 0;
    auto *at = static_cast<const unsigned char *>(p);
    bool found;
    __asm__("repne scasb" : "+D"(at), "+c"(n), "=@ccz"(found) : "a"(c) : "memory");
    return static_cast<size_t>(at - static_cast<const unsigned char *>(p)) - found;
}

// The last of the n bytes at p equal to the low byte of c, or null.  Reads
// from the last byte down to that one.
inline const void *last_byte(const void *p, int c, size_t n)
{
    if (n == 0)
        return nullptr;
    auto *at = static_cast<const unsigned char *>(p) + n - 1;
    bool found;
    __asm__("std\n\trepne scasb\n\tcld" : "+D"(at), "+c"(n), "=@ccz"(found) : "a"(c) : "memory");
    return found ? at + 1 : nullptr;
}

// How many of `words` four-byte units at a and b are equal before the first
// pair that differs; `words` when all are.  Reads up to and including that
// pair.
inline size_t equal_words(const void *a, const void *b, size_t words)
{
    if (words == 0)
        return 0;
    auto *x = static_cast<const unsigned char *>(a);
    auto *y = static_cast<const unsigned char *>(b);
    bool equal;
    __asm__("repe cmpsl" : "+S"(x), "+D"(y), "+c"(words), "=@ccz"(equal) : : "memory");
    return static_cast<size_t>(x - static_cast<const unsigned char *>(a)) / 4 - !equal;
}

// Whether any of the four bytes of w is zero (exact: a borrow can only
// mark bytes above a zero one).
inline bool has_zero_byte(unsigned int w) { return ((w - 0x01010101u) & ~w & 0x80808080u) != 0; }

// Aligned four-byte units for word-at-a-time scans: one never crosses a page
// boundary, so reading the unit that holds a byte the byte loop reads
// touches no other page.
typedef unsigned int __attribute__((may_alias)) word;

// Scans that look for a terminator grow their steps from FIRST_STEP bytes,
// doubling each time: a short string costs little beyond its end, and a long
// one few steps.
constexpr size_t FIRST_STEP = 32;
inline size_t next_step(size_t step) { return step < PAGE ? 2 * step : step; }

} // namespace string_scan

#endif

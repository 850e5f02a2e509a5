// The one text-to-integer engine.  Every strto/ato entry, the time parsers and
// the formatted input engine come here; the character limit exists for the
// latter, whose field widths must stop the scan at an exact count.
//
// The rules it keeps: white space is whatever char_class_table marks CC_SPACE;
// one sign; base 0 and 16 take their prefix even when no digit follows; every
// consumed character counts against the limit; the value wraps modulo 2^64;
// errno is never touched; *end points just past the last consumed character.
//
// Pure code without system calls or assembly, so that it also builds for the
// host (tests/stdlib has a host target that checks it against a plain model).
#include <ctype.h>
#include <stdlib.h>

namespace {

using u32 = unsigned int;
using u64 = unsigned long long;

constexpr u32 NO_DIGIT = 0xFF;

// Digit value of every byte: '0'-'9' are 0-9, both cases of 'A'-'Z' are
// 10-35, everything else (the upper half included) is NO_DIGIT.  One load per
// character, and NO_DIGIT is above every bound the scan compares with.
struct digit_table {
    unsigned char value[256];
    constexpr digit_table() : value{}
    {
        for (int c = 0; c < 256; ++c)
            value[c] = NO_DIGIT;
        for (int c = '0'; c <= '9'; ++c)
            value[c] = static_cast<unsigned char>(c - '0');
        for (int c = 'A'; c <= 'Z'; ++c) {
            value[c] = static_cast<unsigned char>(c - 'A' + 10);
            value[c + 0x20] = static_cast<unsigned char>(c - 'A' + 10);
        }
    }
};
constexpr digit_table digits;

// For each base up to 36, how many digits are certain to fit in 32 bits:
// the largest k with base^k <= 2^32.  That many digits are accumulated with
// 32-bit arithmetic; only longer numbers need the 64-bit loop.
struct narrow_table {
    unsigned char count[37];
    constexpr narrow_table() : count{}
    {
        count[0] = 0; // never scanned: base 0 has become 8, 10 or 16 by then
        count[1] = 32; // only '0' is a digit: the value stays 0
        for (u64 base = 2; base <= 36; ++base) {
            unsigned char k = 0;
            for (u64 power = base; power <= (u64{1} << 32); power *= base)
                ++k;
            count[base] = k;
        }
    }
};
constexpr narrow_table narrow_digits;

inline u64 finish(const unsigned char *at, char **end, u64 value, bool negative)
{
    if (end)
        *end = const_cast<char *>(reinterpret_cast<const char *>(at));
    return negative ? 0 - value : value;
}

} // namespace

extern "C" {

unsigned long long strtoumax_bounded(const char *text, char **end, int base, size_t limit)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
    size_t left = limit; // characters the scan may still consume

    while (left && (char_class_table[*p + 1] & CC_SPACE)) {
        ++p;
        --left;
    }

    bool negative = false;
    if (left && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
        --left;
    }

    if (base == 0 || base == 16) {
        // 'x' and 'X' differ only in bit 0x20, and no other byte folds to 'x'.
        if (left >= 2 && p[0] == '0' && (p[1] | 0x20) == 'x') {
            p += 2;
            left -= 2;
            base = 16;
        } else if (base == 0) {
            base = 10;
            if (left && *p == '0') {
                ++p;
                --left;
                base = 8;
            }
        }
    }

    // A digit ends the number unless it is below the base, compared as
    // signed ints: bases above 36 take all 36 digits, bases below 1 none.
    u32 multiplier = static_cast<u32>(base);
    u32 bound, narrow;
    if (multiplier <= 36) {
        bound = multiplier;
        narrow = narrow_digits.count[multiplier];
    } else if (base > 0) {
        bound = 36;
        narrow = 1; // a single digit, below 36, always fits
    } else {
        bound = 0;
        narrow = 0;
    }

    size_t count = left < narrow ? left : narrow;
    left -= count;
    u32 small = 0;
    for (; count; --count, ++p) {
        u32 d = digits.value[*p];
        if (d >= bound)
            return finish(p, end, small, negative);
        small = small * multiplier + d;
    }

    u64 value = small;
    for (; left; --left, ++p) {
        u32 d = digits.value[*p];
        if (d >= bound)
            break;
        value = value * multiplier + d;
    }
    return finish(p, end, value, negative);
}

// The same code answering with the same bits as a signed value.  The two
// return types differ only in how the caller reads the 64 bits.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wattribute-alias"
long long strtoimax_bounded(const char *text, char **end, int base, size_t limit)
    __attribute__((alias("strtoumax_bounded")));
#pragma GCC diagnostic pop

} // extern "C"

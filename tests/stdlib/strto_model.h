// A plain model of the bounded text-to-integer engine: every step one
// character at a time, the limit checked before each read.  The host test of
// the engine and its fuzzer compare the engine with it.
#ifndef TARN_TESTS_STDLIB_STRTO_MODEL_H
#define TARN_TESTS_STDLIB_STRTO_MODEL_H

#include <cstddef>
#include <cstdint>

namespace strto_model {

using u64 = std::uint64_t;
using std::size_t;

inline bool is_space(unsigned char c) { return (c >= 0x08 && c <= 0x0D) || c == 0x20 || c == 0xA0; }

inline int digit_of(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    return 99;
}

// Every step one character at a time, the limit checked before each read.
inline u64 model(const unsigned char *s, size_t limit, int base, size_t *consumed)
{
    size_t i = 0;
    auto room = [&](size_t k) { return limit - i >= k; };
    while (room(1) && is_space(s[i]))
        ++i;
    bool negative = false;
    if (room(1) && (s[i] == '-' || s[i] == '+'))
        negative = s[i++] == '-';
    bool hex_prefix = room(2) && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X');
    if (base == 0) {
        if (hex_prefix) {
            base = 16;
            i += 2;
        } else if (room(1) && s[i] == '0') {
            base = 8;
            ++i;
        } else {
            base = 10;
        }
    } else if (base == 16 && hex_prefix) {
        i += 2;
    }
    u64 value = 0;
    while (room(1)) {
        int d = digit_of(s[i]);
        if (d == 99 || d >= base)
            break;
        value = value * static_cast<u64>(static_cast<unsigned>(base)) + static_cast<u64>(d);
        ++i;
    }
    *consumed = i;
    return negative ? 0 - value : value;
}

} // namespace strto_model

#endif

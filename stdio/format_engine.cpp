// The formatted-output engine: one pass over the format, left to right, each
// directive expanded from the argument list as it comes.
//
// Output goes through three small inline writers (one character, a run of
// copies, a run of a string).  They keep only the buffer index of the next
// character, in 64 bits: the index starts at -skip (modulo 2^64), so a
// character is stored exactly when its index is below cap, and the count of
// characters produced is index + skip.  No result can wrap the count, so
// the stored prefix is always the true one, however long the result.  When a
// whole run fits, the writers store it without looking again; runs that
// cross an edge of the window go to an out-of-line path, which stores only
// the part inside: a run of two billion characters costs no more than a
// short one.
//
// Numbers are converted into a small scratch array, least significant digit
// first, and laid out once their digit count is known.  The digits of a
// value that fits in 32 bits come from 32-bit arithmetic alone (decimal two
// digits per step, by multiplication with a reciprocal); larger decimal
// values are first cut into chunks of nine digits with one 64/32 division
// each, never a full 64-bit division.
#include "format_engine.h"
#include "internal/divide.h"
#include "internal/error_text.h"

#include "directive_number.h"

#include <string.h>

namespace tarn {
namespace {

using u32 = uint32_t;
using u64 = uint64_t;
using index = u64; // of the next character, relative to the window

enum : u32 {
    F_ZERO = 1u << 0,
    F_MINUS = 1u << 1,
    F_PLUS = 1u << 2,
    F_GROUP = 1u << 3,
    F_SPACE = 1u << 4,
    F_ALT = 1u << 5,
    F_UPPER = 1u << 6,
};

constexpr u32 INT_LIMIT = DIRECTIVE_NUMBER_LIMIT;

// The flag characters all lie between ' ' and '0'.
struct flag_table {
    unsigned char bit[17];
};
constexpr flag_table make_flag_table()
{
    flag_table t{};
    t.bit[' ' - ' '] = F_SPACE;
    t.bit['#' - ' '] = F_ALT;
    t.bit['\'' - ' '] = F_GROUP;
    t.bit['+' - ' '] = F_PLUS;
    t.bit['-' - ' '] = F_MINUS;
    t.bit['0' - ' '] = F_ZERO;
    return t;
}
constexpr flag_table flag_of = make_flag_table();

// "00" "01" ... "99": two decimal digits per division.
struct pair_table {
    char text[200];
};
constexpr pair_table make_pairs()
{
    pair_table t{};
    for (int i = 0; i < 100; ++i) {
        t.text[2 * i] = static_cast<char>('0' + i / 10);
        t.text[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return t;
}
constexpr pair_table pairs = make_pairs();

constexpr char lower_digits[] = "0123456789abcdef";
constexpr char upper_digits[] = "0123456789ABCDEF";

// ---- Writers ------------------------------------------------------------
// Each takes the index of the next character and returns the index after
// the characters it produced.

[[gnu::always_inline]] inline index put(char *buf, u32 cap, index at, char c)
{
    if (at < cap)
        buf[at] = c;
    return at + 1;
}

// The part of a run that falls inside the window: from buffer index `to`,
// `count` characters taken from offset `from` of the run.
struct clip {
    u32 to, from, count;
};

[[gnu::always_inline]] inline clip clip_run(u32 cap, index at, u32 n)
{
    if (at < cap) {
        u32 room = cap - static_cast<u32>(at);
        return {static_cast<u32>(at), 0, n < room ? n : room};
    }
    // Indexes that wrapped below 0 lie before the window: the run may reach
    // into it.  Indexes at cap and above lie after it.
    index before = 0 - at;
    if (before < n) {
        u32 rest = n - static_cast<u32>(before);
        return {0, static_cast<u32>(before), rest < cap ? rest : cap};
    }
    return {0, 0, 0};
}

[[gnu::noinline]] index fill_clipped(char *buf, u32 cap, index at, char c, u32 n)
{
    clip part = clip_run(cap, at, n);
    if (part.count != 0)
        memset(buf + part.to, c, part.count);
    return at + n;
}

[[gnu::noinline]] index copy_clipped(char *buf, u32 cap, index at, const char *s, u32 n)
{
    clip part = clip_run(cap, at, n);
    if (part.count != 0)
        memcpy(buf + part.to, s + part.from, part.count);
    return at + n;
}

// Short runs are stored inline: padding, numbers and most literal text are
// a few characters long, far below the cost of a call.
constexpr u32 INLINE_RUN = 16;

[[gnu::always_inline]] inline index fill(char *buf, u32 cap, index at, char c, u32 n)
{
    if (at < cap && n <= cap - static_cast<u32>(at)) {
        char *d = buf + at;
        if (n > INLINE_RUN)
            memset(d, c, n);
        else
            for (u32 i = 0; i < n; ++i)
                d[i] = c;
        return at + n;
    }
    return fill_clipped(buf, cap, at, c, n);
}

[[gnu::always_inline]] inline index copy(char *buf, u32 cap, index at, const char *s, u32 n)
{
    if (at < cap && n <= cap - static_cast<u32>(at)) {
        char *d = buf + at;
        if (n > INLINE_RUN)
            memcpy(d, s, n);
        else
            for (u32 i = 0; i < n; ++i)
                d[i] = s[i];
        return at + n;
    }
    return copy_clipped(buf, cap, at, s, n);
}

// ---- Digits -------------------------------------------------------------
// Each converter writes the digits of a non-zero value so that they end just
// before `end`, and returns where they start.

inline void put_pair(char *at, u32 v) { __builtin_memcpy(at, pairs.text + 2 * v, 2); }

inline char *decimal32(char *end, u32 v)
{
    while (v >= 100) {
        u32 q = v / 100;
        end -= 2;
        put_pair(end, v - q * 100);
        v = q;
    }
    if (v >= 10) {
        end -= 2;
        put_pair(end, v);
    } else {
        *--end = static_cast<char>('0' + v);
    }
    return end;
}

// Exactly nine digits, leading zeros included: a lower chunk of a 64-bit value.
inline char *nine_digits(char *end, u32 v)
{
    for (int i = 0; i < 4; ++i) {
        u32 q = v / 100;
        end -= 2;
        put_pair(end, v - q * 100);
        v = q;
    }
    *--end = static_cast<char>('0' + v);
    return end;
}

constexpr u32 BILLION = 1000000000;

inline u64 divide_by_billion(u64 v, u32 *remainder)
{
    u32 high = static_cast<u32>(v >> 32);
    u32 q_high = high / BILLION;
    u32 q_low = divide_64_by_32(high - q_high * BILLION, static_cast<u32>(v), BILLION, remainder);
    return (static_cast<u64>(q_high) << 32) | q_low;
}

// For v >= 2^32: at most three chunks (2^64 has 20 digits).
[[gnu::noinline]] char *decimal64(char *end, u64 v)
{
    u32 r;
    v = divide_by_billion(v, &r);
    end = nine_digits(end, r);
    if (v >= BILLION) {
        v = divide_by_billion(v, &r);
        end = nine_digits(end, r);
    }
    return decimal32(end, static_cast<u32>(v));
}

template <typename T>
inline char *power_of_two_digits(char *end, T v, u32 shift, const char *set)
{
    u32 mask = (1u << shift) - 1;
    do {
        *--end = set[static_cast<u32>(v) & mask];
        v >>= shift;
    } while (v != 0);
    return end;
}

// ---- Layout -------------------------------------------------------------

// The digit field with a '_' between neighbouring groups, counted from the
// right: `zeros` leading zeros, then the converted digits.  Only the part
// inside the window is produced, character by character from its offset in
// the field: a field of a billion zeros is skipped, not walked.
[[gnu::noinline]] index put_grouped(char *buf, u32 cap, index at, u32 zeros, const char *digits,
                                    u32 ndigits, u32 group)
{
    u32 total = zeros + ndigits;
    u32 first = (total - 1) % group + 1; // digits before the first separator
    u32 length = total + (total - 1) / group;
    clip part = clip_run(cap, at, length);
    for (u32 k = part.from, end = part.from + part.count; k < end; ++k) {
        // Offset k: in the first group, or r characters into a later group
        // and its leading separator.
        u32 digit = k;
        if (k >= first) {
            u32 q = (k - first) / (group + 1), r = (k - first) % (group + 1);
            if (r == 0) {
                buf[part.to + k - part.from] = '_';
                continue;
            }
            digit = first + q * group + r - 1;
        }
        buf[part.to + k - part.from] = digit < zeros ? '0' : digits[digit - zeros];
    }
    return at + length;
}

// "error 4294967295" and its NUL.
constexpr u32 NUMBERED_ERROR = 17;

// What %m prints: the text of error, or "error N" built in numbered.
[[gnu::noinline]] const char *error_message(int error, char *numbered)
{
    __builtin_memcpy(numbered, "error ", 6);
    const char *text = error_text(static_cast<u32>(error), numbered + 6);
    return text ? text : numbered;
}

// A string or character: cut to the precision, padded to the width.
[[gnu::always_inline]] inline index put_text(char *buf, u32 cap, index at, const char *s, u32 len,
                                           u32 width, u32 flags)
{
    u32 pad = width > len ? width - len : 0;
    if (pad != 0 && !(flags & F_MINUS))
        at = fill(buf, cap, at, (flags & F_ZERO) ? '0' : ' ', pad);
    at = copy(buf, cap, at, s, len);
    if (pad != 0 && (flags & F_MINUS))
        at = fill(buf, cap, at, ' ', pad);
    return at;
}

} // namespace

uint64_t format_window(char *buf, uint32_t cap, uint32_t skip, const char *f, arg_list args, int error)
{
    index at = 0 - static_cast<index>(skip);
    for (;;) {
        // Literal text: most runs between directives are a character or
        // two, so it is stored as it is scanned.
        char c = *f;
        while (c != '%') {
            if (c == 0)
                return at + skip;
            at = put(buf, cap, at, c);
            c = *++f;
        }

        // A directive: flags, width, precision, length, conversion.  Most
        // directives have none of the first three.
        c = *++f;
        u32 flags = 0, width = 0;
        int32_t precision = -1;
        if (c >= 'A')
            goto length;
        for (u32 i; (i = static_cast<u32>(c - ' ')) <= 16 && flag_of.bit[i]; c = *++f)
            flags |= flag_of.bit[i];

        for (;; c = *++f) {
            u32 digit = static_cast<u32>(c - '0');
            if (digit <= 9) {
                width = append_digit(width, digit);
            } else if (c == '*') {
                int32_t w = static_cast<int32_t>(args.word());
                if (w < 0) {
                    flags |= F_MINUS;
                    u32 magnitude = 0u - static_cast<u32>(w);
                    width = magnitude > INT_LIMIT ? INT_LIMIT : magnitude;
                } else {
                    width = static_cast<u32>(w);
                }
            } else {
                break;
            }
        }

        // Negative means none.  Digits after a negative '*' leave it none.
        if (c == '.') {
            precision = 0;
            for (;;) {
                c = *++f;
                u32 digit = static_cast<u32>(c - '0');
                if (digit <= 9) {
                    if (precision >= 0)
                        precision = static_cast<int32_t>(append_digit(static_cast<u32>(precision), digit));
                } else if (c == '*') {
                    int32_t p = static_cast<int32_t>(args.word());
                    precision = p < 0 ? -1 : p;
                } else {
                    break;
                }
            }
        }

        // Length modifiers add up; the conversion clamps the sum to -2 .. 2
        // (hh, h, none, l, ll) by the way it tests it.
    length:
        int rank = 0;
        for (;; c = *++f) {
            if (c == 'l')
                ++rank;
            else if (c == 'h')
                --rank;
            else if (c == 'L' || c == 'q')
                rank += 2;
            else if (c == 'j')
                rank = 2;
            else if (c == 'z' || c == 't')
                rank = 1;
            else
                break;
        }
        if (c == 0) // cut off by the end of the format: dropped
            break;
        ++f;

        u32 base, low, high = 0;
        bool negative = false;
        switch (c) {
        case 'd':
        case 'i':
            base = 10;
            if (rank < 2) {
                int32_t v = static_cast<int32_t>(args.word());
                if (rank < -1)
                    v = static_cast<int8_t>(v);
                else if (rank == -1)
                    v = static_cast<int16_t>(v);
                negative = v < 0;
                low = negative ? 0u - static_cast<u32>(v) : static_cast<u32>(v);
            } else {
                u64 v = args.quad();
                negative = static_cast<int64_t>(v) < 0;
                if (negative)
                    v = 0 - v;
                low = static_cast<u32>(v);
                high = static_cast<u32>(v >> 32);
            }
            break;
        case 'u':
            base = 10;
            goto unsigned_argument;
        case 'o':
            base = 8;
            goto unsigned_argument;
        case 'X':
            flags |= F_UPPER;
            [[fallthrough]];
        case 'x':
            base = 16;
        unsigned_argument:
            if (rank < 2) {
                low = args.word();
                if (rank < -1)
                    low = static_cast<uint8_t>(low);
                else if (rank == -1)
                    low = static_cast<uint16_t>(low);
            } else {
                u64 v = args.quad();
                low = static_cast<u32>(v);
                high = static_cast<u32>(v >> 32);
            }
            break;
        case 'P':
            flags |= F_UPPER;
            [[fallthrough]];
        case 'p':
            // One word whatever the rank, as eight digits after "0x".
            flags |= F_ALT;
            precision = 8;
            base = 16;
            low = args.word();
            break;
        case 'c': {
            char ch = static_cast<char>(args.word());
            at = put_text(buf, cap, at, &ch, precision == 0 ? 0 : 1, width, flags);
            continue;
        }
        case 'm':
        case 's': {
            const char *s;
            char numbered[NUMBERED_ERROR];
            if (c == 's') {
                s = static_cast<const char *>(args.pointer());
                if (s == nullptr)
                    s = "(null)";
            } else {
                // The error's text, laid out as a string; no argument.
                s = error_message(error, numbered);
            }
            // Measured no further than the precision: the argument may be an
            // array without a NUL.
            u32 len = 0;
            if (precision < 0) {
                while (s[len] != 0)
                    ++len;
            } else {
                u32 limit = static_cast<u32>(precision);
                while (len < limit && s[len] != 0)
                    ++len;
            }
            at = put_text(buf, cap, at, s, len, width, flags);
            continue;
        }
        case 'n': {
            // Every character produced so far, stored or not.
            void *where = args.pointer();
            u64 total = at + skip;
            u32 count = static_cast<u32>(total);
            if (rank < -1) {
                unsigned char v = static_cast<unsigned char>(count);
                __builtin_memcpy(where, &v, 1);
            } else if (rank == -1) {
                uint16_t v = static_cast<uint16_t>(count);
                __builtin_memcpy(where, &v, 2);
            } else if (rank < 2) {
                __builtin_memcpy(where, &count, 4);
            } else {
                __builtin_memcpy(where, &total, 8);
            }
            continue;
        }
        default:
            // Unknown conversions, '%' among them, print themselves; flags,
            // width and precision are ignored and no argument is taken.
            at = put(buf, cap, at, c);
            continue;
        }

        // ---- A number: value high:low in `base` --------------------------
        char scratch[24];
        char *end = scratch + sizeof scratch, *first = end;
        const char *set = (flags & F_UPPER) ? upper_digits : lower_digits;
        if (high == 0) {
            if (low != 0) {
                if (base == 10)
                    first = decimal32(end, low);
                else
                    first = power_of_two_digits(end, low, base == 16 ? 4 : 3, set);
            }
        } else {
            u64 v = (static_cast<u64>(high) << 32) | low;
            if (base == 10)
                first = decimal64(end, v);
            else
                first = power_of_two_digits(end, v, base == 16 ? 4 : 3, set);
        }
        u32 ndigits = static_cast<u32>(end - first); // 0 for a zero value

        // The common case: no flags, width or precision.
        if (((flags & ~F_UPPER) | width) == 0 && precision < 0) {
            if (negative)
                at = put(buf, cap, at, '-');
            if (ndigits == 0)
                at = put(buf, cap, at, '0');
            else
                at = copy(buf, cap, at, first, ndigits);
            continue;
        }

        // Minimum digits: the precision, or for alternate octal enough for
        // one leading zero; a zero value shows at least one digit.
        int32_t minimum = precision;
        if ((flags & F_ALT) && base == 8 && static_cast<int32_t>(ndigits) + 1 >= minimum)
            minimum = static_cast<int32_t>(ndigits) + 1;
        u32 total = ndigits;
        if (static_cast<int32_t>(ndigits) < minimum)
            total = static_cast<u32>(minimum);
        else if (ndigits == 0)
            total = 1;

        u32 group = 0, field = total;
        if (flags & F_GROUP) {
            group = base == 16 ? 4 : 3;
            field += (total - 1) / group;
        }
        char sign = negative ? '-' : (flags & F_PLUS) ? '+' : (flags & F_SPACE) ? ' ' : 0;
        bool prefix = (flags & F_ALT) && base == 16;
        u32 length = field + (sign != 0) + (prefix ? 2 : 0);
        u32 pad = width > length ? width - length : 0;

        if (pad != 0 && !(flags & (F_MINUS | F_ZERO)))
            at = fill(buf, cap, at, ' ', pad);
        if (sign != 0)
            at = put(buf, cap, at, sign);
        if (prefix) {
            at = put(buf, cap, at, '0');
            at = put(buf, cap, at, (flags & F_UPPER) ? 'X' : 'x');
        }
        if (pad != 0 && (flags & (F_MINUS | F_ZERO)) == F_ZERO)
            at = fill(buf, cap, at, '0', pad);
        if (group == 0) {
            if (total != ndigits)
                at = fill(buf, cap, at, '0', total - ndigits);
            at = copy(buf, cap, at, first, ndigits);
        } else {
            at = put_grouped(buf, cap, at, total - ndigits, first, ndigits, group);
        }
        if (pad != 0 && (flags & F_MINUS))
            at = fill(buf, cap, at, ' ', pad);
    }
    return at + skip;
}

} // namespace tarn

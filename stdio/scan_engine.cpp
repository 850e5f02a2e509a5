// The formatted-input engine: one pass over the format, a scan position in
// the input, each directive read and carried out as it comes.
//
// A directive is '%', then '*' (suppress) only before the width, the width
// digits, the length letters and the conversion.  The letters set a rank
// that chooses the size of an integer store: h lowers it by one and l raises
// it by one, while j, L and q set it to 64-bit and z and t to 32-bit; the
// conversion clamps it to hh .. ll.  Integers go through strtoumax_bounded
// with the field width as its character limit, so sign and prefix count
// towards the width and whatever that engine takes (a lone sign, a bare
// "0x") is a field.
//
// The scan ends at the end of the format, at a matching failure (the input
// does not fit) or at an input failure (the input ran out).  Only the
// latter, before anything was assigned, makes the result -1.
//
// The runs of 's' and '[' end differently in the two images; see the end of
// scan_run below.
#include "scan_engine.h"

#include <ctype.h>
#include <stdlib.h>

#include "directive_number.h"
#include "internal/variant.h"

namespace tarn {
namespace {

using u32 = uint32_t;
using u64 = uint64_t;
using byte = unsigned char;

// No width given.  A written width stops at INT_MAX, so it never equals this.
constexpr u32 NO_WIDTH = 0xffffffff;

inline bool is_space(byte c) { return char_class_table[c + 1] & CC_SPACE; }

// Bytes stored for each rank: hh 1, h 2, none and l 4, ll 8; ranks beyond
// either end count as the end.
inline u32 rank_size(int rank) { return rank < -1 ? 1 : rank == -1 ? 2 : rank < 2 ? 4 : 8; }

// The low `size` bytes of the value, to a destination of any alignment.
inline void store(void *where, u64 value, u32 size) { __builtin_memcpy(where, &value, size); }

struct byte_set {
    u32 word[8];

    void add(u32 c) { word[c >> 5] |= 1u << (c & 31); }
    bool has(byte c) const { return word[c >> 5] >> (c & 31) & 1; }

    // A range holds every byte from the first end to the second, compared
    // unsigned; a reversed one holds just its two ends.
    void add_range(byte first, byte last)
    {
        if (first > last) {
            add(first);
            add(last);
            return;
        }
        for (u32 c = first; c <= last; ++c)
            add(c);
    }
};

// Reads the set of a '[' directive, from just after the '['.  Returns the
// format position after the closing ']', or null when the format ends
// first.  ']' first (also after the negating '^') and '-' first or last are
// members; so is a '^' right after the negating one.
const byte *read_set(const byte *f, byte_set &set)
{
    set = {};
    bool negate = *f == '^';
    if (negate)
        ++f;
    byte last = *f++;
    if (last == 0)
        return nullptr;
    set.add(last);
    for (;;) {
        byte c = *f++;
        if (c == 0)
            return nullptr;
        if (c == ']')
            break;
        if (c == '-') {
            c = *f++;
            if (c == 0)
                return nullptr;
            if (c == ']') {
                set.add('-');
                break;
            }
            set.add_range(last, c);
        } else {
            set.add(c);
        }
        last = c;
    }
    if (negate)
        for (u32 &w : set.word)
            w = ~w;
    return f;
}

enum class outcome { go_on, matching_failure, input_failure };

} // namespace

int scan_string(const char *input, const char *format, arg_list args)
{
    const byte *in = reinterpret_cast<const byte *>(input);
    const byte *f = reinterpret_cast<const byte *>(format);
    int count = 0;
    outcome end = outcome::go_on;

    for (byte c; end == outcome::go_on && (c = *f++) != 0;) {
        if (c != '%') {
            if (is_space(c)) {
                while (is_space(*in))
                    ++in;
            } else if (*in == c) {
                ++in;
            } else {
                end = outcome::matching_failure; // the end of the input too
            }
            continue;
        }

        // Flags (only '*'), width, length, conversion.
        bool suppress = false;
        c = *f++;
        while (c == '*') {
            suppress = true;
            c = *f++;
        }
        u32 width = NO_WIDTH;
        if (static_cast<u32>(c - '0') <= 9) {
            width = 0;
            do {
                width = append_digit(width, static_cast<u32>(c - '0'));
                c = *f++;
            } while (static_cast<u32>(c - '0') <= 9);
        }
        int rank = 0;
        for (;; c = *f++) {
            if (c == 'h')
                --rank;
            else if (c == 'l')
                ++rank;
            else if (c == 'j' || c == 'L' || c == 'q')
                rank = 2;
            else if (c == 'z' || c == 't')
                rank = 1;
            else
                break;
        }

        int base;
        switch (c) {
        case 0: // cut off by the end of the format: no effect
            return count;
        case 'd':
        case 'u':
            base = 10;
            break;
        case 'i':
            base = 0;
            break;
        case 'o':
            base = 8;
            break;
        case 'x':
        case 'X':
            base = 16;
            break;
        case 'p':
        case 'P':
            base = 0;
            rank = 0; // a pointer is one 32-bit word whatever the letters
            break;

        case 'c': {
            u32 n = width == NO_WIDTH ? 1 : width;
            byte *to = suppress ? nullptr : static_cast<byte *>(args.pointer());
            // Characters already copied stay when the input runs out.
            for (u32 i = 0; i < n; ++i, ++in) {
                if (*in == 0) {
                    end = outcome::input_failure;
                    break;
                }
                if (to)
                    to[i] = *in;
            }
            if (end == outcome::go_on && to)
                ++count;
            continue;
        }

        case 's':
        case '[': {
            byte_set set;
            if (c == '[') {
                f = read_set(f, set);
                if (f == nullptr) // cut off
                    return count;
                if (width == 0) {
                    end = outcome::matching_failure;
                    continue;
                }
            }
            byte *to = suppress ? nullptr : static_cast<byte *>(args.pointer());
            u32 taken = 0;
            for (; taken < width; ++taken) {
                byte x = in[taken];
                if (x == 0 || (c == 's' ? is_space(x) : !set.has(x)))
                    break;
                if (to)
                    to[taken] = x;
            }
            in += taken;
            if (taken != 0 && to) {
                to[taken] = 0;
                ++count;
            }
#if TARN_SCANF_A4_STRING_END
            // tarn-a4: an empty 's' run is an input failure wherever it
            // stops; a run that reached the end of the input after taking
            // something lets the scan go on (a following %n still stores).
            if (taken == 0)
                end = c == 's' || *in == 0 ? outcome::input_failure : outcome::matching_failure;
#else
            // tarn: reaching the end of the input ends the scan with an input
            // failure, even after a run was stored (a following %n is not
            // reached); an empty 's' run that stopped on white space is no
            // failure, an empty '[' run is a matching failure.
            if (*in == 0)
                end = outcome::input_failure;
            else if (taken == 0 && c == '[')
                end = outcome::matching_failure;
#endif
            continue;
        }

        case 'n':
            if (!suppress)
                store(args.pointer(), static_cast<u64>(in - reinterpret_cast<const byte *>(input)),
                      rank_size(rank));
            continue;

        case '%':
            if (*in == '%')
                ++in;
            else
                end = outcome::matching_failure; // white space and the end too
            continue;

        default:
            end = outcome::matching_failure;
            continue;
        }

        // An integer.
        while (is_space(*in))
            ++in;
        if (*in == 0) {
            end = outcome::input_failure;
            continue;
        }
        char *stop;
        u64 value = strtoumax_bounded(reinterpret_cast<const char *>(in), &stop, base, width);
        if (reinterpret_cast<const byte *>(stop) == in) {
            end = outcome::matching_failure;
            continue;
        }
        in = reinterpret_cast<const byte *>(stop);
        if (!suppress) {
            store(args.pointer(), value, rank_size(rank));
            ++count;
        }
    }
    return end == outcome::input_failure && count == 0 ? -1 : count;
}

} // namespace tarn

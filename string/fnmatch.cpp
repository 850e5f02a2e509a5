// fnmatch: shell wildcard patterns over bytes.
//
// The rules, per string character, in this order:
//   - FNM_PATHNAME and a '/': only a '/' takes it; a '*' may end here.
//   - FNM_PERIOD and a '.' in the leading run of periods (and slashes, with
//     FNM_PATHNAME): only a '.' takes it, and no '*' may end here.
//   - otherwise: a backslash (unless FNM_NOESCAPE) takes the next pattern
//     byte literally, '*' takes the character or ends, '[' is a bracket
//     expression, '?' takes anything, any other byte takes itself.
// A backslash that ends the pattern is an ordinary byte.
//
// Matching does not backtrack.  Every pattern position that can still lead
// to a match after the characters read so far is "live"; the live positions
// are one bit each on the stack, and each string character turns the live
// set into the next one.  Work is bounded by pattern length times string
// length, memory by two bits per pattern byte, and deep recursion or
// exponential time on many stars cannot happen.
//
// Brackets are why positions rather than "the last star" must be tracked:
// after an item of a non-negated expression matches, matching resumes after
// the next ']' byte, and a range such as 'b-]' puts a ']' inside the
// expression.  Where a bracket resumes therefore depends on which item took
// the character, and "*[ab-]c]*]x" matches "ac]x" only through a resume
// point that a last-star backtracker has already given up.
//
// This file uses no other part of the library, so that it also builds for
// the host, where tests compare it with a model of the rules.
#include <fnmatch.h>

#ifdef FNMATCH_COUNT_STEPS
// Host test builds count the work done, to show it stays within bounds.
extern "C" unsigned long long fnmatch_steps;
#define STEPS(n) (fnmatch_steps += (n))
#else
#define STEPS(n) ((void)0)
#endif

namespace {

using size = decltype(sizeof 0);
using word = unsigned long;
constexpr unsigned word_bits = sizeof(word) * 8;

// The live set and the positions of the stars take one bit of stack each per
// pattern byte: 128 KiB for the longest pattern accepted.  Longer patterns
// match nothing.
constexpr size longest_pattern = size(1) << 19;

word bit(size p) { return word(1) << (p % word_bits); }

// What a bracket expression does with one string character, for every
// position q at which an item list could start: outcome(q) is
//   0               the pattern ends before the expression does: no match;
//   pos << 1        no item from q on matches; the items end at the ']'
//                   just before pos;
//   pos << 1 | 1    an item matches; matching resumes at pos, just past the
//                   first ']' after that item.
// outcome(q) depends only on outcome(q + 1) or outcome(q + 3), so a cursor
// walking down the pattern keeps the last three values.  Positions past the
// last ']' of the pattern all give 0.
class bracket_cursor {
public:
    bracket_cursor(const unsigned char *pattern, size end, unsigned char c)
        : pat(pattern), top(end), at(end), ch(static_cast<signed char>(c))
    {
    }

    // outcome(q); q must not grow from one call to the next.
    size outcome(size q)
    {
        if (q >= top)
            return 0;
        while (at > q)
            step();
        return out[0];
    }

private:
    void step()
    {
        const size q = --at;
        STEPS(1);
        const unsigned char a = pat[q]; // q lies before the last ']': not NUL
        size o;
        if (a == ']') {
            o = (q + 1) << 1;
        } else if (pat[q + 1] == '-' && pat[q + 2] != 0) {
            // A range, compared as signed bytes; its last byte may be ']'.
            const auto lo = static_cast<signed char>(a);
            const auto hi = static_cast<signed char>(pat[q + 2]);
            o = lo <= ch && ch <= hi ? resume(close[2]) : out[2];
        } else {
            o = a == static_cast<unsigned char>(ch) ? resume(close[0]) : out[0];
        }
        close[2] = close[1];
        close[1] = close[0];
        close[0] = a == ']' ? q + 1 : close[0];
        out[2] = out[1];
        out[1] = out[0];
        out[0] = o;
    }

    static size resume(size after_close) { return after_close ? after_close << 1 | 1 : 0; }

    const unsigned char *pat;
    size top; // one past the last ']' of the pattern
    size at;  // out[k] is outcome(at + k)
    signed char ch;
    size out[3] = {0, 0, 0};
    size close[3] = {0, 0, 0}; // close[k]: one past the first ']' at or after at + k, or 0
};

// Lets every live '*' end without taking a character: the position after it
// becomes live, and through a run of stars all of them up to the first
// position past the run.  For a run of star bits, adding its lowest live bit
// carries through the rest of the run into the position past it; xor with
// the star bits then leaves exactly the bits from that live star onwards.
// Returns the new highest word in use.
size open_stars(word *live, const word *stars, size lo, size hi)
{
    word carry = 0;
    for (size k = lo; k <= hi || carry; ++k) {
        STEPS(1);
        const word s = stars[k];
        const word sum = s + (live[k] & s);
        const word total = sum + carry;
        carry = (sum < s) | (total < sum);
        live[k] |= total ^ s;
        if (k > hi && live[k])
            hi = k;
    }
    return hi;
}

enum class rule { slash, period, general };

} // namespace

extern "C" int fnmatch(const char *pattern, const char *string, int flags)
{
    auto *pat = reinterpret_cast<const unsigned char *>(pattern);
    auto *str = reinterpret_cast<const unsigned char *>(string);

    size len = 0, bracket_top = 0;
    for (; pat[len]; ++len)
        if (pat[len] == ']')
            bracket_top = len + 1;
    if (len > longest_pattern)
        return FNM_NOMATCH;

    const bool escapes = !(flags & FNM_NOESCAPE);
    const bool paths = flags & FNM_PATHNAME;
    // True while every character so far was a period (or, with FNM_PATHNAME,
    // a slash): such characters never reach the general rule.
    bool leading = flags & FNM_PERIOD;

    const size words = len / word_bits + 1; // positions 0 to len
    word live[words], stars[words];
    for (size k = 0; k < words; ++k)
        live[k] = stars[k] = 0;
    for (size p = 0; p < len; ++p)
        if (pat[p] == '*')
            stars[p / word_bits] |= bit(p);
    live[0] = 1;
    size lo = 0, hi = 0; // the words that may hold live bits

    for (;; ++str) {
        const unsigned char c = *str;
        if (c == 0) {
            hi = open_stars(live, stars, lo, hi);
            return live[len / word_bits] & bit(len) ? 0 : FNM_NOMATCH;
        }
        const rule r = paths && c == '/' ? rule::slash
                       : leading && c == '.' ? rule::period
                                             : rule::general;
        if (r != rule::period)
            hi = open_stars(live, stars, lo, hi);

        // Take c.  Every position moves to itself or further on, so going
        // down the set lets the new bits join the words already passed.
        bracket_cursor brackets(pat, bracket_top, c);
        size new_lo = words, new_hi = 0;
        auto set = [&](size p) {
            const size k = p / word_bits;
            live[k] |= bit(p);
            if (k < new_lo)
                new_lo = k;
            if (k > new_hi)
                new_hi = k;
        };
        for (size k = hi + 1; k-- > lo;) {
            STEPS(1);
            word bits = live[k];
            live[k] = 0;
            // A star takes any character under the general rule and stays
            // live; under the other two it takes none.
            if (r == rule::general && (bits & stars[k])) {
                live[k] = bits & stars[k];
                if (k < new_lo)
                    new_lo = k;
                if (k > new_hi)
                    new_hi = k;
            }
            bits &= ~stars[k];
            while (bits) {
                const unsigned b = word_bits - 1 - __builtin_clzl(bits);
                bits &= ~(word(1) << b);
                const size p = k * word_bits + b;
                const unsigned char pc = pat[p];
                STEPS(1);
                if (r == rule::slash || r == rule::period) {
                    if (pc == c)
                        set(p + 1);
                } else if (escapes && pc == '\\' && pat[p + 1] != 0) {
                    if (pat[p + 1] == c)
                        set(p + 2);
                } else if (pc == '[') {
                    size q = p + 1;
                    const bool negated = pat[q] == '!';
                    if (negated)
                        ++q;
                    // A ']' first closes an empty set: outcome "no item
                    // matched, resume after it" says just that.
                    const size o = brackets.outcome(q);
                    if (o && (o & 1) != negated)
                        set(o >> 1);
                } else if (pc != 0 && (pc == '?' || pc == c)) {
                    set(p + 1);
                }
            }
        }
        if (new_lo > new_hi)
            return FNM_NOMATCH;
        lo = new_lo;
        hi = new_hi;
        leading = leading && (c == '.' || (paths && c == '/'));
    }
}

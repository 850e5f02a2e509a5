// The formatted-input engine against a model of its rules written here, one
// directive at a time.  Input: the format, a NUL, then the text to scan.
// Every destination is a cell of a pool filled with 0xA5 (argument k points
// to cell k mod CELLS), the engine's pool and the model's are compared byte
// for byte, and so are the results.  Built twice, with each image's rules for
// the end of 's' and '[' (SCAN_A4 for tarn-a4's).
#include <cstdint>
#include <cstring>

#include "../stdlib/strto_model.h"
#include "guard.h"
#include "scan_engine.h"

namespace {

// A cell holds 4096 text bytes plus the NUL that 's' and '[' append, because a text longer than
// 4096 is refused before scanning.
constexpr std::size_t CELLS = 64, CELL_SIZE = 4096 + 16;
unsigned char engine_pool[CELLS][CELL_SIZE], model_pool[CELLS][CELL_SIZE];
// The entry point fills one word per format byte plus one, and each directive needs at least its
// '%', so the engine never reads past the filled words.
std::uint32_t args[4096 + 8];

using byte = unsigned char;

bool space(byte c) { return strto_model::is_space(c); }

// The model: parses a whole directive first, then carries it out.
struct directive {
    // A '*' directive scans but stores nothing and is not counted.
    bool suppress = false;
    long width = -1; // -1: none written
    // Each 'h' lowers this and each 'l' raises it, so "hh" gives -2 (1 byte), "h" -1 (2), none or
    // "l" 4, and "ll" or 'j' 2 (8).
    int rank = 0;
    byte conversion = 0;
    bool set[256] = {};
};

// An input stop with nothing stored makes the result -1; a matching stop only ends the scan.
enum class stop { none, matching, input };

struct model_scan {
    const byte *text;
    std::size_t at = 0;
    std::size_t next_arg = 0;
    int count = 0;
    stop reason = stop::none;

    // Argument k lands in cell k mod CELLS, the same cell the entry point gives the engine's k-th
    // word.
    unsigned char *destination() { return model_pool[next_arg++ % CELLS]; }

    static unsigned size_of_rank(int rank)
    {
        if (rank <= -2)
            return 1;
        if (rank == -1)
            return 2;
        return rank >= 2 ? 8 : 4;
    }

    // Stores the low size bytes, least significant first, as the engine's little-endian stores do.
    void put(std::uint64_t value, unsigned size)
    {
        unsigned char *to = destination();
        for (unsigned i = 0; i < size; ++i)
            to[i] = static_cast<unsigned char>(value >> (8 * i));
    }

    // Leading white space is skipped first; text that ends there is an input stop, and text with
    // no digits the parser can take is a matching stop.
    void integer(const directive &d, int base)
    {
        while (space(text[at]))
            ++at;
        if (text[at] == 0) {
            reason = stop::input;
            return;
        }
        std::size_t used;
        const std::uint64_t v = strto_model::model(text + at, d.width < 0 ? SIZE_MAX : d.width,
                                                   base, &used);
        if (used == 0) {
            reason = stop::matching;
            return;
        }
        at += used;
        if (!d.suppress) {
            // Pointers take 4 bytes whatever the length modifier.
            put(v, d.conversion == 'p' || d.conversion == 'P' ? 4 : size_of_rank(d.rank));
            ++count;
        }
    }

    // No white space is skipped and no NUL is added; if the text runs out partway, the bytes
    // already copied stay in the cell but the count does not rise.
    void characters(const directive &d)
    {
        const long n = d.width < 0 ? 1 : d.width;
        unsigned char *to = d.suppress ? nullptr : destination();
        for (long i = 0; i < n; ++i) {
            if (text[at] == 0) {
                reason = stop::input;
                return;
            }
            if (to)
                to[i] = text[at];
            ++at;
        }
        if (to)
            ++count;
    }

    // A run takes a destination even if it ends up empty, so later arguments keep their cells.
    void run(const directive &d)
    {
        if (d.conversion == '[' && d.width == 0) {
            reason = stop::matching;
            return;
        }
        unsigned char *to = d.suppress ? nullptr : destination();
        long taken = 0;
        while (d.width < 0 || taken < d.width) {
            const byte c = text[at];
            const bool fits = d.conversion == 's' ? !space(c) : d.set[c];
            if (c == 0 || !fits)
                break;
            if (to)
                to[taken] = c;
            ++taken, ++at;
        }
        if (taken > 0 && to) {
            to[taken] = 0;
            ++count;
        }
        // For "%s%d" on "ab": both builds store "ab"; the default build then stops with an input
        // stop because the text ended, while SCAN_A4 goes on and only stops when %d finds no text.
        const bool at_end = text[at] == 0;
#ifdef SCAN_A4
        if (taken == 0)
            reason = d.conversion == 's' || at_end ? stop::input : stop::matching;
#else
        if (at_end)
            reason = stop::input;
        else if (taken == 0 && d.conversion == '[')
            reason = stop::matching;
#endif
    }

    void carry_out(const directive &d)
    {
        switch (d.conversion) {
        case 'd':
        case 'u':
            return integer(d, 10);
        case 'i':
        case 'p':
        case 'P':
            return integer(d, 0);
        case 'o':
            return integer(d, 8);
        case 'x':
        case 'X':
            return integer(d, 16);
        case 'c':
            return characters(d);
        case 's':
        case '[':
            return run(d);
        // 'n' stores how many text bytes have been consumed and is never counted.
        case 'n':
            if (!d.suppress)
                put(at, size_of_rank(d.rank));
            return;
        case '%':
            if (text[at] == '%')
                ++at;
            else
                reason = stop::matching;
            return;
        // An unknown conversion letter stops the scan as a matching failure.
        default:
            reason = stop::matching;
        }
    }
};

// Reads a directive from just after its '%'; null when the format ends
// inside it.
const byte *parse_directive(const byte *f, directive &d)
{
    while (*f == '*')
        d.suppress = true, ++f;
    if (*f >= '0' && *f <= '9') {
        d.width = 0;
        while (*f >= '0' && *f <= '9') {
            d.width = d.width * 10 + (*f++ - '0');
            // Clamping keeps long digit strings from overflowing the width.
            if (d.width > 0x7fffffff)
                d.width = 0x7fffffff;
        }
    }
    // Modifiers add up, so "hl" leaves the rank at 0.
    for (;; ++f) {
        if (*f == 'h')
            --d.rank;
        else if (*f == 'l')
            ++d.rank;
        else if (*f == 'j' || *f == 'L' || *f == 'q')
            d.rank = 2;
        else if (*f == 'z' || *f == 't')
            d.rank = 1;
        else
            break;
    }
    d.conversion = *f++;
    // The format ended right after the modifiers, so there is no directive to run.
    if (d.conversion == 0)
        return nullptr;
    if (d.conversion != '[')
        return f;
    // The set: '^' negates once; the first member may be ']' (or '^', or
    // '-'); a '-' before the closing ']' is a member, elsewhere a range from
    // the character before it (unsigned; reversed, just the two ends).
    bool negated = false;
    if (*f == '^')
        negated = true, ++f;
    if (*f == 0)
        return nullptr;
    // The first member is taken literally, which is what lets ']' or '-' stand first.
    byte previous = *f++;
    bool members[256] = {};
    members[previous] = true;
    for (;;) {
        byte c = *f++;
        if (c == 0)
            return nullptr;
        if (c == ']')
            break;
        if (c == '-' && *f == ']') {
            members['-'] = true;
            ++f;
            break;
        }
        if (c == '-') {
            c = *f++;
            if (c == 0)
                return nullptr;
            // "[a-c]" marks a, b and c; "[z-a]" marks only z and a.
            if (previous <= c)
                for (unsigned x = previous; x <= c; ++x)
                    members[x] = true;
            members[previous] = members[c] = true;
        } else {
            members[c] = true;
        }
        // A range end becomes the next range's start, so "a-c-e" covers a to e.
        previous = c;
    }
    for (int c = 0; c < 256; ++c)
        d.set[c] = members[c] != negated;
    return f;
}

// White space in the format skips any amount of text, including none; any other literal byte must
// match the next text byte exactly.
int model(const byte *format, const byte *text)
{
    model_scan s{text};
    for (const byte *f = format; *f && s.reason == stop::none;) {
        const byte c = *f++;
        if (c == '%') {
            directive d;
            f = parse_directive(f, d);
            if (!f)
                break;
            s.carry_out(d);
        } else if (space(c)) {
            while (space(text[s.at]))
                ++s.at;
        } else if (text[s.at] == c) {
            ++s.at;
        } else {
            s.reason = stop::matching;
        }
    }
    return s.reason == stop::input && s.count == 0 ? -1 : s.count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static guarded_region format_area(8192), text_area(8192);
    // The format runs up to the first NUL; with no NUL the whole input is the format and the text
    // is empty.
    const void *nul = std::memchr(data, 0, size);
    const std::size_t format_length = nul ? static_cast<const std::uint8_t *>(nul) - data : size;
    const std::size_t text_length = nul ? size - format_length - 1 : 0;
    if (text_length > 4096 || format_length > 4096)
        return 0;
    const char *format = format_area.string(data, format_length);
    const char *text = text_area.string(data + format_length + (nul ? 1 : 0), text_length);
    // Both pools start with the same fill, so a cell that is written by neither side still
    // compares equal.
    std::memset(engine_pool, 0xA5, sizeof engine_pool);
    std::memset(model_pool, 0xA5, sizeof model_pool);
    for (std::size_t k = 0; k <= format_length; ++k)
        args[k] = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(engine_pool[k % CELLS]));
    const int got = tarn::scan_string(text, format, tarn::arg_list(args));
    const int want = model(reinterpret_cast<const byte *>(format), reinterpret_cast<const byte *>(text));
    if (got != want)
        fuzz_failure("result differs from the model");
    if (std::memcmp(engine_pool, model_pool, sizeof engine_pool) != 0)
        fuzz_failure("stores differ from the model");
    return 0;
}

// The matcher (string/fnmatch.cpp, built for the host as tarn_fnmatch) against
// a plain recursive model of the matching rules, on many random short
// patterns and strings made mostly of the characters that carry meaning.
// Also: patterns and strings that end at an unreadable page, and the work
// counter against pattern length times string length on inputs that make a
// backtracking matcher explode.
//
//   fnmatch_differential [ITERATIONS [SEED]]
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model.h"

extern "C" int tarn_fnmatch(const char *pattern, const char *string, int flags);
extern "C" unsigned long long fnmatch_steps;
unsigned long long fnmatch_steps;

using namespace fnmatch_model;

namespace {

int passed, failures;

void pass() { ++passed; }

// ---- Helpers ----

std::uint64_t rng_state;

std::uint64_t next_random()
{
    std::uint64_t z = (rng_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::string random_text(const char *alphabet, std::size_t max_len)
{
    const std::size_t n = next_random() % (max_len + 1);
    const std::size_t k = std::strlen(alphabet);
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s += alphabet[next_random() % k];
    return s;
}

std::string shown(const std::string &s)
{
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '\\' || c == '"') {
            out += '\\';
            out += (char)c;
        } else if (c < 0x20 || c >= 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += (char)c;
        }
    }
    return out + "\"";
}

void fail(const std::string &pattern, const std::string &string, int flags, const char *what, int got,
          int want)
{
    if (++failures > 20)
        return;
    std::printf("FAIL %s: fnmatch(%s, %s, %d) = %d, want %d\n", what, shown(pattern).c_str(),
                shown(string).c_str(), flags, got, want);
}

// Runs the matcher on exact-size heap copies, so that a sanitizer build
// catches a read past either terminator.
int engine(const std::string &pattern, const std::string &string, int flags)
{
    char *p = new char[pattern.size() + 1];
    char *s = new char[string.size() + 1];
    std::memcpy(p, pattern.c_str(), pattern.size() + 1);
    std::memcpy(s, string.c_str(), string.size() + 1);
    const int r = tarn_fnmatch(p, s, flags);
    delete[] p;
    delete[] s;
    return r;
}

int model_of(const std::string &pattern, const std::string &string, int flags)
{
    return fnmatch_model::match(reinterpret_cast<const unsigned char *>(pattern.c_str()),
                 reinterpret_cast<const unsigned char *>(string.c_str()), flags);
}

// ---- The checks ----

void differential(long iterations)
{
    // Rich in the characters that carry meaning; \xE9 and \x7F straddle the
    // signed boundary of ranges.
    static const char pattern_alphabet[] = "***??[[[]]]!!--//..\\\\ab\xE9\x7F";
    static const char string_alphabet[] = "aab//..-]\\*[!\xE9\x7F";
    long compared = 0;
    for (long i = 0; i < iterations; ++i) {
        std::string pattern = random_text(pattern_alphabet, 10);
        std::string string = random_text(string_alphabet, 8);
        if (i % 4 == 0) {
            // A literal prefix moves the interesting part across the
            // boundaries between the words of the matcher's bit sets.
            const std::string pad(next_random() % 140, 'x');
            pattern = pad + pattern;
            string = pad + string;
        }
        for (int flags = 0; flags < 8; ++flags) {
            // Other flag bits are ignored.
            const int extra = (i & 7) == 0 ? 0x10 : 0;
            const int want = model_of(pattern, string, flags);
            const int got = engine(pattern, string, flags | extra);
                if (got != want)
                fail(pattern, string, flags | extra, "differs from the model", got, want);
            else
                pass();
            ++compared;
        }
    }
    std::printf("differential: %ld comparisons\n", compared);
}

struct table_case {
    const char *pattern;
    const char *string;
    int flags;
    int want;
};

// Cases where the result depends on a detail of the rules; each is checked
// against the model too, so that the model is known to say the same.
const table_case tricky[] = {
    // A bracket resumes after the first ']' following the item that matched:
    // here after "b-]" when 'a' matched, after the closing ']' when 'c' did.
    {"*[ab-]c]*]x", "ac]x", 0, 0},
    {"[ab-]c]", "ac]", 0, 0},
    {"[ab-]c]", "c", 0, 0},
    {"[ab-]c]", "a", 0, 1},
    // A star ends before a '/' with FNM_PATHNAME.
    {"*/b", "a/b", PATHNAME, 0},
    {"a*/*", "ab/c", PATHNAME, 0},
    {"*", "a/b", PATHNAME, 1},
    {"*/.x", "/.x", PATHNAME | PERIOD, 0},
    {"*/*", "/.x", PATHNAME | PERIOD, 1},
    // A lone trailing backslash is an ordinary character.
    {"\\", "\\", 0, 0},
    {"a\\", "a\\", 0, 0},
    {"a\\", "a", 0, 1},
    {"\\", "", 0, 1},
    {"*\\", "x\\", 0, 0},
};

void tricky_cases()
{
    for (const table_case &t : tricky) {
        const int want_model = model_of(t.pattern, t.string, t.flags);
        if (want_model != t.want)
            fail(t.pattern, t.string, t.flags, "model", want_model, t.want);
        const int got = engine(t.pattern, t.string, t.flags);
        if (got != t.want)
            fail(t.pattern, t.string, t.flags, "table", got, t.want);
        else
            pass();
    }
}

// A pattern and a string, each ending with its terminator as the last byte
// before an inaccessible page: reading past either one crashes.
void guard_page_cases()
{
    const long page = sysconf(_SC_PAGESIZE);
    auto *area = static_cast<char *>(
        mmap(nullptr, 4 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    if (area == MAP_FAILED || mprotect(area + page, page, PROT_NONE) != 0 ||
        mprotect(area + 3 * page, page, PROT_NONE) != 0) {
        std::printf("FAIL guard pages: mmap or mprotect failed\n");
        ++failures;
        return;
    }
    auto at_end = [&](char *page_start, const char *text) {
        const std::size_t n = std::strlen(text) + 1;
        char *p = page_start + page - n;
        std::memcpy(p, text, n);
        return p;
    };
    static const table_case cases[] = {
        {"\\", "", 0, 1},     {"\\", "\\", 0, 0},  {"a\\", "a", 0, 1},     {"a\\", "a\\", 0, 0},
        {"*\\", "", 0, 1},    {"[a-", "a", 0, 1},  {"[!", "a", 0, 1},      {"[a", "a", 0, 1},
        {"\\", "/", PATHNAME, 1}, {"\\", ".", PERIOD, 1}, {"[ab-]", "a", 0, 0}, {"[ab-]", "c", 0, 1},
        {"*[", "xa", 0, 1},
    };
    for (const table_case &t : cases) {
        const char *p = at_end(area, t.pattern);
        const char *s = at_end(area + 2 * page, t.string);
        const int got = tarn_fnmatch(p, s, t.flags);
        if (got != t.want)
            fail(t.pattern, t.string, t.flags, "guard page", got, t.want);
        else
            pass();
    }
    munmap(area, 4 * page);
}

// Inputs on which a backtracking matcher takes exponential time or recurses
// once per character; the work counted must stay within a small multiple of
// (pattern length + 1) x (string length + 1).
void work_bounds()
{
    const std::string mib(1 << 20, 'a');
    std::string stars50(50, '*');
    std::string star_a;
    for (int i = 0; i < 25; ++i)
        star_a += "*a";
    // Each bracket resumes inside itself after an 'a' and after itself
    // after a 'c'.
    std::string brackets, resumes;
    for (int i = 0; i < 12; ++i)
        brackets += "*[ab-]c]";
    for (int i = 0; i < 16384; ++i)
        resumes += "ac]c";
    struct work_case {
        std::string pattern, string;
        int flags, want;
    } cases[] = {
        {stars50, mib, 0, 0},
        {stars50 + "b", mib, 0, 1},
        {star_a + "b", mib, 0, 1},
        {star_a + "b", mib.substr(0, 4096) + "b", 0, 0},
        {brackets, std::string(4096, 'c'), 0, 0},
        {brackets, resumes, 0, 0},
        {brackets + "x", resumes, 0, 1},
        {brackets, mib.substr(0, 65536), 0, 1},
        {"*/" + stars50 + "/b", "x/" + mib + "/c", PATHNAME, 1},
        // The run of stars straddles a word of the bit sets.
        {std::string(60, 'x') + stars50, std::string(60, 'x') + mib, 0, 0},
    };
    for (const work_case &w : cases) {
        fnmatch_steps = 0;
        const int got = tarn_fnmatch(w.pattern.c_str(), w.string.c_str(), w.flags);
        const unsigned long long bound =
            4ull * (w.pattern.size() + 1) * (w.string.size() + 1);
        if (got != w.want)
            fail(w.pattern.substr(0, 40) + "...", "(long)", w.flags, "long input", got, w.want);
        else
            pass();
        if (fnmatch_steps > bound || fnmatch_steps == 0) {
            ++failures;
            std::printf("FAIL work: pattern of %zu bytes, string of %zu: %llu steps, bound %llu\n",
                        w.pattern.size(), w.string.size(), fnmatch_steps, bound);
        } else {
            pass();
        }
    }
}

// The longest pattern accepted still matches; one byte more matches nothing
// (the bit sets would take more stack than is reasonable).
void longest_pattern()
{
    const std::string text((std::size_t(1) << 19) - 1, 'a');
    const int got = tarn_fnmatch((text + "*").c_str(), (text + "bc").c_str(), 0);
    const int over = tarn_fnmatch((text + "a*").c_str(), (text + "abc").c_str(), 0);
    if (got != 0)
        fail("aaa...*", "aaa...bc", 0, "longest pattern", got, 0);
    else
        pass();
    if (over != 1)
        fail("aaa...a*", "aaa...abc", 0, "pattern over the limit", over, 1);
    else
        pass();
}

} // namespace

int main(int argc, char **argv)
{
    const long iterations = argc > 1 ? std::atol(argv[1]) : 200000;
    rng_state = argc > 2 ? std::strtoull(argv[2], nullptr, 0) : 0x7a726e;
    tricky_cases();
    guard_page_cases();
    work_bounds();
    longest_pattern();
    differential(iterations);
    std::printf("%d passed, %d failed\n", passed, failures);
    return failures != 0;
}

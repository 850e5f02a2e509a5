// The formatting engine against a table of formats, argument lists and
// expected results.  Each argument list is built by hand in the i386 layout
// (4 bytes per word, 8 for a 64-bit value, low word first), then formatted
// at every buffer size from 0 to one past the result, checking the count,
// the stored prefix, the NUL and the bytes after it.
//
// The same source builds twice: as an i386 program against the library's
// vsnprintf, and as a host program against the engine itself (linked with
// sanitizers).  On the host, pointers in a list are 32-bit: the program is
// linked at a low fixed address and passes only static objects.
#include <stdint.h>
#include <stdio.h>

#include "check.h"

// The error number %m shows: errno on i386, the engine's argument on the
// host.  The table's rows expect ENOENT.
static int error_number = 2;

#if defined(__i386__)
#include <errno.h>
static unsigned format(char *buf, unsigned size, const char *fmt, const void *stack)
{
    // On i386 a va_list is a plain pointer to the arguments.
    errno = error_number;
    return (unsigned)vsnprintf(buf, size, fmt, (va_list)(char *)stack);
}
#else
#include "format_engine.h"
static unsigned format(char *buf, unsigned size, const char *fmt, const void *stack)
{
    return tarn::format_bounded(buf, size, fmt, tarn::arg_list(stack), error_number);
}
#endif

struct arg {
    char kind; // 'i' a 32-bit word, 'q' a 64-bit value, 'p' a pointer
    unsigned long long value;
    const void *pointer;
};
#define I(v) {'i', (unsigned long long)(v), nullptr}
#define Q(v) {'q', (unsigned long long)(v), nullptr}
#define P(p) {'p', 0, (p)}

struct format_case {
    int line;
    const char *want;
    const char *format;
    arg args[6];
};
#define ROW(want, format, ...) {__LINE__, want, format, {__VA_ARGS__}}

static const char hello[] = "hello";
static const char fifty[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX";
static const char no_nul[3] = {'x', 'y', 'z'}; // followed by other data, not a NUL

static const format_case cases[] = {
    // %m: the text of the error number (ENOENT here) laid out as a string,
    // taking no argument; length letters change nothing.
    ROW("No such file or directory", "%m"),
    ROW("open failed: No such file or directory, 7", "open failed: %m, %d", I(7)),
    ROW("[No such ]", "[%.8m]"),
    ROW("[  No such file or directory]", "[%27m]"),
    ROW("[No such file or directory  ]", "[%-27m]"),
    ROW("No such file or directory", "%llm"),

    // Plain text, long enough to leave the inline copy.
    ROW("", ""),
    ROW("plain text", "plain text"),
    ROW("a literal run of more than sixteen characters", "a literal run of more than sixteen characters"),

    // Decimal conversions, both widths of value.
    ROW("0 7 42 100", "%d %d %i %d", I(0), I(7), I(42), I(100)),
    ROW("-2147483648 2147483647", "%d %d", I(0x80000000u), I(0x7fffffff)),
    ROW("4294967295 3000000000", "%u %u", I(-1), I(3000000000u)),
    ROW("-9223372036854775808", "%lld", Q(0x8000000000000000ull)),
    ROW("18446744073709551615", "%llu", Q(-1)),
    ROW("4294967296", "%llu", Q(0x100000000ull)),
    ROW("1000000000000000000", "%llu", Q(1000000000000000000ull)),
    ROW("999999999999999999", "%llu", Q(999999999999999999ull)),
    ROW("10000000000000000001", "%llu", Q(10000000000000000001ull)),
    ROW("-1 1234567890123", "%lld %lld", Q(-1), Q(1234567890123ull)),
    ROW("1 -2 3", "%d %lld %d", I(1), Q(-2), I(3)),

    // Other bases.
    ROW("ff FF 377", "%x %X %o", I(255), I(255), I(255)),
    ROW("123456789abcdef0", "%llx", Q(0x123456789abcdef0ull)),
    ROW("FEDCBA9876543210", "%llX", Q(0xfedcba9876543210ull)),
    ROW("1777777777777777777777", "%llo", Q(-1)),
    ROW("37777777777 0", "%o %x", I(-1), I(0)),

    // Ranks: h and hh cut and extend, z and t are 32-bit, j L q 64-bit,
    // the sum of the letters is clamped to -2 .. 2.
    ROW("-1", "%hhd", I(0x1ff)),
    ROW("-32768", "%hd", I(0x18000)),
    ROW("255", "%hhu", I(-1)),
    ROW("65535 ff", "%hu %hhx", I(-1), I(0x12ff)),
    ROW("4294967295", "%zu", I(-1)),
    ROW("-1 -1", "%td %ld", I(-1), I(-1)),
    ROW("-5 -6 -7", "%jd %Ld %qd", Q(-5), Q(-6), Q(-7)),
    ROW("5 6", "%hLd %d", I(5), I(6)),
    ROW("-5 6", "%hjd %d", Q(-5), I(6)),
    ROW("18446744073709551615 1", "%lllu %d", Q(-1), I(1)),
    ROW("-1", "%hhhd", I(0x3ff)),

    // Grouping.
    ROW("1_234_567", "%'d", I(1234567)),
    ROW("-1_234", "%'d", I(-1234)),
    ROW("1_234 123 0", "%'d %'d %'d", I(1234), I(123), I(0)),
    ROW("1_0000", "%'x", I(0x10000)),
    ROW("10_000_000", "%'o", I(2097152)),
    ROW("00_012", "%'.5d", I(12)),
    ROW("0x1_2345", "%'#x", I(0x12345)),
    ROW("0000_0001", "%'.8x", I(1)),
    ROW("0001_234", "%'08d", I(1234)),
    ROW("-9_223_372_036_854_775_808", "%'lld", Q(0x8000000000000000ull)),

    // Field width and flags.
    ROW("-0000042", "%08d", I(-42)),
    ROW("-42     |", "%-8d|", I(-42)),
    ROW("+0003", "%+05d", I(3)),
    ROW("3    |", "%-05d|", I(3)),
    ROW(" 00ff", "% 05x", I(255)),
    ROW("0x0000ff", "%#08x", I(255)),
    ROW("   42", "%5d", I(42)),
    ROW("+5 +ff  7", "%+u %+x % d", I(5), I(255), I(7)),
    ROW("-7", "%+ d", I(-7)),
    ROW("                                      42", "%40d", I(42)),
    ROW("0000000000000000000000000000000000000042", "%040d", I(42)),

    // Precision, which the zero flag works together with.
    ROW("00007", "%05.3d", I(7)),
    ROW("  007", "%5.3d", I(7)),
    ROW("-00012", "%.5d", I(-12)),
    ROW("0", "%.0d", I(0)),
    ROW("0", "%.0x", I(0)),

    // Alternate forms.
    ROW("0 010", "%#o %#o", I(0), I(8)),
    ROW("00010", "%#.5o", I(8)),
    ROW("010", "%#.2o", I(8)),
    ROW("0", "%#.0o", I(0)),
    ROW("  010", "%#5o", I(8)),
    ROW("0x0 0XFF", "%#x %#X", I(0), I(255)),
    ROW("5", "%#d", I(5)),

    // Pointers: one word whatever the rank, eight digits, a prefix.
    ROW("0x00001234", "%p", I(0x1234)),
    ROW("0X00000ABC", "%P", I(0xabc)),
    ROW("  0x00001234", "%12p", I(0x1234)),
    ROW("0x0000001234", "%012p", I(0x1234)),
    ROW("0x1234_5678", "%'p", I(0x12345678)),
    ROW("0x00000001 2", "%llp %d", I(1), I(2)),
    ROW("0x00000000", "%.2p", I(0)),

    // Star arguments.
    ROW("3     |", "%*d|", I(-6), I(3)),
    ROW("3", "%.*d", I(-1), I(3)),
    ROW("0003", "%.*d", I(4), I(3)),
    ROW("   07", "%*.*d", I(5), I(2), I(7)),
    ROW("           7", "%*2d", I(1), I(7)), // digits after a star continue the width
    ROW("hello", "%.*3s", I(-1), P(hello)), // a negative star precision stays none

    // Strings and characters.
    ROW("(null)", "%s", P(nullptr)),
    ROW("(nu", "%.3s", P(nullptr)),
    ROW("hel", "%.3s", P(hello)),
    ROW("000hello", "%08s", P(hello)),
    ROW("hello   |", "%-8s|", P(hello)),
    ROW("", "%.0s", P(hello)),
    ROW("hello", "%3s", P(hello)),
    ROW("xyz", "%.3s", P(no_nul)),
    ROW("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX", "%s", P(fifty)),
    ROW("x", "%c", I('x')),
    ROW("A", "%c", I(0x141)),
    ROW("    x|x    |0000x", "%5c|%-5c|%05c", I('x'), I('x'), I('x')),
    ROW("", "%.0c", I('x')),
    ROW("hello x", "%ls %lc", P(hello), I('x')),

    // Stray directives: printed as themselves, no argument taken.
    ROW("%", "%%"),
    ROW("%", "%5%"),
    ROW("%", "%-#'08.3%"),
    ROW("y5", "%y%d", I(5)),
    ROW("f 7", "%f %d", I(7)),
    ROW("-d", "%5-d"),
    ROW(".2d", "%.3.2d"),
    ROW("\xe9!", "%\xe9!"),
    ROW("abc", "abc%"),
    ROW("abc", "abc%-05.3l"),
    ROW("1%", "%d%%", I(1)),
};

static unsigned char stack[64];

static bool build_stack(const arg *args)
{
    unsigned at = 0;
    for (int i = 0; i < 6 && args[i].kind; i++) {
        unsigned long long v = args[i].value;
        if (args[i].kind == 'p') {
            uintptr_t p = (uintptr_t)args[i].pointer;
            if ((unsigned long long)p >> 32)
                return false;
            v = p;
        }
        unsigned bytes = args[i].kind == 'q' ? 8 : 4;
        for (unsigned b = 0; b < bytes; b++)
            stack[at++] = (unsigned char)(v >> (8 * b));
    }
    return true;
}

static unsigned length_of(const char *s)
{
    unsigned n = 0;
    while (s[n])
        n++;
    return n;
}

static void run_case(const format_case &c)
{
    if (!build_stack(c.args)) {
        check_equal(1, 0, "argument pointer above 4 GiB", __FILE__, c.line);
        return;
    }
    unsigned want = length_of(c.want);
    static char buf[80];
    // Every size from 0 (nothing stored) to one past the result; the byte
    // after the area handed to the engine must stay untouched.
    for (unsigned size = 0; size <= want + 2; size++) {
        for (unsigned i = 0; i < sizeof buf; i++)
            buf[i] = '#';
        unsigned got = format(size ? buf : nullptr, size, c.format, stack);
        bool ok = got == want;
        if (size != 0) {
            unsigned kept = want < size ? want : size - 1;
            for (unsigned i = 0; i < kept; i++)
                ok = ok && buf[i] == c.want[i];
            ok = ok && buf[kept] == 0;
        }
        for (unsigned i = size; i < sizeof buf; i++)
            ok = ok && buf[i] == '#';
        if (!ok) {
            check_report(0, c.format, __FILE__, c.line);
            return;
        }
    }
    check_report(1, c.format, __FILE__, c.line);
}

// %n stores the count of characters produced, stored or not, in the width of
// its rank; the rest of the target is left alone.
static unsigned char n_target[12];

static void check_count_store(int line, const char *fmt, unsigned size, const arg *args,
                              const unsigned char *want_bytes)
{
    for (unsigned i = 0; i < sizeof n_target; i++)
        n_target[i] = 0xee;
    build_stack(args);
    char buf[16];
    format(buf, size, fmt, stack);
    bool ok = true;
    for (unsigned i = 0; i < sizeof n_target; i++)
        ok = ok && n_target[i] == want_bytes[i];
    check_report(ok, fmt, __FILE__, line);
}

static void count_stores(void)
{
    const arg a1[6] = {I(12), P(n_target)};
    const unsigned char w1[12] = {2, 0, 0, 0, 0xee, 0xee, 0xee, 0xee, 0xee, 0xee, 0xee, 0xee};
    check_count_store(__LINE__, "%d%n", 16, a1, w1);

    // Counted past the end of a small buffer, and as 64 bits with a zero
    // upper word.
    const arg a2[6] = {P(hello), P(hello), P(n_target)};
    const unsigned char w2[12] = {11, 0, 0, 0, 0, 0, 0, 0, 0xee, 0xee, 0xee, 0xee};
    check_count_store(__LINE__, "%s %s%lln", 3, a2, w2);

    const arg a4[6] = {I(0x12345678), P(n_target)};
    const unsigned char w4[12] = {8, 0xee, 0xee, 0xee, 0xee, 0xee, 0xee, 0xee, 0xee, 0xee, 0xee, 0xee};
    check_count_store(__LINE__, "%x%hhn", 16, a4, w4);
    const unsigned char w5[12] = {8, 0, 0xee, 0xee, 0xee, 0xee, 0xee, 0xee, 0xee, 0xee, 0xee, 0xee};
    check_count_store(__LINE__, "%x%hn", 16, a4, w5);
}

// A width or precision too large for an int stays at the largest int
// instead of wrapping around to a small one.
static void huge_widths(void)
{
    char buf[8];
    const arg one[6] = {I(1)};
    build_stack(one);
    CHECK_EQ(format(buf, sizeof buf, "%4294967297d", stack), 2147483647);
    CHECK(buf[0] == ' ' && buf[7] == 0);
    CHECK_EQ(format(buf, sizeof buf, "%.4294967297d", stack), 2147483647);
    CHECK(buf[0] == '0' && buf[7] == 0);
    const arg star[6] = {I(0x80000000u), I(1)};
    build_stack(star);
    CHECK_EQ(format(buf, sizeof buf, "%*d", stack), 2147483647);
    CHECK(buf[0] == '1' && buf[1] == ' ');
}

#if !defined(__i386__)
// The windows that a stream front-end formats one after another join up to
// the whole result, whatever their size and position.
static void windows(void)
{
    static const format_case wide[] = {
        ROW("left xyz   00042 right, a literal run, 0x0000_abcd |    -7|", "left %-5s %05d right, a literal run, %'p |%*d|",
            P("xyz"), I(42), I(0xabcd), I(6), I(-7)),
        ROW("1_234_567 -0_012_345 0x1_2345", "%'d %'.7d %'#x", I(1234567), I(-12345), I(0x12345)),
        ROW("read: No such file or directory (3)", "read: %m (%d)", I(3)),
    };
    for (const format_case &c : wide) {
        build_stack(c.args);
        unsigned total = length_of(c.want);
        bool ok = true;
        for (unsigned cap = 1; cap <= total + 1; cap++) {
            for (unsigned skip = 0; skip <= total + 1; skip++) {
                char buf[80];
                for (char &b : buf)
                    b = '#';
                unsigned got = tarn::format_window(buf, cap, skip, c.format, tarn::arg_list(stack),
                                                   error_number);
                ok = ok && got == total;
                for (unsigned i = 0; i < sizeof buf; i++) {
                    char want = i < cap && skip + i < total ? c.want[skip + i] : '#';
                    ok = ok && buf[i] == want;
                }
            }
        }
        check_report(ok, c.format, __FILE__, c.line);
    }
}
#endif

// %m of numbers with and without a text, negative ones taken as unsigned.
static void error_texts(void)
{
    static const struct {
        int error;
        format_case c;
    } rows[] = {
        {5, ROW("I/O error", "%m")},
        {131, ROW("State not recoverable", "%m")},
        {0, ROW("error 0", "%m")},
        {41, ROW("error 41", "%m")},
        {132, ROW("<error 132>", "<%m>")},
        {-1, ROW("error 4294967295", "%m")},
        {-1, ROW("    error 42", "%12.8m")},
    };
    for (const auto &row : rows) {
        error_number = row.error;
        run_case(row.c);
    }
    error_number = 2;
}

int main(void)
{
    for (const format_case &c : cases)
        run_case(c);
    error_texts();
    count_stores();
    huge_widths();
#if !defined(__i386__)
    windows();
#endif
    return check_done();
}

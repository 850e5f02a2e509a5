// The input engine against a table of inputs, formats, results and stores,
// grouped by conversion.  Every destination is a 24-byte cell filled with
// 0xA5 first: a row names the bytes each cell must hold afterwards (a value
// in the size of its rank, a text with or without its NUL) or that it stays
// untouched, and every other byte of the cell must stay 0xA5.
//
// Rows marked TARN or A4 hold for that image only: the two end 's' and '['
// differently.  The same source builds as an i386 program against the
// library's vsscanf (and checks the variadic sscanf) and, twice, as a host
// program against the engine compiled for each image's rules, under the
// sanitizers; on the host the cells are static objects of a program linked
// at a low fixed address, so their addresses fit the 32-bit argument list.
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>

#include "check.h"

#if defined(__i386__)
static int scan(const char *input, const char *format, const void *stack)
{
    // On i386 a va_list is a plain pointer to the arguments.
    return vsscanf(input, format, (va_list)(char *)stack);
}
#else
#include "scan_engine.h"
static int scan(const char *input, const char *format, const void *stack)
{
    return tarn::scan_string(input, format, tarn::arg_list(stack));
}
#endif

#ifdef __TARN_A4__
static const bool on_a4 = true;
#else
static const bool on_a4 = false;
#endif

enum image { BOTH, TARN, A4 };

struct cell {
    char kind; // 0: no argument; 'u' untouched; 'v' a value; 't' a text
    unsigned size; // bytes of a value or a text
    unsigned long long value;
    const char *text;
};
#define U {'u', 0, 0, nullptr}
#define V8(v) {'v', 1, (unsigned long long)(v), nullptr}
#define V16(v) {'v', 2, (unsigned long long)(v), nullptr}
#define V32(v) {'v', 4, (unsigned long long)(v), nullptr}
#define V64(v) {'v', 8, (unsigned long long)(v), nullptr}
// A text and its NUL; the bytes of a text without a NUL ('c').
#define S(t) {'t', sizeof(t), 0, t}
#define C(t) {'t', sizeof(t) - 1, 0, t}

struct scan_case {
    int line;
    image only;
    const char *input;
    const char *format;
    int result;
    cell cells[5];
};
#define ROW(input, format, result, ...) {__LINE__, BOTH, input, format, result, {__VA_ARGS__}}
#define ROW_ON(only, input, format, result, ...) {__LINE__, only, input, format, result, {__VA_ARGS__}}

static const scan_case cases[] = {
    // Literal text and white space.  White space in the format skips any
    // amount of it in the input, none included; backspace and 0xA0 are white
    // space; anything else must match, and the end of the input is a
    // matching failure there (0, not EOF).
    ROW("a\t \nb", "a b%n", 0, V32(5)),
    ROW("ab", "a b%n", 0, V32(2)),
    ROW("\b\xA0" "7", "%d", 1, V32(7)),
    ROW("12;34", "%d:%d", 1, V32(12), U),
    ROW("", "x%d", 0, U),
    ROW("x", "x%d", -1, U),

    // %d and %u: base 10, white space skipped first.
    ROW("12 34", "%d %d", 2, V32(12), V32(34)),
    ROW("12 34", "%d%d", 2, V32(12), V32(34)),
    ROW("  12", "%d", 1, V32(12)),
    ROW("", "%d", -1, U),
    ROW("   ", "%d", -1, U),
    ROW("abc", "%d", 0, U),
    ROW("-", "%d", 1, V32(0)),
    ROW("+-5", "%d", 1, V32(0)),
    ROW("-5", "%u", 1, V32(4294967291u)),
    ROW("-2147483648 4294967296", "%d %u", 2, V32(0x80000000u), V32(0)),
    // The width limits every character taken, sign included; a width past
    // INT_MAX is INT_MAX; width 0 takes nothing.
    ROW("12345", "%2d%d", 2, V32(12), V32(345)),
    ROW("-12", "%2d%d", 2, V32(-1), V32(2)),
    ROW("123", "%99999999999d", 1, V32(123)),
    ROW("5", "%0d", 0, U),

    // %i: the prefix decides the base.
    ROW("0x1f", "%i", 1, V32(31)),
    ROW("017", "%i", 1, V32(15)),
    ROW("08", "%i%d", 2, V32(0), V32(8)),
    ROW("0777", "%2i%d", 2, V32(7), V32(77)),
    ROW("0xg", "%i%s", 2, V32(0), S("g")),
    ROW("-0x10", "%i", 1, V32(-16)),

    // %o, %x, %X.
    ROW("777 17", "%o %o", 2, V32(511), V32(15)),
    ROW("0x1f", "%x", 1, V32(31)),
    ROW("fF", "%X", 1, V32(255)),
    ROW("0x", "%x%n", 1, V32(0), V32(2)),
    ROW("0x1f", "%3x%s", 2, V32(1), S("f")),

    // %p and %P: base 0, one 32-bit word whatever the letters.
    ROW("0x10", "%p", 1, V32(16)),
    ROW("10", "%p", 1, V32(10)),
    ROW("0XABC 12", "%P %llp", 2, V32(0xabc), V32(12)),

    // Ranks: h and l move it, j L q set 64-bit, z t 32-bit, then clamped.
    ROW("1234", "%hhd", 1, V8(0xd2)),
    ROW("70000", "%hd", 1, V16(0x1170)),
    ROW("5", "%lld", 1, V64(5)),
    ROW("5", "%jd", 1, V64(5)),
    ROW("5", "%Ld", 1, V64(5)),
    ROW("5", "%qd", 1, V64(5)),
    ROW("-1", "%llu", 1, V64(-1)),
    ROW("18446744073709551617", "%llu", 1, V64(1)),
    ROW("5 6 7", "%ld %zd %td", 3, V32(5), V32(6), V32(7)),
    ROW("300 70000", "%hhhd %llld", 2, V8(44), V64(70000)),
    ROW("5 6 7", "%hLd %Lhd %hlld", 3, V64(5), V32(6), V32(7)),
    ROW("192.168.0.255", "%hhu.%hhu.%hhu.%hhu", 4, V8(192), V8(168), V8(0), V8(255)),

    // %%: one '%', white space before it not skipped.
    ROW("%5", "%%%d", 1, V32(5)),
    ROW(" %5", "%%%d", 0, U),
    ROW("  %5", " %%%d", 1, V32(5)),
    ROW("5x", "%d%%", 1, V32(5)),
    ROW("", "%%", 0),

    // Unknown conversions, '*' after the width, directives cut off by the
    // end of the format.
    ROW("5", "%y", 0, U),
    ROW("5", "%5*d", 0, U),
    ROW("5", "%", 0, U),
    ROW("5", "%5l", 0, U),
    ROW("5 6", "%d%", 1, V32(5)),
    ROW("abc", "%[abc", 0, U),
    ROW("abc", "%[]", 0, U),

    // %c: exactly the width (1 without one), no white space skipped, no NUL;
    // when the input runs out, the part copied stays.
    ROW("abc", "%c", 1, C("a")),
    ROW(" a", "%c", 1, C(" ")),
    ROW("abc", "%2c%c", 2, C("ab"), C("c")),
    ROW("ab", "%3c", -1, C("ab")),
    ROW("1ab", "%d%3c", 1, V32(1), C("ab")),
    ROW("abc", "%*c%c", 1, C("b")),
    ROW("a", "%*2c%c", -1, U),
    ROW("abc", "%0c%c", 2, U, C("a")),

    // %s: a run of non-white-space, at most the width, and a NUL.  No white
    // space skipped first; the end of the input ends the scan (tarn) or
    // lets it go on after a stored run (tarn-a4), where an empty run fails.
    ROW("abc def", "%s %s", 2, S("abc"), S("def")),
    ROW("  abc", " %s", 1, S("abc")),
    ROW("abc ", "%s%n", 1, S("abc"), V32(3)),
    ROW("ab\tc", "%s%n", 1, S("ab"), V32(2)),
    ROW("abcdef", "%3s%s", 2, S("abc"), S("def")),
    ROW("", "%s", -1, U),
    ROW("ab cd", "%*s %s", 1, S("cd")),
    ROW_ON(TARN, "  abc", "%s", 0, U),
    ROW_ON(A4, "  abc", "%s", -1, U),
    ROW_ON(TARN, "   ", "%s", 0, U),
    ROW_ON(A4, "   ", "%s", -1, U),
    ROW_ON(TARN, "abc", "%s%n", 1, S("abc"), U),
    ROW_ON(A4, "abc", "%s%n", 1, S("abc"), V32(3)),
    ROW_ON(TARN, "abc", "%3s%n", 1, S("abc"), U),
    ROW_ON(A4, "abc", "%3s%n", 1, S("abc"), V32(3)),
    ROW_ON(TARN, "abc", "%*s%n", -1, U),
    ROW_ON(A4, "abc", "%*s%n", 0, V32(3)),
    ROW_ON(TARN, "abc", "%0s%n", 0, U, V32(0)),
    ROW_ON(A4, "abc", "%0s%n", -1, U, U),

    // %[: ']' first and '-' first or last are members; ranges compare
    // unsigned, a reversed one holds its two ends; '^' negates once, a
    // second '^' is a member.
    ROW("a-b", "%[a-]", 1, S("a-")),
    ROW("-ab", "%[-a]x", 1, S("-a")),
    ROW("]a", "%[]a]", 1, S("]a")),
    ROW("ab]", "%[^]]", 1, S("ab")),
    ROW("ab^x", "%[^^x]", 1, S("ab")),
    ROW("^a!", "%[a^]", 1, S("^a")),
    ROW("abcxyz", "%[a-c]", 1, S("abc")),
    ROW("bde!", "%[a-c-e]", 1, S("bde")),
    ROW("zam", "%[z-a]", 1, S("za")),
    ROW("a\xe9 b!", "%[ -\xff]", 1, S("a\xe9 b!")),
    ROW("\x7f\x80\x81", "%[\x01-\x80]%n", 1, S("\x7f\x80"), V32(2)),
    ROW("xyz", "%[^x]", 0, U),
    ROW("abc,def", "%[^,],%s", 2, S("abc"), S("def")),
    ROW("abc,12", "%*[^,],%d", 1, V32(12)),
    ROW("abcdef", "%2[abcdef]%s", 2, S("ab"), S("cdef")),
    ROW("abc", "%0[abc]", 0, U),
    ROW("1x", "%d%[a]", 1, V32(1), U),
    ROW("1", "%d%[a]", 1, V32(1), U),
    ROW("", "%[a]", -1, U),
    ROW_ON(TARN, "abc", "%[abc]%n", 1, S("abc"), U),
    ROW_ON(A4, "abc", "%[abc]%n", 1, S("abc"), V32(3)),
    ROW_ON(TARN, "abc", "%*[abc]%n", -1, U),
    ROW_ON(A4, "abc", "%*[abc]%n", 0, V32(3)),

    // %n: the characters consumed so far, by rank; it counts nothing,
    // skips no white space, and suppressed takes no argument.
    ROW("abc", "abc%hhn", 0, V8(3)),
    ROW("abc", "abc%hn", 0, V16(3)),
    ROW("abc", "abc%n", 0, V32(3)),
    ROW("abc", "abc%lln", 0, V64(3)),
    ROW("  x", "%n x%n", 0, V32(0), V32(3)),
    ROW("ab", "%*n%c", 1, C("a")),

    // Suppression: nothing stored, nothing counted, no argument taken.
    ROW("12", "%*d%n", 0, V32(2)),
    ROW("12", "%*d%d", -1, U),
    ROW("1 2", "%*d %d", 1, V32(2)),
    ROW("1 2", "%**d %d", 1, V32(2)),
};

static unsigned char cell_bytes[5][24];
static unsigned char stack[5 * 4];

static void run_case(const scan_case &c)
{
    unsigned args = 0;
    for (unsigned i = 0; i < 5; i++) {
        for (unsigned b = 0; b < sizeof cell_bytes[i]; b++)
            cell_bytes[i][b] = 0xA5;
        if (c.cells[i].kind == 0)
            continue;
        uintptr_t p = (uintptr_t)cell_bytes[i];
        if ((unsigned long long)p >> 32) {
            check_report(0, "cell above 4 GiB", __FILE__, c.line);
            return;
        }
        for (unsigned b = 0; b < 4; b++)
            stack[args++] = (unsigned char)(p >> (8 * b));
    }
    bool ok = scan(c.input, c.format, stack) == c.result;
    for (unsigned i = 0; i < 5; i++) {
        const cell &want = c.cells[i];
        for (unsigned b = 0; b < sizeof cell_bytes[i]; b++) {
            unsigned char expect = 0xA5;
            if (want.kind == 'v' && b < want.size)
                expect = (unsigned char)(want.value >> (8 * b));
            else if (want.kind == 't' && b < want.size)
                expect = (unsigned char)want.text[b];
            ok = ok && cell_bytes[i][b] == expect;
        }
    }
    check_report(ok, c.format, __FILE__, c.line);
}

#if defined(__i386__)
// The variadic entry with typed destinations.
static void variadic(void)
{
    int i = 0;
    long long q = 0;
    char word[8] = {0};
    unsigned char byte = 0;
    CHECK_EQ(sscanf("12 0x7fffffffff abc 300", "%d %lli %7s %hhu", &i, &q, word, &byte), 4);
    CHECK_EQ(i, 12);
    CHECK_EQ(q, 0x7fffffffffll);
    CHECK(word[0] == 'a' && word[1] == 'b' && word[2] == 'c' && word[3] == 0);
    CHECK_EQ(byte, 44);
    CHECK_EQ(sscanf("", "%d", &i), EOF);
}
#endif

int main()
{
    for (const scan_case &c : cases)
        if (c.only == BOTH || (c.only == A4) == on_a4)
            run_case(c);
#if defined(__i386__)
    variadic();
#endif
    return check_done();
}

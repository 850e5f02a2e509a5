/* The text-to-integer engine and its entries: white space, sign, prefixes,
 * digits, the character limit, wrapping, the end pointer, errno. */
#include <errno.h>
#include <inttypes.h>
#include <stdint.h>
#include <stdlib.h>
#include <time.h>

#include "check.h"

/* The largest size_t, used as a limit that no row's text reaches, so only the characters
   themselves end the scan. */
#define ALL ((size_t)-1)

/* Prints a failing row's text to the check output, printable ASCII as itself and every other byte
   as a backslash and its hex value, so the control bytes and the bytes above 0x7E in the rows stay
   readable. */
static void report_text(const char *text)
{
    check_put("  text \"");
    for (const char *p = text; *p; p++) {
        unsigned char c = (unsigned char)*p;
        if (c >= 0x20 && c < 0x7F) {
            char s[2] = {(char)c, 0};
            check_put(s);
        } else {
            check_put("\\");
            check_put_hex(c);
        }
    }
    check_put("\"\n");
}

/* Each row gives the text, base and character limit, the expected result as 64 bits (negatives
   written wrapped, so -31ULL is 2^64 - 31), and how far the end pointer moves. In the first row,
   base 0 skips two spaces, takes the sign and the 0x prefix, reads 1f as 31 and stops at z, so 7
   characters are consumed. White space, a sign and a prefix are counted even when no digit
   follows, as in strto_model.h. Above base 36 every letter is a digit below the base, so "ZZ" in
   base 37 is 35 * 37 + 35 = 1330. */
static const struct {
    const char *text;
    int base;
    size_t limit;
    uint64_t want;
    int consumed;
} engine_cases[] = {
    /* white space is CC_SPACE: backspace to CR, space, no-break space */
    {"  -0x1fz", 0, ALL, -31ULL, 7},
    {"\b\xa0 7", 10, ALL, 7, 4},
    {"\t\n\v\f\r9", 10, ALL, 9, 6},
    {"\a5", 10, ALL, 0, 0},
    {"\x0e" "5", 10, ALL, 0, 0},
    {"\x85" "5", 10, ALL, 0, 0},
    {"\x80" "7", 10, ALL, 0, 0},
    {"", 10, ALL, 0, 0},
    /* one sign, no white space after it; a lone sign is consumed */
    {"-1", 10, ALL, 0xFFFFFFFFFFFFFFFFULL, 2},
    {"+42", 10, ALL, 42, 3},
    {"- 5", 10, ALL, 0, 1},
    {"++5", 10, ALL, 0, 1},
    {"-+5", 10, ALL, 0, 1},
    {"+", 10, ALL, 0, 1},
    {"  abc", 10, ALL, 0, 2},
    {"  -x", 10, ALL, 0, 3},
    /* base 0 and 16 prefixes, taken even without digits after them */
    {"017", 0, ALL, 15, 3},
    {"09", 0, ALL, 0, 1},
    {"0", 0, ALL, 0, 1},
    {"0x", 0, ALL, 0, 2},
    {"0X1F", 0, ALL, 31, 4},
    {"-0x10", 0, ALL, -16ULL, 5},
    {"0xg", 0, ALL, 0, 2},
    {"0xg", 16, ALL, 0, 2},
    {"0x1f", 16, ALL, 31, 4},
    {"0x1f", 10, ALL, 0, 1},
    {"0x1f", 36, ALL, 33 * 36 * 36 + 1 * 36 + 15, 4},
    {"0x0x1", 16, ALL, 0, 3},
    {"x1", 0, ALL, 0, 0},
    {"12", 0, ALL, 12, 2},
    {"DEADbeef", 16, ALL, 0xDEADBEEF, 8},
    /* the characters next to the digit ranges end the number */
    {"9/", 36, ALL, 9, 1},
    {"9:", 36, ALL, 9, 1},
    {"a@", 36, ALL, 10, 1},
    {"Z[", 36, ALL, 35, 1},
    {"z`", 36, ALL, 35, 1},
    {"z{", 36, ALL, 35, 1},
    {"1_000", 10, ALL, 1, 1},
    {"78", 8, ALL, 7, 1},
    {"102", 2, ALL, 2, 2},
    /* odd bases: above 36 all digits count, 1 takes '0' only, below 1 none */
    {"zz", 36, ALL, 1295, 2},
    {"ZZ", 37, ALL, 1330, 2},
    {"ZZZZZZ", 37, ALL, 2494456230ULL, 6},
    {"zzzzzzz", 1000, ALL, 16588290961325483419ULL, 7},
    {"111", 2147483647, ALL, 4611686016279904257ULL, 3},
    {"zzzz", 2147483647, ALL, 9223372187178631168ULL, 4},
    {"000", 1, ALL, 0, 3},
    {"1", 1, ALL, 0, 0},
    {"0000000000000000000000000000000000000000", 1, ALL, 0, 40},
    {"5", -5, ALL, 0, 0},
    {"0", -5, ALL, 0, 0},
    {" -5", -5, ALL, 0, 2},
    {"0x5", (int)0x80000010, ALL, 0, 0},
    /* long numbers: past 32 bits, and wrapping modulo 2^64 */
    {"4294967295", 10, ALL, 4294967295ULL, 10},
    {"4294967296", 10, ALL, 4294967296ULL, 10},
    {"123456789012345", 10, ALL, 123456789012345ULL, 15},
    {"18446744073709551615", 10, ALL, 18446744073709551615ULL, 20},
    {"18446744073709551616", 10, ALL, 0, 20},
    {"18446744073709551617", 10, ALL, 1, 20},
    {"12345678901234567890123", 10, ALL, 4807115922877859019ULL, 23},
    {"-9223372036854775808", 10, ALL, 0x8000000000000000ULL, 20},
    {"ffffffff", 16, ALL, 0xFFFFFFFFULL, 8},
    {"100000000", 16, ALL, 0x100000000ULL, 9},
    {"0x123456789abcdef0", 0, ALL, 0x123456789ABCDEF0ULL, 18},
    {"1ffffffffffffffff", 16, ALL, 0xFFFFFFFFFFFFFFFFULL, 17},
    {"37777777777", 8, ALL, 0xFFFFFFFFULL, 11},
    {"01777777777777777777777", 0, ALL, 0xFFFFFFFFFFFFFFFFULL, 23},
    {"11111111111111111111111111111111", 2, ALL, 0xFFFFFFFFULL, 32},
    {"100000000000000000000000000000001", 2, ALL, 0x100000001ULL, 33},
    {"zzzzzzzzzzzzzz", 36, ALL, 16623181993244360703ULL, 14},
    /* the limit counts every consumed character */
    {"  12345", 10, 4, 12, 4},
    {"   7", 10, 2, 0, 2},
    {"-7", 10, 1, 0, 1},
    {"0x5", 0, 1, 0, 1},
    {"0x5", 0, 2, 0, 2},
    {"0x5", 0, 3, 5, 3},
    {"0x5", 16, 1, 0, 1},
    {"0x5", 16, 2, 0, 2},
    {"123", 10, 0, 0, 0},
    {"  -0x1fz", 0, 0, 0, 0},
    {"123456789012345", 10, 9, 123456789, 9},
    {"123456789012345", 10, 10, 1234567890, 10},
    {"123456789012345", 10, 12, 123456789012ULL, 12},
    {"-123456789012345", 10, 13, -123456789012ULL, 13},
    {"fffffffffff", 16, 8, 0xFFFFFFFFULL, 8},
    {"fffffffffff", 16, 9, 0xFFFFFFFFFULL, 9},
};

/* Runs each row through the unsigned entry with an end pointer, the signed entry, and the unsigned
   entry without an end pointer. Every check's result is and-ed into ok, so a failing row prints
   its text once. */
static void test_engine(void)
{
    for (unsigned i = 0; i < sizeof engine_cases / sizeof engine_cases[0]; i++) {
        const char *text = engine_cases[i].text;
        char *end = (char *)0;
        uint64_t got = strtoumax_bounded(text, &end, engine_cases[i].base, engine_cases[i].limit);
        int ok = CHECK_EQ(got, engine_cases[i].want);
        ok &= CHECK_EQ(end - text, engine_cases[i].consumed);
        /* the signed entry is the same code: same bits, same end */
        char *end2 = (char *)0;
        int64_t got2 = strtoimax_bounded(text, &end2, engine_cases[i].base, engine_cases[i].limit);
        /* The conversion reinterprets the 64 bits, so -31ULL is compared as -31. */
        ok &= CHECK_EQ(got2, (int64_t)engine_cases[i].want);
        ok &= CHECK(end2 == end);
        /* and without an end pointer */
        ok &= CHECK_EQ(strtoumax_bounded(text, (char **)0, engine_cases[i].base,
                                         engine_cases[i].limit),
                       engine_cases[i].want);
        if (!ok)
            report_text(text);
    }
}

/* These results show long as 32 bits: the 32-bit entries return the low half of the 64-bit value,
   so 4294967297 = 2^32 + 1 gives 1. */
static void test_entries(void)
{
    char *end;
    const char *t;

    /* the 32-bit entries keep the low half: no saturation */
    CHECK_EQ(strtol("2147483648", (char **)0, 10), -2147483647L - 1);
    CHECK_EQ(strtol("4294967297", (char **)0, 10), 1);
    /* -(2^31 + 1) modulo 2^32 is 2^31 - 1. */
    CHECK_EQ(strtol("-2147483649", (char **)0, 10), 2147483647L);
    CHECK_EQ(strtoul("-1", (char **)0, 10), 4294967295UL);
    /* 0x100000005 keeps only its low 32 bits, 5. */
    CHECK_EQ(strtoul("0x100000005", (char **)0, 0), 5);
    CHECK_EQ(atoi("4294967297"), 1);
    CHECK_EQ(atoi(" -12abc"), -12);
    /* atoi reads base 10: it stops at x and takes no 0x or octal prefix, so "010" is ten. */
    CHECK_EQ(atoi("0x10"), 0);
    CHECK_EQ(atoi("010"), 10);
    CHECK_EQ(atol("2147483648"), -2147483647L - 1);
    CHECK_EQ(atoll("12345678901"), 12345678901LL);
    /* One below the least 64-bit value wraps to the greatest. */
    CHECK_EQ(atoll("-9223372036854775809"), 9223372036854775807LL);
    CHECK_EQ(strtoull("-1", (char **)0, 10), 0xFFFFFFFFFFFFFFFFULL);
    CHECK_EQ(strtoll("9223372036854775808", (char **)0, 10), (-9223372036854775807LL - 1));
    CHECK_EQ(strtoimax("-0x7fffffffffffffff", (char **)0, 16), -9223372036854775807LL);
    CHECK_EQ(strtoumax("0777777777777", (char **)0, 0), 0777777777777ULL);

    /* the end pointer, for every entry that has one */
    t = "  0x1fz";
    CHECK_EQ(strtol(t, &end, 0), 31);
    CHECK_EQ(end - t, 6);
    /* Base 0 takes the '0' as the octal prefix, so all three characters are consumed. */
    t = " -0";
    CHECK_EQ(strtoul(t, &end, 0), 0);
    CHECK_EQ(end - t, 3);
    /* The hex prefix is consumed even though g is no digit. */
    t = "+0xg";
    CHECK_EQ(strtoll(t, &end, 16), 0);
    CHECK_EQ(end - t, 3);
    t = "z9";
    CHECK_EQ(strtoull(t, &end, 36), 35 * 36 + 9);
    CHECK_EQ(end - t, 2);
    t = "\v-12345678901234 ";
    CHECK_EQ(strtoimax(t, &end, 10), -12345678901234LL);
    CHECK_EQ(end - t, 16);
    /* Reading stops at '2', the first character that is not a binary digit, after 10101, which is
       21. */
    t = "101012";
    CHECK_EQ(strtoumax(t, &end, 2), 21);
    CHECK_EQ(end - t, 5);
}

/* Out-of-range, negative, digitless, empty and prefix-only texts all go through four entries;
   errno is set to a known value beforehand and must come back unchanged. */
static void test_errno_untouched(void)
{
    static const char *const texts[] = {"99999999999999999999999", "-1", "x", "", "0x"};
    errno = 1234;
    for (unsigned i = 0; i < sizeof texts / sizeof texts[0]; i++) {
        strtol(texts[i], (char **)0, 0);
        strtoul(texts[i], (char **)0, 10);
        strtoull(texts[i], (char **)0, 16);
        atoi(texts[i]);
    }
    CHECK_EQ(errno, 1234);
}

/* Seconds wrap modulo 2^32 (4294967297 gives 1), and the sign stays on the seconds alone. The rows
   show that after the dot the first nine characters, a space or sign among them, are read as an
   integer and scaled by how many were taken. So " 5" is two characters, 5 * 10^7 ns; "1234567" is
   1234567 * 100 ns. Digits past the ninth are consumed but dropped. Microseconds are the
   nanoseconds divided by 1000, rounded toward zero. */
static const struct {
    const char *text;
    long sec, nsec, usec;
    int consumed;
} time_cases[] = {
    {"1.5", 1, 500000000, 500000, 3},
    {"2.", 2, 0, 0, 2},
    {"2", 2, 0, 0, 1},
    {".25", 0, 250000000, 250000, 3},
    {"1.0000000015", 1, 1, 0, 12},
    {"1.1234567", 1, 123456700, 123456, 9},
    {"12.34567890123", 12, 345678901, 345678, 14},
    {"0x10", 0, 0, 0, 1},
    {"-1.5", -1, 500000000, 500000, 4},
    {"  3.75s", 3, 750000000, 750000, 6},
    {" 1. 5", 1, 50000000, 50000, 5},
    {"1.-5", 1, -50000000, -50000, 4},
    {"1.5.5", 1, 500000000, 500000, 3},
    {"7.000001", 7, 1000, 1, 8},
    {"4294967297.1", 1, 100000000, 100000, 12},
    {"", 0, 0, 0, 0},
};

/* Both structures start at 99 so that a field the parser leaves unset shows as a mismatch; the
   empty row expects zeros. timespec and timeval must agree on seconds and on the end pointer. */
static void test_parse_time(void)
{
    for (unsigned i = 0; i < sizeof time_cases / sizeof time_cases[0]; i++) {
        const char *text = time_cases[i].text;
        struct timespec ts = {99, 99};
        struct timeval tv = {99, 99};
        char *end = parse_timespec(text, &ts);
        int ok = CHECK_EQ(ts.tv_sec, time_cases[i].sec);
        ok &= CHECK_EQ(ts.tv_nsec, time_cases[i].nsec);
        ok &= CHECK_EQ(end - text, time_cases[i].consumed);
        end = parse_timeval(text, &tv);
        ok &= CHECK_EQ(tv.tv_sec, time_cases[i].sec);
        ok &= CHECK_EQ(tv.tv_usec, time_cases[i].usec);
        ok &= CHECK_EQ(end - text, time_cases[i].consumed);
        if (!ok)
            report_text(text);
    }
}

/* The tests share no state, and check_done gives the exit status from every check made. */
int main(void)
{
    test_engine();
    test_entries();
    test_errno_untouched();
    test_parse_time();
    return check_done();
}

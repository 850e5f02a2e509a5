/* The class table, byte for byte, and every predicate and conversion over
 * EOF and all 256 byte values.  The expected classes are written out below
 * as ranges, independently of how the library builds its table. */
#include <ctype.h>
#include <limits.h>
#include <stdio.h>

#include "check.h"

static const struct {
    int first, last;
    unsigned char entry;
} ranges[] = {
    {-1, -1, 0x00},     /* EOF */
    {0x00, 0x07, 0x80}, /* NUL to BEL */
    {0x08, 0x0D, 0x90}, /* BS to CR: control and white space */
    {0x0E, 0x1F, 0x80},
    {0x20, 0x20, 0x30}, /* space */
    {0x21, 0x2F, 0x60},
    {0x30, 0x39, 0x2C}, /* digits */
    {0x3A, 0x40, 0x60},
    {0x41, 0x46, 0x29}, /* A-F */
    {0x47, 0x5A, 0x21},
    {0x5B, 0x60, 0x60},
    {0x61, 0x66, 0x2A}, /* a-f */
    {0x67, 0x7A, 0x22},
    {0x7B, 0x7E, 0x60},
    {0x7F, 0x9F, 0x80}, /* DEL and the C1 controls */
    {0xA0, 0xA0, 0x30}, /* no-break space */
    {0xA1, 0xBF, 0x60},
    {0xC0, 0xD6, 0x21},
    {0xD7, 0xD7, 0x60}, /* multiplication sign */
    {0xD8, 0xDE, 0x21},
    {0xDF, 0xF6, 0x22}, /* sharp s and the small letters */
    {0xF7, 0xF7, 0x60}, /* division sign */
    {0xF8, 0xFF, 0x22},
};

static unsigned char expected[257];

static void build_expected(void)
{
    int next = -1;
    for (unsigned i = 0; i < sizeof ranges / sizeof ranges[0]; i++) {
        CHECK(ranges[i].first == next); /* the ranges leave no gap */
        for (int c = ranges[i].first; c <= ranges[i].last; c++)
            expected[c + 1] = ranges[i].entry;
        next = ranges[i].last + 1;
    }
    CHECK(next == 256);
}

static void test_bit_values(void)
{
    CHECK_EQ(CC_UPPER, 0x01);
    CHECK_EQ(CC_LOWER, 0x02);
    CHECK_EQ(CC_DIGIT, 0x04);
    CHECK_EQ(CC_XDIGIT, 0x08);
    CHECK_EQ(CC_SPACE, 0x10);
    CHECK_EQ(CC_PRINT, 0x20);
    CHECK_EQ(CC_PUNCT, 0x40);
    CHECK_EQ(CC_CNTRL, 0x80);
}

static void test_table(void)
{
    for (int i = 0; i < 257; i++)
        if (!CHECK_EQ(char_class_table[i], expected[i])) {
            check_put("  at index ");
            check_put_number(i);
            check_put("\n");
        }
}

/* Each table predicate returns its masked bits, taken here from the
 * expected table, not from the library's. */
static const struct {
    const char *name;
    int (*fn)(int);
    int mask;
} table_predicates[] = {
    {"isalnum", isalnum, 0x07}, {"isalpha", isalpha, 0x03}, {"iscntrl", iscntrl, 0x80},
    {"isgraph", isgraph, 0x47}, {"islower", islower, 0x02}, {"isprint", isprint, 0x20},
    {"ispunct", ispunct, 0x40}, {"isspace", isspace, 0x10}, {"isupper", isupper, 0x01},
    {"isxdigit", isxdigit, 0x08},
};

static void report_char(const char *name, int c)
{
    check_put("  ");
    check_put(name);
    check_put(" of ");
    check_put_number(c);
    check_put("\n");
}

static void test_table_predicates(void)
{
    for (unsigned p = 0; p < sizeof table_predicates / sizeof table_predicates[0]; p++)
        for (int c = -1; c <= 255; c++)
            if (!CHECK_EQ(table_predicates[p].fn(c), expected[c + 1] & table_predicates[p].mask))
                report_char(table_predicates[p].name, c);
}

/* isascii, isblank and isdigit take every int and return exactly 0 or 1. */
static int want_ascii(int c) { return c >= 0 && c <= 127; }
static int want_blank(int c) { return c == 9 || c == 32; }
static int want_digit(int c) { return c >= '0' && c <= '9'; }

static void test_range_predicates(void)
{
    static const int far[] = {
        INT_MIN, INT_MIN + '0', -129, -128, -2, 256, 0x109, 0x120, 0x130, 0x135, 0x180,
        0x1030, 0x10030, -0x100 + '5', INT_MAX, 0x7FFFFF80, (int)0x80000035,
    };
    const struct {
        const char *name;
        int (*fn)(int);
        int (*want)(int);
    } preds[] = {
        {"isascii", isascii, want_ascii},
        {"isblank", isblank, want_blank},
        {"isdigit", isdigit, want_digit},
    };
    for (unsigned p = 0; p < 3; p++) {
        for (int c = -1; c <= 255; c++)
            if (!CHECK_EQ(preds[p].fn(c), preds[p].want(c)))
                report_char(preds[p].name, c);
        for (unsigned i = 0; i < sizeof far / sizeof far[0]; i++)
            if (!CHECK_EQ(preds[p].fn(far[i]), preds[p].want(far[i])))
                report_char(preds[p].name, far[i]);
    }
}

static void test_conversions(void)
{
    for (int c = -1; c <= 255; c++) {
        int lower = expected[c + 1] & CC_UPPER ? c + 0x20 : c;
        int upper = expected[c + 1] & CC_LOWER ? c - 0x20 : c;
        if (!CHECK_EQ(tolower(c), lower))
            report_char("tolower", c);
        if (!CHECK_EQ(toupper(c), upper))
            report_char("toupper", c);
    }
}

/* The cases people get wrong, spelled out.  The two lower-case letters with
 * no upper-case partner still move down by 0x20: sharp s (0xDF) becomes 0xBF
 * and 0xFF becomes 0xDF. */
static void test_named_cases(void)
{
    static const struct {
        int (*fn)(int);
        int c, want;
    } cases[] = {
        {isspace, 0x08, 0x10}, {isspace, 0xA0, 0x10}, {isspace, 0x07, 0},
        {isspace, 0x0E, 0},    {isspace, 0x85, 0},    {isblank, 0xA0, 0},
        {isblank, 0x0B, 0},    {isblank, '\t', 1},    {isupper, 0xC0, 1},
        {islower, 0xE9, 2},    {isalpha, 0xD7, 0},    {isalpha, 0xF7, 0},
        {ispunct, 0xD7, 0x40}, {islower, 0xDF, 2},    {islower, 0xFF, 2},
        {isupper, 0xDF, 0},    {isxdigit, 'F', 8},    {isxdigit, 'G', 0},
        {isxdigit, 'f', 8},    {isxdigit, 'g', 0},    {isxdigit, 0xC1, 0},
        {isdigit, 0xB2, 0},    {iscntrl, 0x7F, 0x80}, {iscntrl, 0x9F, 0x80},
        {isprint, 0x7F, 0},    {isprint, 0x20, 0x20}, {isprint, 0xA0, 0x20},
        {isgraph, 0x20, 0},    {isgraph, 0xA0, 0},    {isgraph, '~', 0x40},
        {isgraph, 'Z', 1},     {isalnum, '5', 4},     {isalpha, 'a', 2},
        {isupper, 'A', 1},     {isdigit, '7', 1},     {isascii, EOF, 0},
        {isascii, 128, 0},     {isascii, 127, 1},     {isdigit, EOF, 0},
        {toupper, 0xE9, 0xC9}, {tolower, 0xC9, 0xE9}, {toupper, 0xDF, 0xBF},
        {toupper, 0xFF, 0xDF}, {tolower, 0xD7, 0xD7}, {toupper, 0xF7, 0xF7},
        {toupper, '{', '{'},   {tolower, '@', '@'},   {tolower, EOF, EOF},
        {toupper, EOF, EOF},
    };
    for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++)
        if (!CHECK_EQ(cases[i].fn(cases[i].c), cases[i].want)) {
            check_put("  case ");
            check_put_number(i);
            check_put("\n");
        }
}

int main(void)
{
    build_expected();
    test_bit_values();
    test_table();
    test_table_predicates();
    test_range_predicates();
    test_conversions();
    test_named_cases();
    return check_done();
}

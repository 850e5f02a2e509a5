/* strcasecmp and strncasecmp fold both sides to upper case through the class
 * table, Latin-1 letters included, and return the folded difference. */
#include <ctype.h>
#include <strings.h>

#include "check.h"

#define COUNT(a) (sizeof(a) / sizeof((a)[0]))

struct case_case {
    const char *a, *b;
    size_t n;
    int want;
};

int main(void)
{
    static const struct case_case cases[] = {
        {"Hello", "hELLO", 0, 0},
        {"a", "_", 0, 0x41 - 0x5F}, /* upper-case folding puts '_' above letters */
        {"_", "A", 0, 0x5F - 0x41},
        {"\xe9", "\xc9", 0, 0},
        /* Folding moves a lower-case letter down by 0x20, the two without
         * an upper-case partner too: sharp s to 0xBF, y diaeresis to 0xDF. */
        {"\xdf", "\xbf", 0, 0},
        {"\xff", "\xdf", 0, 0xDF - 0xBF},
        {"\xff", "\xff", 0, 0},
        {"\xfe", "\xde", 0, 0},
        {"\xd7", "\xf7", 0, 0xD7 - 0xF7}, /* signs do not fold */
        {"abc", "ABD", 0, 'C' - 'D'},
        {"ab", "abc", 0, -'C'},
        {"ABC", "ab", 0, 'C'},
        {"", "", 0, 0},
        {"\x80", "\x7f", 0, 1},
    };
    for (size_t i = 0; i < COUNT(cases); ++i)
        CHECK_EQ(strcasecmp(cases[i].a, cases[i].b), cases[i].want);

    static const struct case_case bounded[] = {
        {"abX", "ABy", 0, 0},        {"abX", "ABy", 2, 0}, {"abX", "ABy", 3, 'X' - 'Y'},
        {"a\0x", "A\0y", 5, 0},      {"ab", "abc", 3, -'C'}, {"\xe9x", "\xc9X", 2, 0},
        {"\xe9", "\xca", 1, -1},
    };
    for (size_t i = 0; i < COUNT(bounded); ++i)
        CHECK_EQ(strncasecmp(bounded[i].a, bounded[i].b, bounded[i].n), bounded[i].want);

    /* Every pair of single bytes: the difference of their toupper values. */
    int wrong = 0;
    for (int x = 1; x < 256; ++x)
        for (int y = 1; y < 256; ++y) {
            const char a[2] = {(char)x, 0}, b[2] = {(char)y, 0};
            const int want = toupper(x) - toupper(y);
            if (strcasecmp(a, b) != want || strncasecmp(a, b, 2) != want) {
                if (wrong++ < 5) {
                    CHECK_EQ(strcasecmp(a, b), want);
                    check_put("  for the bytes ");
                    check_put_hex((unsigned)x);
                    check_put(" and ");
                    check_put_hex((unsigned)y);
                    check_put("\n");
                }
            }
        }
    CHECK_EQ(wrong, 0);
    return check_done();
}

/* fnmatch on the image: the matching rules case by case (flags, brackets,
 * escapes, leading periods, a star before '/'), patterns ending at an
 * unreadable page, and a 1 MiB string against patterns of 50 stars, on which
 * a backtracking matcher recurses a million levels deep or never ends. */
#include <fnmatch.h>
#include <string.h>
#include <sys/mman.h>

#include "check.h"

#define COUNT(a) (sizeof(a) / sizeof((a)[0]))
#define P FNM_PATHNAME
#define N FNM_NOESCAPE
#define D FNM_PERIOD

struct match_case {
    const char *pattern, *string;
    int flags, want;
};

static const struct match_case cases[] = {
    /* Stars and '?'. */
    {"*.c", "main.c", 0, 0},
    {"*.c", "main.h", 0, 1},
    {"a*", "a", 0, 0},
    {"**", "", 0, 0},
    {"", "a", 0, 1},
    {"", "", 0, 0},
    {"a*b*c", "aXbYbZc", 0, 0},
    {"a*b*c", "aXbYbZ", 0, 1},
    {"?", "", 0, 1},
    {"a?c", "a/c", 0, 0},
    /* FNM_PATHNAME: only a '/' takes a '/'; a star may end before one. */
    {"a?c", "a/c", P, 1},
    {"a[/]c", "a/c", P, 1},
    {"a[/]c", "a/c", 0, 0},
    {"a/*", "a/b", P, 0},
    {"a/*", "a/b/c", P, 1},
    {"*", "a/b", P, 1},
    {"*/b", "a/b", P, 0},
    {"a*/*/c", "ab/x/c", P, 0},
    {"*/", "/", P, 0},
    {"a\\/b", "a/b", P, 1},
    {"a\\/b", "a/b", 0, 0},
    /* Brackets. */
    {"[a-c]x", "bx", 0, 0},
    {"[a-c]x", "dx", 0, 1},
    {"[!a-c]x", "dx", 0, 0},
    {"[!abc]", "a", 0, 1},
    {"[!abc]", "d", 0, 0},
    {"[-a]", "-", 0, 0},
    {"[a-c-e]", "-", 0, 0},
    {"[a-c-e]", "d", 0, 1},
    {"[^a]", "^", 0, 0}, /* '^' does not negate */
    {"[^a]", "b", 0, 1},
    {"[[:alpha:]]", "a]", 0, 0},
    {"[[:alpha:]]", "a", 0, 1},
    {"[]", "a", 0, 1},
    {"[]a]", "]", 0, 1},   /* "[]" is a closed empty set: nothing matches it */
    {"[!]", "a", 0, 0},    /* and "[!]" any character */
    {"[!]a]", "xa]", 0, 0},
    {"[!]", "/", P, 1},
    {"[!]", ".", D, 1},
    {"[\\]]", "]", 0, 1}, /* no escapes inside: "[\]" then a literal ']' */
    {"[\\]]", "\\]", 0, 0},
    {"[+-]]", "0", 0, 0}, /* a range may end with ']' */
    {"[+-]]", "]", 0, 0},
    {"[+-]]", "^", 0, 1},
    {"[a-]", "a", 0, 1},  /* range "a-]", then the pattern ends */
    {"[a-c", "b", 0, 1},
    {"[a-", "a", 0, 1},
    {"[!a", "b", 0, 1},
    {"[a-\xff]", "a", 0, 1}, /* ranges compare signed bytes */
    {"[a-\xff]", "z", 0, 1},
    {"[a-\xff]", "\xe9", 0, 1},
    {"[a-\xff]", "\xff", 0, 1},
    {"[\xc0-\xff]", "\xe9", 0, 0},
    {"[\xc0-\xff]", "a", 0, 1},
    {"[\x80-a]", "\xe9", 0, 0},
    {"[\x80-a]", "0", 0, 0},
    {"[\x80-a]", "b", 0, 1},
    /* Which ']' a bracket resumes after depends on the item that matched. */
    {"*[ab-]c]*]x", "ac]x", 0, 0},
    {"[ab-]c]", "ac]", 0, 0},
    {"[ab-]c]", "c", 0, 0},
    {"[ab-]c]", "a", 0, 1},
    /* Escapes. */
    {"\\*", "*", 0, 0},
    {"\\*", "a", 0, 1},
    {"\\*", "\\abc", N, 0},
    {"\\*", "\\", N, 0},
    {"\\*", "*", N, 1},
    {"\\?", "?", 0, 0},
    {"\\?", "x", 0, 1},
    {"\\[a]", "[a]", 0, 0},
    {"\\", "\\", 0, 0}, /* a lone trailing backslash is an ordinary byte */
    {"a\\", "a\\", 0, 0},
    {"a\\", "a", 0, 1},
    {"\\", "", 0, 1},
    /* FNM_PERIOD covers the leading run of periods (and slashes). */
    {".*", ".profile", D, 0},
    {"*", ".profile", D, 1},
    {"?profile", ".profile", D, 1},
    {"[.]profile", ".profile", D, 1},
    {"*", ".profile", 0, 0},
    {".*", "..", D, 1},
    {"..*", "..x", D, 0},
    {"\\.x", ".x", D, 1},
    {"\\.x", ".x", 0, 0},
    {"a/*", "a/.x", P | D, 0},
    {"*/.x", "/.x", P | D, 0},
    {"*/*", "/.x", P | D, 1},
    {"x*", "x.y", D, 0},
    /* Flag bits other than the three are ignored. */
    {"*.c", "x.c", 0x100, 0},
    {"*", ".x", D | 0x40, 1},
};

static void table(void)
{
    for (size_t i = 0; i < COUNT(cases); ++i) {
        const struct match_case *t = &cases[i];
        if (!CHECK_EQ(fnmatch(t->pattern, t->string, t->flags), t->want)) {
            check_put("  pattern \"");
            check_put(t->pattern);
            check_put("\" string \"");
            check_put(t->string);
            check_put("\" flags ");
            check_put_number(t->flags);
            check_put("\n");
        }
    }
}

/* Pages 1 and 3 are made unreadable: the pattern ends right before the
 * one, the string right before the other. */
static char guard_pages[4][4096] __attribute__((aligned(4096)));

static void terminators(void)
{
    if (!CHECK_EQ(mprotect(guard_pages[1], 4096, PROT_NONE), 0) ||
        !CHECK_EQ(mprotect(guard_pages[3], 4096, PROT_NONE), 0))
        return;
    static const struct match_case ends[] = {
        {"\\", "", 0, 1},  {"\\", "\\", 0, 0}, {"a\\", "a", 0, 1}, {"*\\", "", 0, 1},
        {"[a-", "a", 0, 1}, {"[!", "a", 0, 1},  {"[a", "a", 0, 1},  {"*[", "xa", 0, 1},
        {"\\", "/", P, 1}, {"\\", ".", D, 1},
    };
    for (size_t i = 0; i < COUNT(ends); ++i) {
        const size_t pn = strlen(ends[i].pattern) + 1, sn = strlen(ends[i].string) + 1;
        char *p = guard_pages[1] - pn, *s = guard_pages[3] - sn;
        memcpy(p, ends[i].pattern, pn);
        memcpy(s, ends[i].string, sn);
        CHECK_EQ(fnmatch(p, s, ends[i].flags), ends[i].want);
    }
}

static char mib[(1 << 20) + 1];

static void long_string(void)
{
    char stars[64], tail[64];
    memset(mib, 'a', 1 << 20);
    memset(stars, '*', 50);
    stars[50] = 0;
    CHECK_EQ(fnmatch(stars, mib, 0), 0);
    memcpy(tail, stars, 50);
    memcpy(tail + 50, "b", 2);
    CHECK_EQ(fnmatch(tail, mib, 0), 1);
    mib[(1 << 20) - 1] = 'b';
    CHECK_EQ(fnmatch(tail, mib, 0), 0);
}

int main(void)
{
    table();
    terminators();
    long_string();
    return check_done();
}

/* The string functions: exactly which bytes the copying and joining
 * functions write (a '#' marks bytes that must stay untouched), unsigned
 * comparisons, the terminator rules of strchr and strrchr, the set scans,
 * and how strsep and strtok split and overwrite their text. */
#include <string.h>

#include "check.h"
#include "guard.h"

#define COUNT(a) (sizeof(a) / sizeof((a)[0]))

/* splits reads this after a string's last token has been taken and requires it to be null. */
extern char *strtok_position;

/* Shared by every copy test: any byte a call does not write must still hold '#', so each case
   checks both what was written and that nothing past it was. */
static char dst[16];

/* For example, reset("ab") leaves "ab", its terminator, then 13 '#'; start must be at most 15
   characters long. */
static void reset(const char *start)
{
    memset(dst, '#', sizeof dst);
    memcpy(dst, start, strlen(start) + 1);
}

/* dst must hold exactly these n bytes, then only '#'. */
static int holds(const char *bytes, size_t n)
{
    /* memcmp is used so that bytes after an embedded NUL count too, which lets "ab\0\0\0" with n =
       5 check strncpy's padding; n must not exceed sizeof dst. */
    if (memcmp(dst, bytes, n) != 0)
        return 0;
    for (size_t i = n; i < sizeof dst; ++i)
        if (dst[i] != '#')
            return 0;
    return 1;
}

static void lengths(void)
{
    CHECK_EQ(strlen(""), 0);
    CHECK_EQ(strlen("abc"), 3);
    CHECK_EQ(strlen("\xff\x80z"), 3);
    CHECK_EQ(strnlen("abc", 2), 2);
    CHECK_EQ(strnlen("abc", 3), 3);
    CHECK_EQ(strnlen("abc", 10), 3);
    CHECK_EQ(strnlen("", 5), 0);
    CHECK_EQ(strnlen("abc", 0), 0);
    /* The 8 bytes run right up to the guard with no terminator, so strnlen and strncmp pass only
       if they stop at n = 8. */
    char *p = at_guard("abcdefgh", 8); /* no terminator before the guard */
    if (CHECK(p != 0)) {
        CHECK_EQ(strnlen(p, 8), 8);
        CHECK_EQ(strncmp(p, "abcdefghij", 8), 0);
        /* The first 7 bytes match, so the result is the difference at index 7: 'h' minus 'X'. */
        CHECK_EQ(strncmp(p, "abcdefgX", 8), 'h' - 'X');
    }
}

/* want_len counts every byte dst must hold, including terminators and padding. The strncpy loop
   clears dst itself, so start is not used there. */
struct copy_case {
    const char *start; /* dst's text before the call */
    const char *src;
    size_t n;
    const char *want; /* the bytes dst must hold */
    size_t want_len;
};

static void copies(void)
{
    reset("");
    CHECK(strcpy(dst, "abc") == dst);
    CHECK(holds("abc", 4));
    reset("");
    CHECK(strcpy(dst, "") == dst);
    CHECK(holds("", 1));

    /* With src "ab" and n 5, the result is "ab" plus three NULs of padding. With src "abcdef" and
       n 3, exactly three bytes are written, so dst[3] stays '#'. */
    static const struct copy_case ncopy[] = {
        {"", "ab", 5, "ab\0\0\0", 5},
        {"", "abcdef", 3, "abc", 3}, /* no terminator */
        {"", "abc", 3, "abc", 3},
        {"", "abc", 0, "", 0},
        {"", "", 2, "\0\0", 2},
    };
    for (size_t i = 0; i < COUNT(ncopy); ++i) {
        memset(dst, '#', sizeof dst);
        CHECK(strncpy(dst, ncopy[i].src, ncopy[i].n) == dst);
        CHECK(holds(ncopy[i].want, ncopy[i].want_len));
    }

    reset("ab");
    CHECK(strcat(dst, "cd") == dst);
    CHECK(holds("abcd", 5));
    reset("");
    CHECK(strcat(dst, "x") == dst);
    CHECK(holds("x", 2));

    /* strncat appends at most n bytes and then a terminator: "x" with "abc" and n 2 gives "xab\0",
       4 bytes. */
    static const struct copy_case ncat[] = {
        {"x", "abc", 2, "xab", 4}, /* n bytes and a terminator */
        {"x", "abc", 5, "xabc", 5},
        {"x", "abc", 3, "xabc", 5},
        {"x", "abc", 0, "x", 2},
        {"", "ab", 1, "a", 2},
    };
    for (size_t i = 0; i < COUNT(ncat); ++i) {
        reset(ncat[i].start);
        CHECK(strncat(dst, ncat[i].src, ncat[i].n) == dst);
        CHECK(holds(ncat[i].want, ncat[i].want_len));
    }
}

/* size is the buffer size given to the call, and result is its expected return value. */
struct bounded_case {
    const char *start;
    const char *src;
    size_t size;
    size_t result;
    const char *want;
    size_t want_len;
};

static void bounded_copies(void)
{
    /* strlcpy always returns strlen(src), here 5. It copies at most size - 1 bytes and a
       terminator, so size 3 gives "he". Size 0 writes nothing, leaving all 16 bytes as '#'. */
    static const struct bounded_case lcpy[] = {
        {"", "hello", 3, 5, "he", 3},
        {"", "hello", 0, 5, "", 0}, /* nothing written */
        {"", "hello", 1, 5, "", 1},
        {"", "hello", 5, 5, "hell", 5},
        {"", "hello", 6, 5, "hello", 6},
        {"", "hello", 12, 5, "hello", 6},
        {"", "", 4, 0, "", 1},
    };
    for (size_t i = 0; i < COUNT(lcpy); ++i) {
        memset(dst, '#', sizeof dst);
        CHECK_EQ(strlcpy(dst, lcpy[i].src, lcpy[i].size), lcpy[i].result);
        CHECK(holds(lcpy[i].want, lcpy[i].want_len));
    }

    /* The expected result is the length of dst's text, capped at size, plus strlen(src). For "ab"
       with size 1 that is 1 + 3 = 4, and since no terminator lies within size, dst is left as it
       was. */
    static const struct bounded_case lcat[] = {
        {"ab", "cde", 4, 5, "abc", 4},
        {"ab", "cde", 3, 5, "ab", 3},
        {"ab", "cde", 6, 5, "abcde", 6},
        {"ab", "cde", 12, 5, "abcde", 6},
        {"ab", "cde", 2, 5, "ab", 3},  /* no terminator within size: untouched */
        {"ab", "cde", 1, 4, "ab", 3},
        {"ab", "cde", 0, 3, "ab", 3},
        {"", "cde", 1, 3, "", 1},
    };
    for (size_t i = 0; i < COUNT(lcat); ++i) {
        reset(lcat[i].start);
        CHECK_EQ(strlcat(dst, lcat[i].src, lcat[i].size), lcat[i].result);
        CHECK(holds(lcat[i].want, lcat[i].want_len));
    }

    /* A dst with no terminator in its size bytes is not read beyond them. */
    char *p = at_guard("abcd", 4);
    /* No terminator lies in the 4 bytes, so their length counts as 4 and the result is 4 + 3 = 7,
       without reading the guarded page. */
    if (CHECK(p != 0))
        CHECK_EQ(strlcat(p, "xyz", 4), 7);
}

struct compare_case {
    const char *a, *b;
    size_t n;
    int want;
};

/* n is ignored by the strcmp cases. Results are byte differences taken as unsigned char, so "\x80"
   against "\x7f" gives 1, and "abc" against "ab" gives 'c' minus the terminator. */
static void compares(void)
{
    static const struct compare_case cases[] = {
        {"\x80", "\x7f", 0, 1}, {"a", "c", 0, -2},    {"abc", "abc", 0, 0},
        {"abc", "ab", 0, 'c'},  {"ab", "abc", 0, -'c'}, {"", "", 0, 0},
        {"\xff", "", 0, 255},   {"", "\xe9", 0, -0xe9},
    };
    for (size_t i = 0; i < COUNT(cases); ++i)
        CHECK_EQ(strcmp(cases[i].a, cases[i].b), cases[i].want);

    /* n 0 compares nothing, and bytes after a shared terminator are not compared, so "ab\0x" and
       "ab\0y" with n 4 are equal. */
    static const struct compare_case bounded[] = {
        {"abc", "xyz", 0, 0},  {"abc", "abd", 2, 0},       {"abc", "abd", 3, -1},
        {"ab\0x", "ab\0y", 4, 0}, {"\x80", "\x7f", 1, 1},  {"ab", "abc", 5, -'c'},
        {"abc", "ab", 3, 'c'},
    };
    for (size_t i = 0; i < COUNT(bounded); ++i)
        CHECK_EQ(strncmp(bounded[i].a, bounded[i].b, bounded[i].n), bounded[i].want);
}

struct char_case {
    const char *s;
    int c;
    int want;
};

static void byte_searches(void)
{
    /* Only c's low byte is searched for: 0x141 finds 'A', -23 finds 0xe9, and 0 finds the
       terminator at offset strlen(s). */
    static const struct char_case first[] = {
        {"abc", 0, 3},     {"abc", 'c', 2}, {"abc", 'x', -1}, {"abcA", 0x141, 3},
        {"\xe9", 0xe9, 0}, {"x\xe9", -23, 1}, {"", 0, 0},     {"aba", 'a', 0},
    };
    for (size_t i = 0; i < COUNT(first); ++i)
        CHECK_EQ(check_offset(strchr(first[i].s, first[i].c), first[i].s), first[i].want);

    static const struct char_case last[] = {
        {"abc", 0, -1},     {"abca", 'a', 3}, {"", 'a', -1},      {"abA", 0x141, 2},
        {"\xe9x\xe9", -23, 2}, {"", 0, -1},   {"abc", 'x', -1},
    };
    for (size_t i = 0; i < COUNT(last); ++i)
        CHECK_EQ(check_offset(strrchr(last[i].s, last[i].c), last[i].s), last[i].want);

    static const struct {
        const char *h, *n;
        int want;
    } sub[] = {
        {"abc", "", -1}, {"", "a", -1},     {"", "", -1},  {"aaab", "ab", 2},
        {"abc", "abc", 0}, {"ab", "abc", -1}, {"xabcabd", "abd", 4},
    };
    /* check_offset turns a null result into -1, which the want columns use. */
    for (size_t i = 0; i < COUNT(sub); ++i)
        CHECK_EQ(check_offset(strstr(sub[i].h, sub[i].n), sub[i].h), sub[i].want);
}

struct span_case {
    const char *s, *set;
    size_t want;
};

static void set_scans(void)
{
    /* strspn counts the leading bytes that are in set, and bytes such as 0xe9 must match as set
       members. */
    static const struct span_case spans[] = {
        {"aab", "a", 2},  {"abc", "", 0},        {"abc", "cba", 3}, {"", "a", 0},
        {"\xe9\xe9x", "\xe9", 2}, {"abc", "abc", 3}, {"abc", "x", 0},
    };
    for (size_t i = 0; i < COUNT(spans); ++i)
        CHECK_EQ(strspn(spans[i].s, spans[i].set), spans[i].want);

    /* The literal is split so that the hex escape ends at \xff instead of taking in the 'b'. */
    static const struct span_case cspans[] = {
        {"abc", "c", 2}, {"abc", "", 3},  {"", "a", 0},      {"a\xff" "b", "\xff", 1},
        {"abc", "x", 3}, {"abc", "abc", 0}, {"abc", "cb", 1},
    };
    for (size_t i = 0; i < COUNT(cspans); ++i)
        CHECK_EQ(strcspn(cspans[i].s, cspans[i].set), cspans[i].want);

    static const struct span_case breaks[] = {
        {"abc", "xyz", (size_t)-1}, {"abc", "cb", 1}, {"abc", "", (size_t)-1},
        {"", "a", (size_t)-1},      {"a\xe9", "\xe9", 1},
    };
    /* A want of (size_t)-1 becomes -1 as an int, which is check_offset's value for null. */
    for (size_t i = 0; i < COUNT(breaks); ++i)
        CHECK_EQ(check_offset(strpbrk(breaks[i].s, breaks[i].set), breaks[i].s), (int)breaks[i].want);
}

static void splits(void)
{
    /* strsep writes a NUL over each delimiter and moves rest past it. The empty field between the
       two commas comes back as a pointer to its own NUL, and after the last field rest becomes
       null. */
    char text[] = "a,,b";
    char *rest = text;
    CHECK(strsep(&rest, ",") == text);
    CHECK_EQ(strcmp(text, "a"), 0);
    char *field = strsep(&rest, ",");
    CHECK(field == text + 2 && *field == 0);
    field = strsep(&rest, ",");
    CHECK(field == text + 3 && strcmp(field, "b") == 0);
    CHECK(rest == 0);
    CHECK(strsep(&rest, ",") == 0);

    char mixed[] = "x;y,z";
    rest = mixed;
    CHECK(strsep(&rest, ",;") == mixed);
    CHECK(strsep(&rest, ",;") == mixed + 2);
    CHECK(strsep(&rest, ",;") == mixed + 4);
    CHECK(rest == 0);

    char tokens[] = "a,,b";
    /* strtok skips runs of delimiters, so it yields no empty tokens, yet both commas are still
       overwritten. */
    CHECK(strtok(tokens, ",") == tokens);
    CHECK(strtok(0, ",") == tokens + 3);
    CHECK(strtok(0, ",") == 0);
    CHECK(memcmp(tokens, "a\0\0b", 5) == 0); /* both commas overwritten */
    CHECK(strtok_position == 0);
    CHECK(strtok(0, ",") == 0);

    char leading[] = ",,ab,";
    /* Leading delimiters are skipped and also overwritten with NULs. */
    CHECK(strtok(leading, ",") == leading + 2);
    CHECK(memcmp(leading, "\0\0ab\0", 6) == 0);
    CHECK(strtok(0, ",") == 0);

    char empty[] = "", commas[] = ",,,";
    CHECK(strtok(empty, ",") == 0);
    CHECK(strtok(commas, ",") == 0);
    CHECK(memcmp(commas, "\0\0\0", 4) == 0);

    /* A new string starts over, whatever the last one left. */
    char one[] = "p q", two[] = "r";
    /* Passing a new non-null string restarts the scan, so one's remaining " q" is abandoned. */
    CHECK(strtok(one, " ") == one);
    CHECK(strtok(two, " ") == two);
    CHECK(strtok(0, " ") == 0);
}

int main(void)
{
    lengths();
    copies();
    bounded_copies();
    compares();
    byte_searches();
    set_scans();
    splits();
    return check_done();
}

/* getopt and getopt_long: a table of argument vectors and the calls they
 * give.  Before every call optarg, optopt and *longindex are set to marks,
 * so each step also shows what the call left alone. */
#include <getopt.h>
#include <string.h>
#include <unistd.h>

#include "check.h"

static char UNTOUCHED[] = "untouched";
#define NONE ((char *)0)

struct step {
    int ret;
    int ind;         /* optind after the call */
    const char *arg; /* optarg after the call: a string, UNTOUCHED or NONE */
    int opt;         /* optopt after the call (0: not set) */
    int li;          /* getopt_long: 1 + *longindex after the call (0: not stored) */
};

struct scan {
    int line;
    int is_long;
    const char *optstring;
    const char *argv[6];
    struct step steps[5]; /* ends after the first step returning -1 */
};

static int lvl;
static const struct option table[] = {
    {"verbose", no_argument, NULL, 'v'},
    {"file", required_argument, NULL, 'f'},
    {"level", optional_argument, &lvl, 7},
    {NULL, 0, NULL, 0},
};

static const struct scan scans[] = {
    /* clusters, and arguments joined or in the next argument */
    {__LINE__, 0, "abc:", {"prog", "-ab", "-c", "file", "x"},
     {{'a', 1, UNTOUCHED}, {'b', 2, UNTOUCHED}, {'c', 4, "file"}, {-1, 4, UNTOUCHED}}},
    {__LINE__, 0, "c:", {"prog", "-cfile"}, {{'c', 2, "file"}, {-1, 2, UNTOUCHED}}},
    {__LINE__, 0, "ac:", {"prog", "-acfile"}, {{'a', 1, UNTOUCHED}, {'c', 2, "file"}, {-1, 2, UNTOUCHED}}},
    {__LINE__, 0, "ac:", {"prog", "-c", "-a"}, {{'c', 3, "-a"}, {-1, 3, UNTOUCHED}}},
    {__LINE__, 0, "c:", {"prog", "-c", "--"}, {{'c', 3, "--"}, {-1, 3, UNTOUCHED}}},
    /* a second ':' still means a required argument */
    {__LINE__, 0, "a::", {"prog", "-a", "x"}, {{'a', 3, "x"}, {-1, 3, UNTOUCHED}}},
    /* the end of the options: operands are never moved */
    {__LINE__, 0, "a", {"prog"}, {{-1, 1, UNTOUCHED}}},
    {__LINE__, 0, "a", {"prog", "x", "-a"}, {{-1, 1, UNTOUCHED}}},
    {__LINE__, 0, "a", {"prog", "-", "-a"}, {{-1, 1, UNTOUCHED}}},
    {__LINE__, 0, "a", {"prog", "--", "-a"}, {{-1, 2, UNTOUCHED}}},
    {__LINE__, 0, "a", {"prog", "-a", "x", "-a"}, {{'a', 2, UNTOUCHED}, {-1, 2, UNTOUCHED}}},
    /* errors */
    {__LINE__, 0, "a", {"prog", "-z"}, {{'?', 2, UNTOUCHED, 'z'}, {-1, 2, UNTOUCHED}}},
    {__LINE__, 0, "ab", {"prog", "-azb"},
     {{'a', 1, UNTOUCHED}, {'?', 1, UNTOUCHED, 'z'}, {'b', 2, UNTOUCHED}, {-1, 2, UNTOUCHED}}},
    {__LINE__, 0, "c:", {"prog", "-c"}, {{'?', 2, UNTOUCHED, 'c'}, {-1, 2, UNTOUCHED}}},
    {__LINE__, 0, ":c:", {"prog", "-c"}, {{':', 2, UNTOUCHED, 'c'}, {-1, 2, UNTOUCHED}}},
    {__LINE__, 0, ":c:", {"prog", "-x"}, {{'?', 2, UNTOUCHED, 'x'}}},
    {__LINE__, 0, ":a", {"prog", "-:"}, {{'?', 2, UNTOUCHED, ':'}}},
    {__LINE__, 0, "a", {"prog", "--all"}, {{'?', 1, UNTOUCHED, '-'}}},
    /* no other character is special; bytes above 0x7f are signed */
    {__LINE__, 0, "+-", {"prog", "-+-"}, {{'+', 1, UNTOUCHED}, {'-', 2, UNTOUCHED}}},
    {__LINE__, 0, "a\xff", {"prog", "-\xff"}, {{-1, 2, UNTOUCHED}}},
    {__LINE__, 0, "a", {"prog", "-\xff"}, {{'?', 2, UNTOUCHED, -1}}},

    /* long options: exact names, values after '=' or in the next argument */
    {__LINE__, 1, "", {"prog", "--verbose"}, {{'v', 2, UNTOUCHED, 0, 1}, {-1, 2, UNTOUCHED}}},
    {__LINE__, 1, "", {"prog", "--file=x"}, {{'f', 2, "x", 0, 2}}},
    {__LINE__, 1, "", {"prog", "--file=", "y"}, {{'f', 2, "", 0, 2}, {-1, 2, UNTOUCHED}}},
    {__LINE__, 1, "", {"prog", "--file", "x"}, {{'f', 3, "x", 0, 2}, {-1, 3, UNTOUCHED}}},
    {__LINE__, 1, "", {"prog", "--file", "--verbose"}, {{'f', 3, "--verbose", 0, 2}}},
    {__LINE__, 1, "", {"prog", "--file"}, {{'?', 2, NONE, 0, 2}, {-1, 2, UNTOUCHED}}},
    {__LINE__, 1, ":", {"prog", "--file"}, {{'?', 2, NONE, 0, 2}}},
    {__LINE__, 1, "", {"prog", "--verbose=1"}, {{'?', 2, UNTOUCHED, 0, 1}}},
    {__LINE__, 1, "", {"prog", "--level"}, {{0, 2, UNTOUCHED, 0, 3}}},
    {__LINE__, 1, "", {"prog", "--level=3"}, {{0, 2, "3", 0, 3}}},
    {__LINE__, 1, "", {"prog", "--level", "3"}, {{0, 2, UNTOUCHED, 0, 3}, {-1, 2, UNTOUCHED}}},
    {__LINE__, 1, "", {"prog", "--verb"}, {{'?', 2, UNTOUCHED}, {-1, 2, UNTOUCHED}}},
    {__LINE__, 1, "", {"prog", "--verbosely"}, {{'?', 2, UNTOUCHED}}},
    {__LINE__, 1, "", {"prog", "--", "--verbose"}, {{-1, 2, UNTOUCHED}}},
    {__LINE__, 1, "", {"prog", "-", "--verbose"}, {{-1, 1, UNTOUCHED}}},
    /* short and long options in one scan */
    {__LINE__, 1, "vc:", {"prog", "-v", "--file", "x", "-cy", "rest"},
     {{'v', 2, UNTOUCHED}, {'f', 4, "x", 0, 2}, {'c', 5, "y"}, {-1, 5, UNTOUCHED}}},
    {__LINE__, 1, ":c:", {"prog", "-c"}, {{':', 2, UNTOUCHED, 'c'}}},
};

static int call(const struct scan *s, int argc, char **argv, int *li)
{
    if (s->is_long)
        return getopt_long(argc, argv, s->optstring, table, li);
    return getopt(argc, argv, s->optstring);
}

static void run_scan(const struct scan *s)
{
    char *argv[7] = {0};
    int argc = 0;
    while (argc < 6 && s->argv[argc]) {
        argv[argc] = (char *)s->argv[argc];
        argc++;
    }
    optind = 0;
    for (int i = 0; i < 5; i++) {
        const struct step *want = &s->steps[i];
        int li = -5;
        optarg = UNTOUCHED;
        optopt = 0;
        lvl = 0;
        int got = call(s, argc, argv, &li);
        const int want_li = want->li ? want->li - 1 : -5;
        int ok = got == want->ret && optind == want->ind && optopt == want->opt && li == want_li;
        if (want->arg == UNTOUCHED || want->arg == NONE)
            ok = ok && optarg == want->arg;
        else
            ok = ok && optarg && strcmp(optarg, want->arg) == 0;
        if (s->is_long && got == 0)
            ok = ok && lvl == 7;
        if (!CHECK(ok)) {
            check_put("  scan at line ");
            check_put_number(s->line);
            check_put(", call ");
            check_put_number(i + 1);
            check_put(": returned ");
            check_put_number(got);
            check_put(", optind ");
            check_put_number(optind);
            check_put(", optopt ");
            check_put_number(optopt);
            check_put(", longindex ");
            check_put_number(li);
            check_put(", optarg ");
            check_put(optarg == UNTOUCHED ? "(untouched)" : optarg ? optarg : "(null)");
            check_put("\n");
        }
        if (want->ret == -1 || i == 4 || s->steps[i + 1].ind == 0)
            break;
    }
}

/* optind starts at 0; a new argv or optstring, or optind 0, starts over;
 * getopt and getopt_long keep separate scans over the same vector. */
static void restarts(void)
{
    static char *argv[] = {"prog", "-ab", "-c", NULL};
    static const char opts[] = "abc";
    static const char other[] = "abc";

    CHECK_EQ(getopt(3, argv, opts), 'a');
    CHECK_EQ(getopt(3, argv, opts), 'b');
    CHECK_EQ(optind, 2);
    CHECK_EQ(getopt(3, argv, other), 'a'); /* another optstring pointer */
    CHECK_EQ(optind, 1);

    /* getopt_long restarts for itself; getopt then goes on with its cluster. */
    CHECK_EQ(getopt_long(3, argv, other, table, NULL), 'a');
    CHECK_EQ(optind, 1);
    CHECK_EQ(getopt(3, argv, other), 'b');
    CHECK_EQ(optind, 2);
    CHECK_EQ(getopt(3, argv, other), 'c');
    CHECK_EQ(getopt(3, argv, other), -1);
    CHECK_EQ(getopt(3, argv, other), -1);
    CHECK_EQ(optind, 3);

    optind = 0;
    CHECK_EQ(getopt(3, argv, other), 'a');
    optind = 9; /* beyond argc: a restart as well */
    CHECK_EQ(getopt(3, argv, other), 'a');
    CHECK_EQ(optind, 1);

    /* With argc 0 the vector holds only its null: nothing after it is read. */
    static char *none[] = {NULL, "-a", NULL};
    optind = 0;
    CHECK_EQ(getopt(0, none, "a"), -1);
    CHECK_EQ(getopt_long(0, none, "a", table, NULL), -1);

    /* opterr is there for programs that set it; nothing is printed. */
    CHECK_EQ(opterr, 1);
    opterr = 0;
}

int main(void)
{
    CHECK_EQ(optind, 0);
    for (unsigned i = 0; i < sizeof scans / sizeof scans[0]; i++)
        run_scan(&scans[i]);
    restarts();
    return check_done();
}

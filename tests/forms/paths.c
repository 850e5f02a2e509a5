/* basename and dirname: the forms of <libgen.h>, which may cut trailing
 * slashes off in place, and the form of <string.h> under _GNU_SOURCE, which
 * never changes its argument.  This file sees <string.h>'s first and then
 * <libgen.h>'s, which replaces it; paths_order.c includes them the other
 * way round. */
#define _GNU_SOURCE
#include <string.h>

static char *gnu_basename(const char *path) { return basename(path); }

#include <libgen.h>

#include "check.h"

const char *order_basename(char *path); /* paths_order.c */

static int same(const char *a, const char *b) { return a && b && strcmp(a, b) == 0; }

static const struct {
    const char *path, *base, *dir, *gnu;
} cases[] = {
    {"/usr/lib", "lib", "/usr", "lib"},
    {"/usr/lib/", "lib", "/usr", ""},
    {"usr/lib//", "lib", "usr", ""},
    {"/usr/", "usr", "/", ""},
    {"usr", "usr", ".", "usr"},
    {"usr/", "usr", ".", ""},
    {"/", "/", "/", ""},
    {"//", "/", "/", ""},
    {"///", "/", "/", ""},
    {"//usr", "usr", "/", "usr"},
    {"a//b", "b", "a", "b"},
    {"a/b/c", "c", "a/b", "c"},
    {".", ".", ".", "."},
    {"..", "..", ".", ".."},
    {"./x", "x", ".", "x"},
    {"", ".", ".", ""},
};

int main(void)
{
    for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        char a[32], b[32], c[32], d[32];
        strcpy(a, cases[i].path);
        strcpy(b, cases[i].path);
        strcpy(c, cases[i].path);
        strcpy(d, cases[i].path);
        if (!CHECK(same(basename(a), cases[i].base)) | !CHECK(same(dirname(b), cases[i].dir)) |
            !CHECK(same(gnu_basename(c), cases[i].gnu)) |
            !CHECK(same(order_basename(d), cases[i].base))) {
            check_put("  path: \"");
            check_put(cases[i].path);
            check_put("\"\n");
        }
        /* The GNU form leaves its argument alone. */
        CHECK(strcmp(c, cases[i].path) == 0);
    }
    CHECK(same(basename(NULL), ".") && same(dirname(NULL), "."));

    /* In-place: the trailing slashes are gone from the caller's copy and
     * the result points into it. */
    char path[] = "/var/log//";
    char *base = basename(path);
    CHECK(base == path + 5 && strcmp(path, "/var/log") == 0);
    char path2[] = "/var/log/x";
    CHECK(dirname(path2) == path2 && strcmp(path2, "/var/log") == 0);
    /* A path that needs no change is only read (a literal may be passed). */
    CHECK(same(basename((char *)"plain/name"), "name"));
    return check_done();
}

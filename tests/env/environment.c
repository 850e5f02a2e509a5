/* The environment: lookups, changes, the EINVAL rules, copies, and how the
 * library's own array grows while arrays it does not own stay untouched. */
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "check.h"

/* Internal state, from the full link map. */
extern char **owned_environ;
extern size_t owned_environ_slots;
extern char *const empty_environ[1];

static int count_entries(void)
{
    int n = 0;
    while (environ[n])
        n++;
    return n;
}

#define CHECK_VALUE(name, want)                                                                    \
    do {                                                                                           \
        const char *v_ = getenv(name);                                                             \
        if (CHECK(v_ != NULL))                                                                     \
            CHECK(strcmp(v_, want) == 0);                                                          \
    } while (0)

static void lookups_and_changes(void)
{
    static char *start[] = {"HOMEDIR=/x", "PATH=/bin", "PATHEXT=.sh", "=lead", "OPTS=1", NULL};
    environ = start;

    CHECK(getenv("HOME") == NULL); /* only a prefix of HOMEDIR */
    CHECK(getenv("PAT") == NULL);
    CHECK_VALUE("HOMEDIR", "/x");
    CHECK_VALUE("", "lead");
    CHECK(getenv("lead") == NULL);

    CHECK_EQ(setenv("PATH", "/new", 0), 0); /* overwrite 0 keeps the old value */
    CHECK_VALUE("PATH", "/bin");
    CHECK(environ == start); /* nothing added, nothing moved */
    CHECK_EQ(setenv("PATH", "/new", 1), 0);
    CHECK_VALUE("PATH", "/new");
    CHECK_VALUE("PATHEXT", ".sh");

    CHECK_EQ(putenv("PATH=/x"), 0);
    CHECK_VALUE("PATH", "/x");
    CHECK_VALUE("PATHEXT", ".sh");
    CHECK_EQ(putenv("OPTS=a=b"), 0); /* the name ends at the first '=' */
    CHECK_VALUE("OPTS", "a=b");

    /* putenv keeps a copy: the caller's buffer may change or go. */
    char buf[] = "BUF=one";
    CHECK_EQ(putenv(buf), 0);
    strcpy(buf, "BUF=two");
    CHECK_VALUE("BUF", "one");
    CHECK(getenv("BUF") < buf || getenv("BUF") >= buf + sizeof buf);

    CHECK_EQ(setenv("EMPTY", "", 1), 0);
    CHECK_VALUE("EMPTY", "");
    CHECK_EQ(unsetenv("EMPTY"), 0);
    CHECK(getenv("EMPTY") == NULL);
    CHECK_EQ(unsetenv("NEVER_SET"), 0);
    CHECK_VALUE("PATH", "/x");
}

static void invalid_names(void)
{
    static const char *const bad[] = {"A=B", "", "=", NULL};
    for (int i = 0; i < 4; i++) {
        errno = 0;
        CHECK_EQ(setenv(bad[i], "1", 1), -1);
        CHECK_EQ(errno, EINVAL);
        errno = 0;
        CHECK_EQ(unsetenv(bad[i]), -1);
        CHECK_EQ(errno, EINVAL);
    }
    errno = 0;
    CHECK_EQ(putenv("ABC"), -1);
    CHECK_EQ(errno, EINVAL);
    errno = 0;
    CHECK_EQ(putenv(NULL), -1);
    CHECK_EQ(errno, EINVAL);
    CHECK(getenv("A") == NULL);

    /* A string that begins with '=' is an entry with an empty name. */
    CHECK_EQ(putenv("=empty-name"), 0);
    CHECK_VALUE("", "empty-name");
}

/* Every entry of a name goes, not only the first: a second one would stay
 * visible to getenv and to children. */
static void unset_duplicates(void)
{
    static char *start[] = {"DUP=1", "KEEP=k", "DUP=2", "DUPX=3", "DUP=4", NULL, "SENTINEL"};
    environ = start;
    CHECK_EQ(unsetenv("DUP"), 0);
    CHECK(getenv("DUP") == NULL);
    CHECK_VALUE("KEEP", "k");
    CHECK_VALUE("DUPX", "3");
    CHECK_EQ(count_entries(), 2);
    CHECK(strcmp(start[6], "SENTINEL") == 0);

    /* An array in read-only memory is not written while the name is absent. */
    static char *const read_only[] = {"A=1", NULL};
    environ = (char **)read_only;
    CHECK_EQ(unsetenv("B"), 0);
    CHECK_EQ(setenv("A", "2", 0), 0);
    CHECK_VALUE("A", "1");
}

static void clearing(void)
{
    CHECK_EQ(setenv("BEFORE", "1", 1), 0);
    CHECK_EQ(clearenv(), 0);
    CHECK(environ == (char **)empty_environ);
    CHECK(environ[0] == NULL);
    CHECK(getenv("BEFORE") == NULL);
    CHECK(getenv("") == NULL);
    CHECK_EQ(unsetenv("BEFORE"), 0);
    CHECK_EQ(setenv("ONLY", "1", 0), 0);
    CHECK_EQ(count_entries(), 1);
    CHECK_VALUE("ONLY", "1");
    CHECK(environ != (char **)empty_environ);

    /* No environment at all counts as an empty one. */
    environ = NULL;
    CHECK(getenv("ONLY") == NULL);
    CHECK_EQ(unsetenv("ONLY"), 0);
    CHECK_EQ(setenv("FIRST", "1", 1), 0);
    CHECK_EQ(count_entries(), 1);
    CHECK_VALUE("FIRST", "1");
}

/* From an array of 10 entries, 40 additions: the first makes a heap array of
 * 11 + 32 slots, the 33rd finds it full and doubles it.  The array given at
 * the start is never written past its terminator. */
static void growth(void)
{
    static char *start[] = {"E0=0", "E1=1", "E2=2", "E3=3", "E4=4", "E5=5", "E6=6",
                            "E7=7", "E8=8", "E9=9", NULL, "SENTINEL"};
    static char names[40][8];
    environ = start;
    char **first = NULL;
    for (int i = 0; i < 40; i++) {
        names[i][0] = 'N';
        names[i][1] = (char)('0' + i / 10);
        names[i][2] = (char)('0' + i % 10);
        CHECK_EQ(setenv(names[i], names[i], 1), 0);
        if (i == 0) {
            first = environ;
            CHECK(environ != start);
            CHECK(owned_environ == environ);
            CHECK_EQ(owned_environ_slots, 43);
        }
        if (i == 31) {
            CHECK(environ == first); /* appended in place while there was room */
            CHECK_EQ(owned_environ_slots, 43);
        }
        if (i == 32)
            CHECK_EQ(owned_environ_slots, 86);
    }
    CHECK(owned_environ == environ);
    CHECK_EQ(count_entries(), 50);
    CHECK_VALUE("E0", "0");
    CHECK_VALUE("E9", "9");
    CHECK_VALUE("N00", "N00");
    CHECK_VALUE("N39", "N39");
    CHECK(start[10] == NULL);
    CHECK(strcmp(start[11], "SENTINEL") == 0);

    /* A program's own array replaces ours: the next addition copies the
     * program's array and leaves it as it was. */
    static char *mine[] = {"M=1", NULL, "SENTINEL"};
    environ = mine;
    CHECK_EQ(setenv("M2", "2", 1), 0);
    CHECK(environ != mine && environ == owned_environ);
    CHECK_EQ(owned_environ_slots, 2 + 32);
    CHECK(mine[1] == NULL);
    CHECK(strcmp(mine[2], "SENTINEL") == 0);
    CHECK_VALUE("M", "1");
    CHECK_VALUE("M2", "2");
    CHECK(getenv("N00") == NULL);
}

int main(void)
{
    lookups_and_changes();
    invalid_names();
    unset_duplicates();
    clearing();
    growth();
    return check_done();
}

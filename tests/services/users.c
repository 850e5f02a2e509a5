/* The user and group databases.  The library reads /etc/passwd and
 * /etc/group by those names, so each case runs chrooted into a directory of
 * its own (the tests run as root): one without the files, where root's
 * built-in records stand in; one with fixture files, malformed and long
 * lines among them; one where /etc/passwd cannot be read. */
#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "check.h"

/* Good lines are mixed with broken ones: a blank line, all colons, a leading '#', uid "12a", six
   fields, eight fields, an empty name, uid 2^32 (one past 32 bits) and an empty gid. The name dup
   appears twice with different uids, and maxid holds the largest 32-bit uid. */
static const char passwd_fixture[] =
    "root:x:0:0:Super User:/root:/bin/bash\n"
    "daemon:*:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n"
    "\n"
    ":::::::\n"
    "# comment:x:8:8:a comment:/:/bin/sh\n"
    "bad-uid:x:12a:1::/:/bin/sh\n"
    "short:x:5:5:/:/bin/sh\n"
    "long:x:6:6:a:b:c:d\n"
    ":x:7:7::/:/bin/sh\n"
    "huge:x:4294967296:1::/:/bin/sh\n"
    "nogid:x:9::x:/:/bin/sh\n"
    "nobody:x:65534:65534:nobody:/nonexistent:/usr/sbin/nologin\n"
    "dup:x:1000:1000:first:/home/dup:/bin/sh\n"
    "dup:x:1001:1001:second:/home/dup2:/bin/sh\n"
    "empty::2000:2000:::\n"
    "maxid:x:4294967295:0::/:/bin/sh\n";
/* Then a line with a 10,000-byte gecos field, then a last line without a
 * newline. */
static const char passwd_last[] = "last:x:42:42:no newline:/:/bin/sh";

/* The users line has empty members and a trailing comma. The again line reuses wheel's gid 10,
   badgid has a non-numeric gid, and nomembers lacks its fourth field. */
static const char group_fixture[] =
    "root:x:0:\n"
    "daemon:x:1:alice,bob\n"
    "wheel:x:10:alice\n"
    "users:x:100:bob,,alice,\n"
    "staff:x:50:bob\n"
    "again:x:10:alice\n"
    "badgid:x:x1:alice\n"
    "nomembers:x:60\n";
/* Then a group of 1,000 members, m0 to m999. */

static int saved_root, saved_cwd;
/* Holds the relative name users-<pid>, so the real cwd is needed to reach it. */
static char base[64];

static void write_file(const char *path, const char *text, size_t n)
{
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    CHECK(fd >= 0 && write(fd, text, n) == (ssize_t)n);
    close(fd);
}

/* Parents come before children because mkdir makes one level. /broken/etc/passwd is made a
   directory so that reading it fails. */
static void make_fixtures(void)
{
    char path[128];
    snprintf(base, sizeof base, "users-%d", (int)getpid());
    static const char *const dirs[] = {"", "/none", "/files", "/files/etc", "/broken", "/broken/etc",
                                       "/broken/etc/passwd"};
    for (unsigned i = 0; i < sizeof dirs / sizeof dirs[0]; i++) {
        snprintf(path, sizeof path, "%s%s", base, dirs[i]);
        CHECK_EQ(mkdir(path, 0755), 0);
    }

    size_t gecos = 10000, n = 0;
    /* The 100 covers the longname prefix (21 bytes) and suffix (17). The terminating NUL is never
       written to the file, so the last line has no newline. */
    char *text = malloc(sizeof passwd_fixture + gecos + 100 + sizeof passwd_last);
    /* Copies without the NUL so the next sprintf continues the text. */
    memcpy(text, passwd_fixture, sizeof passwd_fixture - 1);
    n = sizeof passwd_fixture - 1;
    n += (size_t)sprintf(text + n, "longname:x:3000:3000:");
    memset(text + n, 'g', gecos);
    n += gecos;
    n += (size_t)sprintf(text + n, ":/home/l:/bin/sh\n%s", passwd_last);
    snprintf(path, sizeof path, "%s/files/etc/passwd", base);
    write_file(path, text, n);
    free(text);

    /* The big line needs about 3,900 bytes: 10 for the prefix, 3,890 for the members and commas,
       and 1 for the newline. */
    text = malloc(sizeof group_fixture + 8000);
    memcpy(text, group_fixture, sizeof group_fixture - 1);
    n = sizeof group_fixture - 1;
    n += (size_t)sprintf(text + n, "big:x:200:");
    for (int i = 0; i < 1000; i++)
        n += (size_t)sprintf(text + n, i ? ",m%d" : "m%d", i);
    text[n++] = '\n';
    snprintf(path, sizeof path, "%s/files/etc/group", base);
    write_file(path, text, n);
    free(text);
}

static void remove_fixtures(void)
{
    /* Files go first, then directories deepest first, because rmdir needs them empty. Failures are
       ignored. */
    static const char *const paths[] = {"/files/etc/passwd", "/files/etc/group"};
    static const char *const dirs[] = {"/broken/etc/passwd", "/broken/etc", "/broken", "/files/etc",
                                       "/files", "/none", ""};
    char path[128];
    for (unsigned i = 0; i < 2; i++) {
        snprintf(path, sizeof path, "%s%s", base, paths[i]);
        unlink(path);
    }
    for (unsigned i = 0; i < sizeof dirs / sizeof dirs[0]; i++) {
        snprintf(path, sizeof path, "%s%s", base, dirs[i]);
        rmdir(path);
    }
}

/* Chroots into base/dir, which is resolved against the current directory, and then moves into the
   new root. The && stops at the first failed step, and a 0 result makes the caller skip its case. */
static int enter(const char *dir)
{
    char path[128];
    snprintf(path, sizeof path, "%s/%s", base, dir);
    return CHECK_EQ(chroot(path), 0) && CHECK_EQ(chdir("/"), 0);
}

/* Back out of the chroot through the descriptor of the real root. */
static void leave(void)
{
    /* The order matters. The descriptor still names the real root, so chroot(".") restores it, and
       returning to the saved cwd lets the relative base resolve for the next enter. */
    CHECK_EQ(fchdir(saved_root), 0);
    CHECK_EQ(chroot("."), 0);
    CHECK_EQ(fchdir(saved_cwd), 0);
}

/* The lists match only if they have the same length. Once want ends, list must end too, so
   {"a","b",NULL} fails against {"a",NULL}. A null list fails. */
static int same_list(char **list, const char *const *want)
{
    if (!list)
        return 0;
    for (; *want; list++, want++)
        if (!*list || strcmp(*list, *want) != 0)
            return 0;
    return *list == NULL;
}

/* A miss is null and leaves errno as it was; so is the _r forms' 0 with a
 * null result. */
static void check_misses(const char *const *names, const unsigned *ids, unsigned n)
{
    struct passwd pw, *pr;
    struct group gr, *gres;
    char buf[256];
    for (unsigned i = 0; i < n; i++) {
        /* A marker value; each call below must leave it in errno. */
        errno = 4321;
        CHECK(getpwnam(names[i]) == NULL && errno == 4321);
        CHECK(getgrnam(names[i]) == NULL && errno == 4321);
        CHECK(getpwuid(ids[i]) == NULL && errno == 4321);
        CHECK(getgrgid(ids[i]) == NULL && errno == 4321);
        /* The result is preset to non-null, so only a written NULL passes the check. */
        pr = &pw;
        CHECK(getpwnam_r(names[i], &pw, buf, sizeof buf, &pr) == 0 && pr == NULL && errno == 4321);
        gres = &gr;
        CHECK(getgrgid_r(ids[i], &gr, buf, sizeof buf, &gres) == 0 && gres == NULL && errno == 4321);
    }
}

static void builtin_root(void)
{
    if (!enter("none"))
        return;
    errno = 4321;
    struct passwd *pw = getpwnam("root");
    if (CHECK(pw != NULL)) {
        CHECK_STR(pw->pw_name, "root");
        CHECK_STR(pw->pw_passwd, "");
        CHECK_EQ(pw->pw_uid, 0);
        CHECK_EQ(pw->pw_gid, 0);
        CHECK_STR(pw->pw_gecos, "root");
        CHECK_STR(pw->pw_dir, "/");
        CHECK_STR(pw->pw_shell, "/bin/sh");
    }
    /* Comparing pointers shows the by-name and by-id lookups return one shared record. */
    CHECK(getpwuid(0) == pw && strcmp(pw->pw_name, "root") == 0);
    struct group *gr = getgrnam("root");
    static const char *const none[] = {NULL};
    if (CHECK(gr != NULL)) {
        CHECK_STR(gr->gr_name, "root");
        CHECK_STR(gr->gr_passwd, "");
        CHECK_EQ(gr->gr_gid, 0);
        CHECK(same_list(gr->gr_mem, none)); /* an empty list, not null */
    }
    CHECK(getgrgid(0) == gr && gr->gr_gid == 0);
    CHECK_EQ(errno, 4321); /* the missing files leave no trace */

    struct passwd pwr, *result;
    char buf[64];
    CHECK(getpwuid_r(0, &pwr, buf, sizeof buf, &result) == 0 && result == &pwr);
    /* The strings are copied into the caller's buffer. */
    CHECK(strcmp(pwr.pw_shell, "/bin/sh") == 0 && pwr.pw_shell >= buf && pwr.pw_shell < buf + sizeof buf);
    /* Root's strings need 5+1+5+2+8 = 21 bytes, which is more than 10. */
    CHECK(getpwuid_r(0, &pwr, buf, 10, &result) == ERANGE && result == NULL);

    /* The walks see root alone. */
    setpwent();
    CHECK((pw = getpwent()) != NULL && pw->pw_uid == 0);
    CHECK(getpwent() == NULL && errno == 4321);
    endpwent();
    CHECK((gr = getgrent()) != NULL && same_list(gr->gr_mem, none));
    CHECK(getgrent() == NULL);
    endgrent();

    static const char *const names[] = {"Root", "root ", "", "roo", "rootx"};
    /* Ids near root's and at both ends of the 32-bit range. */
    static const unsigned ids[] = {1, 100, 65534, 0x80000000u, 0xffffffffu};
    check_misses(names, ids, 5);

    gid_t groups[4];
    int n = 4;
    /* Root belongs to no group's member list, so only the given group 7 comes back. */
    CHECK(getgrouplist("root", 7, groups, &n) == 1 && n == 1 && groups[0] == 7);
    leave();
}

static void from_files(void)
{
    if (!enter("files"))
        return;
    /* The file is the only source, root included. */
    struct passwd *pw = getpwnam("root");
    CHECK(pw && strcmp(pw->pw_shell, "/bin/bash") == 0 && strcmp(pw->pw_gecos, "Super User") == 0);
    pw = getpwuid(65534);
    CHECK(pw && strcmp(pw->pw_name, "nobody") == 0 && pw->pw_gid == 65534 &&
          strcmp(pw->pw_dir, "/nonexistent") == 0);
    pw = getpwnam("daemon");
    CHECK(pw && pw->pw_uid == 1 && strcmp(pw->pw_passwd, "*") == 0 &&
          strcmp(pw->pw_shell, "/usr/sbin/nologin") == 0);
    /* The first line of a name wins; a number finds its own line. */
    pw = getpwnam("dup");
    CHECK(pw && pw->pw_uid == 1000 && strcmp(pw->pw_gecos, "first") == 0);
    pw = getpwuid(1001);
    CHECK(pw && strcmp(pw->pw_gecos, "second") == 0);
    pw = getpwnam("empty");
    CHECK(pw && !*pw->pw_passwd && !*pw->pw_gecos && !*pw->pw_dir && !*pw->pw_shell);
    pw = getpwuid(0xffffffffu);
    CHECK(pw && strcmp(pw->pw_name, "maxid") == 0);
    pw = getpwnam("last");
    CHECK(pw && pw->pw_uid == 42 && strcmp(pw->pw_shell, "/bin/sh") == 0);
    pw = getpwnam("longname");
    CHECK(pw && strlen(pw->pw_gecos) == 10000 && strcmp(pw->pw_shell, "/bin/sh") == 0);

    /* Malformed lines are skipped, by name and by number. */
    static const char *const names[] = {"bad-uid", "short", "long", "huge", "nogid", "# comment", "Root"};
    static const unsigned ids[] = {12, 5, 6, 7, 9, 8, 3};
    check_misses(names, ids, 7);

    /* The _r forms: exactly the room the strings need, or ERANGE. */
    struct passwd pwr, *result;
    char buf[64];
    /* The five strings with their NULs total 7+2+7+10+18 = 44 bytes. One byte less fails, so no
       extra room is asked for. */
    size_t need = sizeof "daemon" + sizeof "*" + sizeof "daemon" + sizeof "/usr/sbin" + sizeof "/usr/sbin/nologin";
    CHECK(getpwnam_r("daemon", &pwr, buf, need - 1, &result) == ERANGE && result == NULL);
    CHECK(getpwnam_r("daemon", &pwr, buf, need, &result) == 0 && result == &pwr);
    CHECK(pwr.pw_uid == 1 && strcmp(pwr.pw_dir, "/usr/sbin") == 0);
    char *big = malloc(20000);
    CHECK(getpwnam_r("longname", &pwr, buf, sizeof buf, &result) == ERANGE && result == NULL);
    CHECK(getpwnam_r("longname", &pwr, big, 20000, &result) == 0 && strlen(pwr.pw_gecos) == 10000);

    /* Groups: member lists, empty ones, empty members left out, long lines. */
    static const char *const daemon_members[] = {"alice", "bob", NULL};
    static const char *const users_members[] = {"bob", "alice", NULL};
    static const char *const no_members[] = {NULL};
    struct group *gr = getgrnam("daemon");
    CHECK(gr && gr->gr_gid == 1 && same_list(gr->gr_mem, daemon_members));
    gr = getgrgid(100);
    CHECK(gr && strcmp(gr->gr_name, "users") == 0 && same_list(gr->gr_mem, users_members));
    gr = getgrgid(0);
    CHECK(gr && strcmp(gr->gr_passwd, "x") == 0 && same_list(gr->gr_mem, no_members));
    gr = getgrgid(10);
    CHECK(gr && strcmp(gr->gr_name, "wheel") == 0);
    CHECK(getgrnam("badgid") == NULL && getgrnam("nomembers") == NULL);
    gr = getgrnam("big");
    CHECK(gr && gr->gr_mem[0] && strcmp(gr->gr_mem[0], "m0") == 0 && strcmp(gr->gr_mem[999], "m999") == 0 &&
          gr->gr_mem[1000] == NULL);
    struct group grr, *gresult;
    CHECK(getgrnam_r("big", &grr, buf, sizeof buf, &gresult) == ERANGE && gresult == NULL);
    /* The odd start tests alignment. The next line checks that the member pointer array was
       aligned to 4 bytes within the buffer anyway. */
    CHECK(getgrnam_r("big", &grr, big + 1, 19999, &gresult) == 0 && gresult == &grr);
    CHECK(((unsigned long)grr.gr_mem & 3) == 0 && strcmp(grr.gr_mem[500], "m500") == 0);
    /* Three member pointers and the strings of daemon fit in 64 bytes. */
    CHECK(getgrgid_r(1, &grr, buf, sizeof buf, &gresult) == 0 && same_list(grr.gr_mem, daemon_members));
    free(big);

    /* The walks: every well-formed line in order, again after setpwent. */
    static const char *const users[] = {"root", "daemon", "nobody", "dup", "dup", "empty", "maxid",
                                        "longname", "last"};
    /* The second round runs after setpwent has rewound the walk. The n < 9 guard keeps extra
       entries from reading past users while still counting them. */
    for (int round = 0; round < 2; round++) {
        unsigned n = 0;
        int in_order = 1;
        while ((pw = getpwent()) != NULL) {
            if (n < 9)
                in_order &= strcmp(pw->pw_name, users[n]) == 0;
            n++;
        }
        CHECK(in_order && n == 9);
        setpwent();
    }
    endpwent();
    unsigned n = 0;
    while ((gr = getgrent()) != NULL)
        n++;
    /* The groups are root, daemon, wheel, users, staff, again and big. badgid and nomembers are
       skipped. */
    CHECK_EQ(n, 7);
    endgrent();

    /* Group lists: the given group first, each group once. */
    gid_t groups[8];
    int count = 8;
    /* alice is in daemon (1), wheel (10), users (100) and again (10). The repeated 10 is kept
       once, which gives 500,1,10,100. */
    CHECK_EQ(getgrouplist("alice", 500, groups, &count), 4);
    CHECK(count == 4 && groups[0] == 500 && groups[1] == 1 && groups[2] == 10 && groups[3] == 100);
    count = 2;
    /* The full list would be 10,1,100: the given 10 already covers wheel and again. With room for
       2 the call returns -1, count reports the 3 needed, and the first two entries are filled. */
    CHECK_EQ(getgrouplist("alice", 10, groups, &count), -1);
    CHECK(count == 3 && groups[0] == 10 && groups[1] == 1);
    count = 1;
    /* m999 is only in big, so 7 and 200 need 2 slots where there is room for 1. */
    CHECK(getgrouplist("m999", 7, groups, &count) == -1 && count == 2);
    count = 8;
    CHECK(getgrouplist("nobody", 65534, groups, &count) == 1 && groups[0] == 65534);

    /* bob is in daemon (1), users (100) and staff (50). Changing the process's groups needs root. */
    CHECK_EQ(initgroups("bob", 100), 0);
    gid_t now[8];
    CHECK_EQ(getgroups(8, now), 3);
    int seen = 0; /* the kernel keeps them in an order of its own */
    for (int i = 0; i < 3; i++)
        seen |= (now[i] == 100) | (now[i] == 1) << 1 | (now[i] == 50) << 2;
    CHECK_EQ(seen, 7);
    /* Clears the supplementary groups that initgroups set. */
    CHECK_EQ(setgroups(0, NULL), 0);
    leave();
}

/* A file that exists but cannot be read is an error, not a miss. */
static void unreadable(void)
{
    if (!enter("broken"))
        return;
    errno = 0;
    /* Differs from the none case: a missing file falls back to the built-in root, while a file
       that cannot be read is an error. */
    CHECK(getpwnam("root") == NULL && errno == EISDIR);
    struct passwd pw, *result = &pw;
    char buf[64];
    CHECK(getpwuid_r(0, &pw, buf, sizeof buf, &result) == EISDIR && result == NULL);
    errno = 0;
    CHECK(getpwent() == NULL && errno == EISDIR);
    endpwent();
    leave();
}

int main(void)
{
    /* Opened before any chroot, since leave needs both descriptors to escape and to find base
       again. */
    saved_root = open("/", O_RDONLY | O_DIRECTORY);
    saved_cwd = open(".", O_RDONLY | O_DIRECTORY);
    make_fixtures();
    builtin_root();
    from_files();
    unreadable();
    remove_fixtures();
    return check_done();
}

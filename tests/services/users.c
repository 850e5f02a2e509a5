/* The user and group databases: root and nothing else. */
#include <errno.h>
#include <grp.h>
#include <pwd.h>

#include "text_check.h"

int main(void)
{
    struct passwd *pw = getpwnam("root");
    if (CHECK(pw != NULL)) {
        CHECK_TEXT(pw->pw_name, "root");
        CHECK_TEXT(pw->pw_passwd, "");
        CHECK_EQ(pw->pw_uid, 0);
        CHECK_EQ(pw->pw_gid, 0);
        CHECK_TEXT(pw->pw_gecos, "root");
        CHECK_TEXT(pw->pw_dir, "/");
        CHECK_TEXT(pw->pw_shell, "/bin/sh");
    }
    CHECK(getpwuid(0) == pw);

    struct group *gr = getgrnam("root");
    if (CHECK(gr != NULL)) {
        CHECK_TEXT(gr->gr_name, "root");
        CHECK_TEXT(gr->gr_passwd, "");
        CHECK_EQ(gr->gr_gid, 0);
        CHECK(gr->gr_mem == NULL);
    }
    CHECK(getgrgid(0) == gr);

    /* Exact, case-sensitive names, and numbers other than 0; every miss is
     * ENOENT. */
    static const char *const names[] = { "Root", "root ", "", "roo", "rootx" };
    static const unsigned numbers[] = { 1, 100, 65534, 0x80000000u, 0xffffffffu };
    for (unsigned i = 0; i < sizeof names / sizeof names[0]; i++) {
        errno = 0;
        CHECK(getpwnam(names[i]) == NULL && errno == ENOENT);
        errno = 0;
        CHECK(getgrnam(names[i]) == NULL && errno == ENOENT);
        errno = 0;
        CHECK(getpwuid(numbers[i]) == NULL && errno == ENOENT);
        errno = 0;
        CHECK(getgrgid(numbers[i]) == NULL && errno == ENOENT);
    }
    return check_done();
}

/* sysconf and pathconf: every name known, each answer what the kernel says
 * or the fixed limit it enforces, and the POSIX rules for unknown names and
 * for limits without a fixed value. */
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysinfo.h>
#include <time.h>
#include <unistd.h>

#include "check.h"

/* Each name sysconf knows: the header's limit where there is one (the answer
 * must be it), else 0; and the least POSIX allows (-1 when the answer may be
 * "no fixed limit"). */
static const struct {
    int name;
    long fixed, least;
    const char *what;
} names[] = {
    {_SC_ARG_MAX, 0, _POSIX_ARG_MAX, "_SC_ARG_MAX"},
    {_SC_CHILD_MAX, 0, -1, "_SC_CHILD_MAX"},
    {_SC_CLK_TCK, 0, 1, "_SC_CLK_TCK"},
    {_SC_NGROUPS_MAX, NGROUPS_MAX, _POSIX_NGROUPS_MAX, "_SC_NGROUPS_MAX"},
    {_SC_OPEN_MAX, 0, -1, "_SC_OPEN_MAX"},
    {_SC_STREAM_MAX, 0, -1, "_SC_STREAM_MAX"},
    {_SC_TZNAME_MAX, 0, _POSIX_TZNAME_MAX, "_SC_TZNAME_MAX"},
    {_SC_VERSION, _POSIX_VERSION, 200809L, "_SC_VERSION"},
    {_SC_PAGESIZE, 0, 1, "_SC_PAGESIZE"},
    {_SC_RTSIG_MAX, RTSIG_MAX, _POSIX_RTSIG_MAX, "_SC_RTSIG_MAX"},
    {_SC_SIGQUEUE_MAX, 0, -1, "_SC_SIGQUEUE_MAX"},
    {_SC_LINE_MAX, LINE_MAX, _POSIX2_LINE_MAX, "_SC_LINE_MAX"},
    {_SC_IOV_MAX, IOV_MAX, _XOPEN_IOV_MAX, "_SC_IOV_MAX"},
    {_SC_GETGR_R_SIZE_MAX, 0, 1, "_SC_GETGR_R_SIZE_MAX"},
    {_SC_GETPW_R_SIZE_MAX, 0, 1, "_SC_GETPW_R_SIZE_MAX"},
    {_SC_LOGIN_NAME_MAX, LOGIN_NAME_MAX, _POSIX_LOGIN_NAME_MAX, "_SC_LOGIN_NAME_MAX"},
    {_SC_TTY_NAME_MAX, TTY_NAME_MAX, _POSIX_TTY_NAME_MAX, "_SC_TTY_NAME_MAX"},
    {_SC_NPROCESSORS_CONF, 0, 1, "_SC_NPROCESSORS_CONF"},
    {_SC_NPROCESSORS_ONLN, 0, 1, "_SC_NPROCESSORS_ONLN"},
    {_SC_PHYS_PAGES, 0, 1, "_SC_PHYS_PAGES"},
    {_SC_AVPHYS_PAGES, 0, 1, "_SC_AVPHYS_PAGES"},
    {_SC_MONOTONIC_CLOCK, _POSIX_VERSION, 200809L, "_SC_MONOTONIC_CLOCK"},
    {_SC_SYMLOOP_MAX, SYMLOOP_MAX, _POSIX_SYMLOOP_MAX, "_SC_SYMLOOP_MAX"},
    {_SC_HOST_NAME_MAX, HOST_NAME_MAX, 1, "_SC_HOST_NAME_MAX"},
};

static long soft_limit(int resource)
{
    struct rlimit limit;
    getrlimit(resource, &limit);
    return limit.rlim_cur == RLIM_INFINITY ? -1 : (long)limit.rlim_cur;
}

/* Lowers a soft limit for a moment: sysconf follows it. */
static void follows_limit(int name, int resource)
{
    struct rlimit limit, lower;
    CHECK_EQ(sysconf(name), soft_limit(resource));
    getrlimit(resource, &limit);
    lower = limit;
    lower.rlim_cur = 77;
    CHECK(setrlimit(resource, &lower) == 0 && sysconf(name) == 77);
    setrlimit(resource, &limit);
}

static char scratch[64];

static void at(char *path, size_t size, const char *name)
{
    snprintf(path, size, "%s/%s", scratch, name);
}

/* The kernel follows SYMLOOP_MAX links in a path and no more: a chain of
 * that many reaches the file, one more is ELOOP. */
static void symlink_chain(void)
{
    char path[128], target[128];
    at(path, sizeof path, "file");
    close(open(path, O_WRONLY | O_CREAT, 0600));
    strcpy(target, "file");
    for (int i = 1; i <= SYMLOOP_MAX + 1; i++) {
        snprintf(path, sizeof path, "%s/link%d", scratch, i);
        CHECK_EQ(symlink(target, path), 0);
        snprintf(target, sizeof target, "link%d", i);
    }
    snprintf(path, sizeof path, "%s/link%d", scratch, SYMLOOP_MAX);
    int fd = open(path, O_RDONLY);
    CHECK(fd >= 0);
    close(fd);
    snprintf(path, sizeof path, "%s/link%d", scratch, SYMLOOP_MAX + 1);
    errno = 0;
    CHECK(open(path, O_RDONLY) == -1 && errno == ELOOP);
    for (int i = 1; i <= SYMLOOP_MAX + 1; i++) {
        snprintf(path, sizeof path, "%s/link%d", scratch, i);
        unlink(path);
    }
    at(path, sizeof path, "file");
    unlink(path);
}

static void system_limits(void)
{
    for (unsigned i = 0; i < sizeof names / sizeof names[0]; i++) {
        errno = EDOM;
        long got = sysconf(names[i].name);
        int ok = errno == EDOM && (names[i].fixed ? got == names[i].fixed
                                                  : got >= names[i].least || (got == -1 && names[i].least == -1));
        if (!check_report(ok, names[i].what, __FILE__, __LINE__)) {
            check_put("  got ");
            check_put_number(got);
            check_put("\n");
        }
    }
    /* Unknown names. */
    static const int unknown[] = {-1, 7, 1000, 0x7fffffff};
    for (unsigned i = 0; i < sizeof unknown / sizeof unknown[0]; i++) {
        errno = 0;
        CHECK(sysconf(unknown[i]) == -1 && errno == EINVAL);
    }

    /* The resource limits, as they are now. */
    follows_limit(_SC_CHILD_MAX, RLIMIT_NPROC);
    follows_limit(_SC_SIGQUEUE_MAX, RLIMIT_SIGPENDING);
    follows_limit(_SC_STREAM_MAX, RLIMIT_NOFILE);
    CHECK_EQ(sysconf(_SC_STREAM_MAX), sysconf(_SC_OPEN_MAX));

    /* Memory as sysinfo counts it, in pages. */
    struct sysinfo info;
    CHECK_EQ(sysinfo(&info), 0);
    CHECK_EQ(sysconf(_SC_PHYS_PAGES), (long long)info.totalram * info.mem_unit / getpagesize());
    CHECK(sysconf(_SC_AVPHYS_PAGES) <= sysconf(_SC_PHYS_PAGES));
    CHECK(sysconf(_SC_NPROCESSORS_CONF) >= sysconf(_SC_NPROCESSORS_ONLN));
    symlink_chain();

    /* TZ takes a zone name of _SC_TZNAME_MAX letters, not one more. */
    long zone_max = sysconf(_SC_TZNAME_MAX);
    char tz[64];
    if (CHECK(zone_max > 0 && zone_max < 60)) {
        memset(tz, 'Z', zone_max);
        strcpy(tz + zone_max, "-1");
        CHECK(setenv("TZ", tz, 1) == 0);
        tzset();
        CHECK_EQ(strlen(tzname[0]), zone_max);
        memset(tz, 'Z', zone_max + 1);
        strcpy(tz + zone_max + 1, "-1");
        CHECK(setenv("TZ", tz, 1) == 0);
        tzset();
        CHECK(strlen(tzname[0]) != (size_t)zone_max + 1);
        unsetenv("TZ");
    }
}

static void file_limits(void)
{
    char path[128 + NAME_MAX + 2];
    struct statfs fs;
    CHECK_EQ(statfs(scratch, &fs), 0);

    /* The longest name: one of that length can be made, a longer one not. */
    long longest = pathconf(scratch, _PC_NAME_MAX);
    CHECK_EQ(longest, fs.f_namelen);
    if (CHECK(longest > 0 && longest <= NAME_MAX)) {
        int n = snprintf(path, sizeof path, "%s/", scratch);
        memset(path + n, 'n', longest);
        path[n + longest] = 0;
        int fd = open(path, O_WRONLY | O_CREAT, 0600);
        CHECK(fd >= 0);
        close(fd);
        CHECK_EQ(unlink(path), 0);
        path[n + longest] = 'n';
        path[n + longest + 1] = 0;
        errno = 0;
        CHECK(open(path, O_WRONLY | O_CREAT, 0600) == -1 && errno == ENAMETOOLONG);
    }
    CHECK_EQ(pathconf(scratch, _PC_REC_XFER_ALIGN), fs.f_bsize);
    CHECK(pathconf(scratch, _PC_LINK_MAX) >= _POSIX_LINK_MAX);
    CHECK_EQ(pathconf(scratch, _PC_PATH_MAX), PATH_MAX);

    /* fpathconf: the same, through a descriptor; a pipe's atomic size. */
    int fd = open(scratch, O_RDONLY | O_DIRECTORY);
    CHECK_EQ(fpathconf(fd, _PC_NAME_MAX), longest);
    close(fd);
    int p[2];
    CHECK(pipe(p) == 0 && fpathconf(p[1], _PC_PIPE_BUF) == PIPE_BUF);
    close(p[0]);
    close(p[1]);

    /* No fixed limit: -1 with errno untouched. */
    errno = EDOM;
    CHECK(pathconf(scratch, _PC_SYMLINK_MAX) == -1 && errno == EDOM);
    /* Errors: the file's, or EINVAL for the name. */
    errno = 0;
    CHECK(pathconf("/nonexistent-tarn-path", _PC_NAME_MAX) == -1 && errno == ENOENT);
    errno = 0;
    CHECK(pathconf(scratch, 21) == -1 && errno == EINVAL);
    errno = 0;
    CHECK(pathconf(scratch, -1) == -1 && errno == EINVAL);
    errno = 0;
    CHECK(fpathconf(p[0], _PC_NAME_MAX) == -1 && errno == EBADF);
}

int main(void)
{
    snprintf(scratch, sizeof scratch, "/tmp/tarn-limits-%d", (int)getpid());
    if (!CHECK(mkdir(scratch, 0700) == 0))
        return check_done();
    system_limits();
    file_limits();
    CHECK_EQ(rmdir(scratch), 0);
    return check_done();
}

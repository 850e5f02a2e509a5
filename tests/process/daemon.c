/* daemon: a forked "caller" calls it; the process that survives reports
 * over a pipe what it sees (its directory, descriptors and session), and
 * the caller's own end shows in its wait status. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "check.h"

struct report {
    int result, error;
    pid_t pid, sid;
    int in_root;
    int on_null[3];     /* descriptor i is the null device */
    int unchanged[3];   /* descriptor i is what the caller had there */
    int spare_closed;   /* the descriptor after the pipe is not open */
    int no_chroot;      /* the setup could not change the root */
};

static int no_chroot;

static struct stat before[3];

static int same_file(int fd, const struct stat *want)
{
    struct stat st;
    return fstat(fd, &st) == 0 && st.st_dev == want->st_dev && st.st_ino == want->st_ino;
}

/* Forks a caller that prepares itself with setup(), calls daemon and lets
 * the survivor report; returns the caller's wait status. */
static int run(int nochdir, int noclose, void (*setup)(void), struct report *r)
{
    int fds[2];
    memset(r, 0, sizeof *r);
    r->result = -2;
    if (!CHECK_EQ(pipe(fds), 0))
        return -1;
    pid_t caller = fork();
    if (caller == 0) {
        close(fds[0]);
        if (setup)
            setup();
        for (int i = 0; i < 3; i++)
            fstat(i, &before[i]);
        struct stat null_device;
        stat("/dev/null", &null_device);
        struct report mine;
        mine.result = daemon(nochdir, noclose);
        mine.error = errno;
        mine.pid = getpid();
        mine.sid = getsid(0);
        char cwd[256];
        mine.in_root = getcwd(cwd, sizeof cwd) && strcmp(cwd, "/") == 0;
        for (int i = 0; i < 3; i++) {
            mine.on_null[i] = same_file(i, &null_device);
            mine.unchanged[i] = same_file(i, &before[i]);
        }
        mine.spare_closed = fcntl(fds[1] + 1, F_GETFD) < 0 && errno == EBADF;
        mine.no_chroot = no_chroot;
        write(fds[1], &mine, sizeof mine);
        _exit(0);
    }
    close(fds[1]);
    if (read(fds[0], r, sizeof *r) != (ssize_t)sizeof *r)
        CHECK(!"a report from the process that went on");
    close(fds[0]);
    int status = -1;
    CHECK_EQ(waitpid(caller, &status, 0), caller);
    return status;
}

static void close_stdin(void)
{
    close(0);
}

static void into_dir(void)
{
    chdir("/tmp");
}

/* An empty root: no /dev/null to open. */
static char empty_root[64];
static void into_empty_root(void)
{
    if (chroot(empty_root) == 0)
        chdir("/");
    else
        no_chroot = 1;
}

int main(void)
{
    struct report r;
    int status;

    /* daemon(0, 0): in /, on the null device, in a new session; the caller
     * has ended with status 0. */
    status = run(0, 0, NULL, &r);
    CHECK_EQ(status, 0);
    CHECK(r.result > 0);
    CHECK_EQ(r.result, r.pid);
    CHECK_EQ(r.sid, r.pid);
    CHECK(r.in_root);
    CHECK(r.on_null[0] && r.on_null[1] && r.on_null[2]);
    CHECK(r.spare_closed); /* the extra descriptor of the null device is gone */

    /* daemon(1, 1) changes neither the directory nor the descriptors. */
    status = run(1, 1, into_dir, &r);
    CHECK_EQ(status, 0);
    CHECK_EQ(r.result, r.pid);
    CHECK_EQ(r.sid, r.pid);
    CHECK(!r.in_root);
    CHECK(r.unchanged[0] && r.unchanged[1] && r.unchanged[2]);

    /* The null device opening on descriptor 0 (it was closed) stays there. */
    status = run(1, 0, close_stdin, &r);
    CHECK_EQ(status, 0);
    CHECK_EQ(r.result, r.pid);
    CHECK(r.on_null[0] && r.on_null[1] && r.on_null[2]);

    /* No null device: -1 before any fork; the caller goes on, unchanged. */
    snprintf(empty_root, sizeof empty_root, "daemon-root-%d", (int)getpid());
    CHECK_EQ(mkdir(empty_root, 0755), 0);
    status = run(1, 0, into_empty_root, &r);
    if (r.no_chroot) {
        check_put("skipped: no chroot without root\n");
    } else {
        CHECK_EQ(status, 0);
        CHECK_EQ(r.result, -1);
        CHECK_EQ(r.error, ENOENT);
        CHECK(r.unchanged[0] && r.unchanged[1] && r.unchanged[2]);
    }
    rmdir(empty_root);
    return check_done();
}

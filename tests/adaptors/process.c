/* Process adaptors: the wait family's statuses, getpriority's nice value,
 * process groups, effective identities. */
#include <errno.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "check.h"

/* A child that ends with `code` once the parent closes `gate`'s write end
 * (or at once when gate is null), or kills itself with `signal`. */
static pid_t child(int code, int signal, int *gate)
{
    pid_t pid = fork();
    if (pid == 0) {
        if (gate) {
            char c;
            close(gate[1]);
            read(gate[0], &c, 1);
        }
        if (signal)
            kill(getpid(), signal);
        _exit(code);
    }
    return pid;
}

static void waiting(void)
{
    int status = -1;

    /* Exit codes and signals, each reaped by its own process id. */
    pid_t a = child(3, 0, NULL), b = child(0, SIGKILL, NULL), c = child(250, 0, NULL);
    CHECK_EQ(waitpid(b, &status, 0), b);
    CHECK(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    CHECK_EQ(waitpid(c, &status, 0), c);
    CHECK(WIFEXITED(status) && WEXITSTATUS(status) == 250);
    CHECK_EQ(wait(&status), a);
    CHECK_EQ(status, 3 << 8);

    /* A child still running: WNOHANG reports 0, until it has ended. */
    int gate[2];
    pipe(gate);
    pid_t d = child(7, 0, gate);
    close(gate[0]);
    status = -1;
    CHECK_EQ(waitpid(d, &status, WNOHANG), 0);
    struct rusage usage;
    CHECK_EQ(wait3(&status, WNOHANG, &usage), 0);
    close(gate[1]);
    usage.ru_maxrss = -1;
    CHECK_EQ(wait3(&status, 0, &usage), d);
    CHECK(WIFEXITED(status) && WEXITSTATUS(status) == 7);
    CHECK(usage.ru_maxrss > 0); /* the child's usage was filled in */

    /* wait with a null status pointer, then nothing left to wait for. */
    pid_t e = child(1, 0, NULL);
    CHECK_EQ(wait(NULL), e);
    errno = 0;
    CHECK_EQ(wait(&status), -1);
    CHECK_EQ(errno, ECHILD);
    errno = 0;
    CHECK_EQ(waitpid(-1, &status, 0), -1);
    CHECK_EQ(errno, ECHILD);
    errno = 0;
    CHECK_EQ(wait3(&status, 0, NULL), -1);
    CHECK_EQ(errno, ECHILD);
}

static void priorities(void)
{
    errno = 0;
    int start = getpriority(PRIO_PROCESS, 0);
    CHECK_EQ(errno, 0);
    CHECK_EQ(start, 20 - sys_getpriority(PRIO_PROCESS, 0));

    /* A nice value of -1 is returned as -1 with errno untouched (lowering
     * the value needs the privilege to; skip where it is not granted). */
    if (setpriority(PRIO_PROCESS, 0, -1) == 0) {
        errno = 0;
        CHECK_EQ(getpriority(PRIO_PROCESS, 0), -1);
        CHECK_EQ(errno, 0);
        CHECK_EQ(setpriority(PRIO_PROCESS, 0, start), 0);
    }

    nice(5);
    CHECK_EQ(getpriority(PRIO_PROCESS, 0), start + 5 > 19 ? 19 : start + 5);
    CHECK_EQ(setpriority(PRIO_PROCESS, 0, 19), 0);
    CHECK_EQ(getpriority(PRIO_PROCESS, getpid()), 19);
    CHECK_EQ(sys_getpriority(PRIO_PROCESS, 0), 1);

    errno = 0;
    CHECK_EQ(getpriority(PRIO_PROCESS, 0x7fffffff), -1);
    CHECK_EQ(errno, ESRCH);
    errno = 0;
    CHECK_EQ(getpriority(99, 0), -1);
    CHECK_EQ(errno, EINVAL);
}

/* Checks that must run in a child report their failures by its exit code. */
static int in_child(int (*body)(void))
{
    pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    int status = -1;
    waitpid(pid, &status, 0);
    return status;
}

static int own_group(void)
{
    if (setpgrp() != 0)
        return 1;
    if (getpgrp() != getpid() || getpgid(0) != getpid())
        return 2;
    return 0;
}

static int identities(void)
{
    uid_t uid = getuid();
    gid_t gid = getgid();
    if (setegid(4321) != 0 || getegid() != 4321 || getgid() != gid)
        return 1;
    if (seteuid(1234) != 0 || geteuid() != 1234 || getuid() != uid)
        return 2;
    /* Back to the real user, which an unprivileged effective user may do. */
    if (seteuid(uid) != 0 || geteuid() != uid)
        return 3;
    if (setegid(gid) != 0 || getegid() != gid)
        return 4;
    return 0;
}

static int no_privilege(void)
{
    if (seteuid(1234) != 0)
        return 1;
    errno = 0;
    if (setegid(4321) != -1 || errno != EPERM)
        return 2;
    errno = 0;
    if (seteuid(4321) != -1 || errno != EPERM)
        return 3;
    return 0;
}

static void groups_and_identities(void)
{
    CHECK_EQ(getpgrp(), getpgid(0));
    CHECK_EQ(in_child(own_group), 0);
    CHECK(getpgrp() == getpgid(0)); /* the parent's group is its own business */

    /* The tests run as root: changing the effective identities is allowed. */
    CHECK_EQ(getuid(), 0);
    CHECK_EQ(in_child(identities), 0);
    CHECK_EQ(in_child(no_privilege), 0);
}

int main(void)
{
    waiting();
    priorities();
    groups_and_identities();
    return check_done();
}

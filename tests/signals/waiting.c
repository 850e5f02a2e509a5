/* sigtimedwait and sigwaitinfo take a blocked pending signal with its
 * details, or time out with EAGAIN. */
#include <errno.h>
#include <signal.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "check.h"

static long long now_ms(void)
{
    struct timeval tv;
    gettimeofday(&tv, NULL);
    return (long long)tv.tv_sec * 1000 + tv.tv_usec / 1000;
}

int main(void)
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGUSR2);
    sigaddset(&set, SIGCHLD);
    CHECK_EQ(sigprocmask(SIG_BLOCK, &set, NULL), 0);

    /* A pending signal is taken at once, with who sent it. */
    siginfo_t info;
    for (unsigned i = 0; i < sizeof info; i++)
        ((unsigned char *)&info)[i] = 0xee;
    struct timespec wait = {5, 0};
    CHECK_EQ(raise(SIGUSR2), 0);
    CHECK_EQ(sigtimedwait(&set, &info, &wait), SIGUSR2);
    CHECK_EQ(info.si_signo, SIGUSR2);
    CHECK_EQ(info.si_code, SI_USER);
    CHECK_EQ(info.si_pid, getpid());
    CHECK_EQ(info.si_uid, getuid());
    CHECK_EQ(sizeof info, 128);

    /* Taken means no longer pending. */
    sigset_t pending;
    CHECK_EQ(sigpending(&pending), 0);
    CHECK_EQ(sigismember(&pending, SIGUSR2), 0);

    /* Nothing pending: the wait runs out. */
    struct timespec short_wait = {0, 30 * 1000000};
    long long start = now_ms();
    errno = 0;
    CHECK_EQ(sigtimedwait(&set, &info, &short_wait), -1);
    CHECK_EQ(errno, EAGAIN);
    CHECK(now_ms() - start >= 25);

    /* A zero timeout polls. */
    struct timespec zero = {0, 0};
    errno = 0;
    CHECK_EQ(sigtimedwait(&set, NULL, &zero), -1);
    CHECK_EQ(errno, EAGAIN);

    /* sigwaitinfo waits without limit; a child's end arrives as SIGCHLD with
     * its pid and status. */
    pid_t pid = fork();
    if (pid == 0)
        _exit(9);
    CHECK_EQ(sigwaitinfo(&set, &info), SIGCHLD);
    CHECK_EQ(info.si_pid, pid);
    CHECK_EQ(info.si_code, CLD_EXITED);
    CHECK_EQ(info.si_status, 9);
    int status;
    CHECK_EQ(waitpid(pid, &status, 0), pid);

    /* A timeout with a nanosecond count of a whole second is refused. */
    struct timespec bad = {0, 1000000000};
    errno = 0;
    CHECK_EQ(sigtimedwait(&set, NULL, &bad), -1);
    CHECK_EQ(errno, EINVAL);
    return check_done();
}

/* sigqueue carries a value to the receiver with SI_QUEUE; sigwait takes a
 * pending signal of its set and goes on waiting through handlers of other
 * signals, reporting errors by its result. */
#include <errno.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "check.h"

static volatile sig_atomic_t alarms;

static void on_alarm(int sig)
{
    (void)sig;
    alarms++;
}

int main(void)
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGUSR1);
    sigaddset(&set, SIGRTMIN + 3);
    CHECK_EQ(sigprocmask(SIG_BLOCK, &set, NULL), 0);

    /* To this process: the value, the code and the sender arrive; a
     * real-time signal queued twice arrives twice, in order. */
    union sigval value;
    siginfo_t info;
    value.sival_int = 1234;
    CHECK_EQ(sigqueue(getpid(), SIGUSR1, value), 0);
    CHECK_EQ(sigwaitinfo(&set, &info), SIGUSR1);
    CHECK_EQ(info.si_code, SI_QUEUE);
    CHECK_EQ(info.si_value.sival_int, 1234);
    CHECK_EQ(info.si_pid, getpid());
    CHECK_EQ(info.si_uid, getuid());
    value.sival_int = 1;
    CHECK_EQ(sigqueue(getpid(), SIGRTMIN + 3, value), 0);
    value.sival_int = 2;
    CHECK_EQ(sigqueue(getpid(), SIGRTMIN + 3, value), 0);
    CHECK(sigwaitinfo(&set, &info) == SIGRTMIN + 3 && info.si_value.sival_int == 1);
    CHECK(sigwaitinfo(&set, &info) == SIGRTMIN + 3 && info.si_value.sival_int == 2);

    /* To another process, which reports what it received. */
    pid_t parent = getpid();
    pid_t child = fork();
    if (child == 0) {
        if (sigwaitinfo(&set, &info) != SIGUSR1 || info.si_code != SI_QUEUE || info.si_pid != parent)
            _exit(1);
        _exit(info.si_value.sival_int);
    }
    value.sival_int = 77;
    CHECK_EQ(sigqueue(child, SIGUSR1, value), 0);
    int status = -1;
    CHECK_EQ(waitpid(child, &status, 0), child);
    CHECK(WIFEXITED(status) && WEXITSTATUS(status) == 77);

    /* Signal 0 sends nothing and only asks whether the process is there. */
    CHECK_EQ(sigqueue(getpid(), 0, value), 0);
    errno = 0;
    CHECK(sigqueue(child, SIGUSR1, value) == -1 && errno == ESRCH);
    errno = 0;
    CHECK(sigqueue(getpid(), 65, value) == -1 && errno == EINVAL);

    /* sigwait: a pending member of the set comes back as the result's
     * partner; the result is 0. */
    int sig = 0;
    CHECK_EQ(raise(SIGUSR1), 0);
    CHECK_EQ(sigwait(&set, &sig), 0);
    CHECK_EQ(sig, SIGUSR1);

    /* A handled signal outside the set interrupts the kernel's wait; sigwait
     * waits on until a member of the set comes. */
    CHECK(bsd_signal(SIGALRM, on_alarm) != SIG_ERR);
    child = fork();
    if (child == 0) {
        usleep(100000);
        kill(parent, SIGALRM);
        usleep(100000);
        kill(parent, SIGUSR1);
        _exit(0);
    }
    sig = 0;
    CHECK_EQ(sigwait(&set, &sig), 0);
    CHECK_EQ(sig, SIGUSR1);
    CHECK_EQ(alarms, 1);
    waitpid(child, &status, 0);

    /* A failure is the result; errno is left alone. */
    errno = EDOM;
    CHECK_EQ(sigwait((const sigset_t *)8, &sig), EFAULT);
    CHECK_EQ(errno, EDOM);
    return check_done();
}

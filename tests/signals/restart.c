/* A handler installed with bsd_signal makes an interrupted read resume
 * once the handler has returned; one installed with sigaction without
 * SA_RESTART makes the read fail with EINTR (which shows the interruption
 * really happened inside the read). */
#include <errno.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "check.h"
#include "streams/support.h"

static int data[2], handled[2];

static void on_alarm(int sig)
{
    (void)sig;
    write(handled[1], "h", 1);
}

/* Interrupts the parent's blocked read with SIGALRM; with `finish`, writes
 * the data once the parent blocks again. */
static int child(pid_t parent, int finish)
{
    char c;
    /* Only the parent's handler writes here: if the parent dies, the read
     * below ends instead of waiting forever. */
    close(handled[1]);
    if (!support_wait_blocked(parent))
        return 10;
    kill(parent, SIGALRM);
    if (read(handled[0], &c, 1) != 1)
        return 11;
    if (finish) {
        if (!support_wait_blocked(parent))
            return 12;
        write(data[1], "abc", 3);
    }
    return 0;
}

static int read_interrupted(int finish, char *buf)
{
    pid_t parent = getpid(), pid = fork();
    if (pid == 0)
        _exit(child(parent, finish));
    int n = (int)read(data[0], buf, 3);
    int saved = errno, status = -1;
    CHECK_EQ(waitpid(pid, &status, 0), pid);
    CHECK_EQ(status, 0); /* the child saw every step it waited for */
    errno = saved;
    return n;
}

int main(void)
{
    CHECK_EQ(pipe(data), 0);
    CHECK_EQ(pipe(handled), 0);

    char buf[4] = {0};
    CHECK(bsd_signal(SIGALRM, on_alarm) == SIG_DFL);
    CHECK_EQ(read_interrupted(1, buf), 3);
    CHECK(buf[0] == 'a' && buf[1] == 'b' && buf[2] == 'c');

    struct sigaction act;
    act.sa_handler = on_alarm;
    act.sa_flags = 0;
    sigemptyset(&act.sa_mask);
    CHECK_EQ(sigaction(SIGALRM, &act, NULL), 0);
    errno = 0;
    CHECK_EQ(read_interrupted(0, buf), -1);
    CHECK_EQ(errno, EINTR);
    return check_done();
}

/* sleep and usleep across caught signals.  A child waits until this process
 * is blocked in its sleep, then interrupts it. */
#include <errno.h>
#include <signal.h>
#include <sys/times.h>
#include <sys/wait.h>
#include <unistd.h>

#include "check.h"
#include "interrupt.h"

/* A child that interrupts the parent's next `times` blocking sleeps. */
static pid_t interrupter(int times)
{
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid == 0) {
        for (int i = 0; i < times; i++) {
            if (!support_wait_blocked(parent))
                _exit(10 + i);
            kill(parent, SIGUSR1);
        }
        _exit(0);
    }
    return pid;
}

static int finished(pid_t pid)
{
    int status = -1;
    return waitpid(pid, &status, 0) == pid && status == 0;
}

/* Clock ticks (100 a second) of a clock that is never set back. */
static long ticks(void)
{
    struct tms t;
    return (long)times(&t);
}

int main(void)
{
    CHECK_EQ(support_catch(SIGUSR1), 0);

    /* Interrupted at once, with more than 4.9 seconds left: the whole
     * seconds are 4 (the nanoseconds never round up). */
    support_caught = 0;
    pid_t pid = interrupter(1);
    errno = 0;
    CHECK_EQ(sleep(5), 4);
    CHECK_EQ(errno, EINTR);
    CHECK(finished(pid));
    CHECK_EQ(support_caught, 1);

    CHECK_EQ(sleep(0), 0);
    /* Any failure but an interruption is the unsigned -1. */
    errno = 0;
    CHECK_EQ(sleep(0x80000000u), 0xffffffffu);
    CHECK_EQ(errno, EINVAL);

    /* usleep sleeps the whole time, twice interrupted.  1.2 seconds also
     * needs the split into seconds and nanoseconds (1200000000 ns would be
     * refused at once). */
    support_caught = 0;
    pid = interrupter(2);
    long start = ticks();
    usleep(1200000);
    long slept = ticks() - start;
    CHECK(finished(pid));
    CHECK_EQ(support_caught, 2);
    CHECK(slept >= 119); /* 1.2 s, less one tick for where the reads fall */
    return check_done();
}

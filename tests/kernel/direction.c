/* A handler that interrupts a backward memmove (which runs its string
 * instructions with the direction flag set) finds the flag clear, as the
 * kernel leaves it for every handler: its own string instructions then run
 * forward.  A timer interrupts a long overlapping copy again and again; the
 * context saved for the handler shows which interruptions fell inside the
 * downward copy, and the handler's memset must stay within its buffer. */
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/time.h>
#include <time.h>

#include "check.h"

/* The i386 ucontext: uc_flags, uc_link and a 12-byte stack_t, then the
 * sigcontext, whose 17th word is the interrupted EFLAGS. */
enum { SAVED_EFLAGS = 5 + 16, DF = 1u << 10 };

static volatile int runs, inside, flag_set, spilled;
static unsigned char guarded[3 * 64];

static void tick(int sig, siginfo_t *info, void *context)
{
    (void)sig;
    (void)info;
    unsigned flags;
    __asm__ volatile("pushfl\n\tpopl %0" : "=r"(flags));
    if (flags & DF)
        flag_set++;
    if (((unsigned *)context)[SAVED_EFLAGS] & DF)
        inside++;
    /* 64 bytes between two 64-byte guards. */
    memset(guarded + 64, 0x5a, 64);
    for (int i = 0; i < 64; i++)
        if (guarded[i] != 0 || guarded[128 + i] != 0)
            spilled++;
    runs++;
}

static unsigned char buffer[1 << 20];

int main(void)
{
    struct sigaction a;
    memset(&a, 0, sizeof a);
    a.sa_sigaction = tick;
    a.sa_flags = SA_SIGINFO | SA_RESTART;
    CHECK_EQ(sigaction(SIGALRM, &a, NULL), 0);
    struct itimerval every_ms = {{0, 1000}, {0, 1000}};
    CHECK_EQ(setitimer(ITIMER_REAL, &every_ms, NULL), 0);

    time_t start = time(NULL);
    for (int i = 0; i < (int)sizeof buffer; i++)
        buffer[i] = (unsigned char)i;
    /* Until 50 interruptions fell inside the copy, at most 20 seconds. */
    while (inside < 50 && time(NULL) - start < 20)
        memmove(buffer + 4, buffer, sizeof buffer - 4);
    struct itimerval off = {{0, 0}, {0, 0}};
    setitimer(ITIMER_REAL, &off, NULL);

    CHECK(inside > 0);
    CHECK_EQ(flag_set, 0);
    CHECK_EQ(spilled, 0);
    printf("%d interruptions, %d inside the downward copy\n", runs, inside);
    return check_done();
}

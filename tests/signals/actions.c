/* Installing actions, the simple installers, masks, pending sets and the
 * set operations. */
#include <errno.h>
#include <signal.h>
#include <unistd.h>

#include "check.h"

static volatile int runs, usr1_blocked_inside;

static void count(int sig)
{
    (void)sig;
    runs++;
}

/* Notes whether the kernel blocked SIGUSR1 while this handler runs.  It
 * reads its argument from the stack: the emulator passes it only there. */
static void __attribute__((regparm(0))) note_mask_handler(int sig)
{
    sigset_t now;
    runs++;
    sigprocmask(SIG_BLOCK, NULL, &now);
    usr1_blocked_inside = sig == SIGUSR1 && sigismember(&now, SIGUSR1) == 1;
}

#define note_mask ((sighandler_t)note_mask_handler)

static void installers(void)
{
    /* The first install of the process finds SIG_DFL; the second the first handler. */
    CHECK(bsd_signal(SIGUSR1, count) == SIG_DFL);
    CHECK(bsd_signal(SIGUSR1, count) == count);
    CHECK(signal(SIGUSR1, note_mask) == count);

    struct sigaction old;
    CHECK_EQ(sigaction(SIGUSR1, NULL, &old), 0);
    CHECK(old.sa_handler == note_mask);
    CHECK_EQ(old.sa_flags, SA_RESTART); /* exactly the restarting flag */
    CHECK_EQ(old.sa_mask.__bits[0] | old.sa_mask.__bits[1], 0);

    /* SIGKILL cannot be caught: SIG_ERR, EINVAL, and still the default. */
    errno = 0;
    CHECK(bsd_signal(SIGKILL, count) == SIG_ERR);
    CHECK_EQ(errno, EINVAL);
    errno = 0;
    CHECK(sysv_signal(SIGSTOP, count) == SIG_ERR);
    CHECK_EQ(errno, EINVAL);
    CHECK_EQ(sigaction(SIGKILL, NULL, &old), 0);
    CHECK(old.sa_handler == SIG_DFL);
    errno = 0;
    CHECK(bsd_signal(65, count) == SIG_ERR);
    CHECK_EQ(errno, EINVAL);

    /* One-shot: runs once with SIGUSR1 blocked, then the default is back. */
    runs = 0;
    CHECK(sysv_signal(SIGUSR1, note_mask) == note_mask);
    CHECK_EQ(sigaction(SIGUSR1, NULL, &old), 0);
    CHECK_EQ(old.sa_flags, SA_RESETHAND);
    CHECK_EQ(raise(SIGUSR1), 0);
    CHECK_EQ(runs, 1);
    CHECK(usr1_blocked_inside);
    CHECK_EQ(sigaction(SIGUSR1, NULL, &old), 0);
    CHECK(old.sa_handler == SIG_DFL);
    /* Only the handler's run blocked it. */
    sigset_t now;
    CHECK_EQ(sigprocmask(SIG_BLOCK, NULL, &now), 0);
    CHECK_EQ(sigismember(&now, SIGUSR1), 0);
}

static void set_operations(void)
{
    static const struct {
        int sig;
        unsigned long word0, word1;
    } bits[] = {
        {SIGHUP, 0x1, 0},         {SIGABRT, 0x20, 0}, {SIGCHLD, 0x10000, 0},
        {32, 0x80000000ul, 0},    {33, 0, 0x1},       {64, 0, 0x80000000ul},
    };
    for (unsigned i = 0; i < sizeof bits / sizeof bits[0]; i++) {
        sigset_t set;
        set.__bits[0] = set.__bits[1] = 0x5a5a5a5a;
        CHECK_EQ(sigemptyset(&set), 0);
        CHECK_EQ(sigaddset(&set, bits[i].sig), 0);
        CHECK_EQ(set.__bits[0], bits[i].word0);
        CHECK_EQ(set.__bits[1], bits[i].word1);
        CHECK_EQ(sigismember(&set, bits[i].sig), 1);
        CHECK_EQ(sigfillset(&set), 0);
        CHECK_EQ(sigdelset(&set, bits[i].sig), 0);
        CHECK_EQ(set.__bits[0], ~bits[i].word0);
        CHECK_EQ(set.__bits[1], ~bits[i].word1);
        CHECK_EQ(sigismember(&set, bits[i].sig), 0);
    }
    /* Numbers outside 1..64 would reach past the set: refused, set untouched. */
    static const int bad[] = {0, -1, 65, 0x7fffffff};
    for (unsigned i = 0; i < sizeof bad / sizeof bad[0]; i++) {
        struct {
            sigset_t set;
            unsigned long after;
        } s = {{{0, 0}}, 0};
        errno = 0;
        CHECK_EQ(sigaddset(&s.set, bad[i]), -1);
        CHECK_EQ(errno, EINVAL);
        errno = 0;
        CHECK_EQ(sigdelset(&s.set, bad[i]), -1);
        CHECK_EQ(errno, EINVAL);
        CHECK_EQ(sigismember(&s.set, bad[i]), -1);
        CHECK(s.set.__bits[0] == 0 && s.set.__bits[1] == 0 && s.after == 0);
    }
}

static void masks_and_pending(void)
{
    sigset_t before, chld, got;
    CHECK_EQ(sigprocmask(SIG_BLOCK, NULL, &before), 0);

    /* Block SIGCHLD (ignored by default, so raising it leaves it pending). */
    sigemptyset(&chld);
    sigaddset(&chld, SIGCHLD);
    CHECK_EQ(chld.__bits[0], 0x10000);
    CHECK_EQ(sigprocmask(SIG_BLOCK, &chld, NULL), 0);
    CHECK_EQ(raise(SIGCHLD), 0);
    got.__bits[0] = got.__bits[1] = 0xffffffff;
    CHECK_EQ(sigpending(&got), 0);
    CHECK_EQ(got.__bits[0], 0x10000);
    CHECK_EQ(got.__bits[1], 0);

    /* Reading the mask changes nothing; SETMASK puts the old one back. */
    CHECK_EQ(sigprocmask(SIG_UNBLOCK, NULL, &got), 0);
    CHECK_EQ(got.__bits[0], before.__bits[0] | 0x10000);
    CHECK_EQ(sigprocmask(SIG_SETMASK, &before, &got), 0);
    CHECK_EQ(got.__bits[0], before.__bits[0] | 0x10000);
    CHECK_EQ(sigprocmask(SIG_BLOCK, NULL, &got), 0);
    CHECK_EQ(got.__bits[0], before.__bits[0]);
    CHECK_EQ(sigpending(&got), 0);
    CHECK_EQ(got.__bits[0], 0); /* delivered and ignored on unblocking */

    errno = 0;
    CHECK_EQ(sigprocmask(7, &chld, NULL), -1);
    CHECK_EQ(errno, EINVAL);

    /* sigsuspend: a pending caught signal runs during the wait, -1 EINTR. */
    sigset_t usr2, empty;
    sigemptyset(&usr2);
    sigaddset(&usr2, SIGUSR2);
    sigemptyset(&empty);
    bsd_signal(SIGUSR2, count);
    sigprocmask(SIG_BLOCK, &usr2, NULL);
    runs = 0;
    raise(SIGUSR2);
    CHECK_EQ(runs, 0);
    errno = 0;
    CHECK_EQ(sigsuspend(&empty), -1);
    CHECK_EQ(errno, EINTR);
    CHECK_EQ(runs, 1);
    CHECK_EQ(sigprocmask(SIG_UNBLOCK, &usr2, &got), 0);
    CHECK_EQ(sigismember(&got, SIGUSR2), 1); /* the suspend mask was temporary */
}

static void raising(void)
{
    CHECK_EQ(raise(0), 0); /* only checks that we exist */
    errno = 0;
    CHECK_EQ(raise(65), -1);
    CHECK_EQ(errno, EINVAL);
    /* A group of our own, so that no signal reaches the programs running us. */
    CHECK_EQ(setpgid(0, 0), 0);
    CHECK_EQ(killpg(0, 0), 0);
    CHECK_EQ(killpg(getpgrp(), 0), 0);
    errno = 0;
    CHECK_EQ(killpg(-getpid(), 0), -1); /* not kill(getpid()) */
    CHECK_EQ(errno, EINVAL);

    /* killpg reaches the caller through its group. */
    bsd_signal(SIGUSR1, count);
    runs = 0;
    CHECK_EQ(killpg(getpgrp(), SIGUSR1), 0);
    CHECK_EQ(runs, 1);
    CHECK(bsd_signal(SIGUSR1, SIG_DFL) == count);
}

int main(void)
{
    installers();
    set_operations();
    masks_and_pending();
    raising();
    return check_done();
}

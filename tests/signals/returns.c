/* Handlers return exactly where they interrupted, many thousands of times in
 * a row, with the interrupted code's registers intact: one-argument handlers
 * through the legacy frame, SA_SIGINFO handlers through the real-time frame.
 *
 * tarn leaves the return path to the kernel; under the emulator the path it
 * supplies for a real-time frame is broken, so here SA_SIGINFO handlers bring
 * a restorer of the test's own (test_sigreturn).  tarn-a4's sigaction puts
 * its own trampolines in, one per frame kind, and hides SA_RESTORER when an
 * action is read back. */
#include <signal.h>
#include <unistd.h>

#include "check.h"

enum { ROUNDS = 20000 };

void test_sigreturn(void);

static volatile int plain_runs, info_runs, wrong_args;

/* Reads its argument from the stack: for one-argument handlers the
 * emulator passes it only there. */
static void __attribute__((regparm(0))) plain_handler(int sig)
{
    if (sig != SIGUSR1)
        wrong_args++;
    plain_runs++;
}

#define plain ((sighandler_t)plain_handler)

static void with_info(int sig, siginfo_t *info, void *context)
{
    if (sig != SIGUSR2 || !info || info->si_signo != SIGUSR2 || info->si_pid != getpid() || !context)
        wrong_args++;
    info_runs++;
}

/* Raises sig ROUNDS times with values live in registers across each call
 * and checks them afterwards: a return path that restored the wrong context
 * would crash or change them. */
static unsigned __attribute__((noinline)) churn(int sig, unsigned seed)
{
    unsigned a = seed, b = seed * 3 + 1, c = seed ^ 0x5555, d = seed + 77;
    for (int i = 0; i < ROUNDS; i++) {
        raise(sig);
        a = a * 33 + (unsigned)i;
        b ^= a;
        c += b >> 3;
        d -= c;
    }
    return a ^ b ^ c ^ d;
}

static unsigned __attribute__((noinline)) churn_quiet(unsigned seed)
{
    unsigned a = seed, b = seed * 3 + 1, c = seed ^ 0x5555, d = seed + 77;
    for (int i = 0; i < ROUNDS; i++) {
        getpid(); /* stands where raise does, without the signal */
        a = a * 33 + (unsigned)i;
        b ^= a;
        c += b >> 3;
        d -= c;
    }
    return a ^ b ^ c ^ d;
}

int main(void)
{
    struct sigaction act, back;
    sigemptyset(&act.sa_mask);
    act.sa_handler = plain;
    act.sa_flags = 0;
    act.sa_restorer = 0;
    CHECK_EQ(sigaction(SIGUSR1, &act, NULL), 0);
    CHECK_EQ(churn(SIGUSR1, 12345), churn_quiet(12345));
    CHECK_EQ(plain_runs, ROUNDS);

    act.sa_sigaction = with_info;
    act.sa_flags = SA_SIGINFO;
#ifndef __TARN_A4__
    act.sa_flags |= SA_RESTORER;
    act.sa_restorer = test_sigreturn;
#endif
    struct sigaction given = act;
    CHECK_EQ(sigaction(SIGUSR2, &act, NULL), 0);
    CHECK_EQ(churn(SIGUSR2, 999), churn_quiet(999));
    CHECK_EQ(info_runs, ROUNDS);
    CHECK_EQ(wrong_args, 0);

    /* The record passed in is never changed. */
    CHECK(act.sa_sigaction == given.sa_sigaction && act.sa_flags == given.sa_flags &&
          act.sa_restorer == given.sa_restorer);

    /* Read back: the flags as given. */
    CHECK_EQ(sigaction(SIGUSR2, NULL, &back), 0);
    CHECK(back.sa_sigaction == with_info);
    CHECK_EQ(back.sa_flags, act.sa_flags);
    CHECK_EQ(sigaction(SIGUSR1, NULL, &back), 0);
    CHECK(back.sa_handler == plain);
    CHECK_EQ(back.sa_flags, 0);

#ifdef __TARN_A4__
    /* The trampolines: one per frame kind, visible only in the restorer field. */
    extern void sigreturn_trampoline(void), rt_sigreturn_trampoline(void);
    CHECK(back.sa_restorer == sigreturn_trampoline);
    CHECK_EQ(sigaction(SIGUSR2, NULL, &back), 0);
    CHECK(back.sa_restorer == rt_sigreturn_trampoline);
    CHECK_EQ(back.sa_flags, SA_SIGINFO);

    /* A restorer of the program's own is left to it and reads back as set. */
    act.sa_flags = SA_SIGINFO | SA_RESTORER;
    act.sa_restorer = test_sigreturn;
    CHECK_EQ(sigaction(SIGUSR2, &act, &back), 0);
    CHECK_EQ(back.sa_flags, SA_SIGINFO);
    CHECK_EQ(sigaction(SIGUSR2, NULL, &back), 0);
    CHECK_EQ(back.sa_flags, SA_SIGINFO | SA_RESTORER);
    CHECK(back.sa_restorer == test_sigreturn);
    info_runs = 0;
    CHECK_EQ(raise(SIGUSR2), 0);
    CHECK_EQ(info_runs, 1);

    /* The old action comes back through the same record that gave the new
     * one: the kernel read the copy, so the caller's record now holds the
     * old action with SA_RESTORER hidden. */
    act.sa_handler = plain;
    act.sa_flags = 0;
    CHECK_EQ(sigaction(SIGUSR1, &act, &act), 0);
    CHECK(act.sa_handler == plain);
    CHECK_EQ(act.sa_flags, 0);
    CHECK(act.sa_restorer == sigreturn_trampoline);
#endif
    return check_done();
}

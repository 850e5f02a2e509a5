/* What the kernel does with signals that the emulator does differently:
 *
 * - a plain handler gets its signal number in EAX as well as on the stack,
 *   so a handler in the register convention reads it;
 * - an SA_SIGINFO handler of a program that brings no restorer returns
 *   through the kernel's own path (in tarn the action reaches the kernel as
 *   the program gave it; tarn-a4 puts its own trampoline in), many times in
 *   a row and with the program's memory and registers intact;
 * - sigaction(sig, &a, &a) reads the new action before it writes the old
 *   one into the same record.
 */
#include <signal.h>
#include <string.h>
#include <unistd.h>

#include "check.h"

static volatile int plain_number, stack_number, info_runs, wrong_info;

/* In the library's register convention: the number comes from EAX. */
static void plain_handler(int sig)
{
    plain_number = sig;
}

static void __attribute__((regparm(0))) stack_handler(int sig)
{
    stack_number = sig;
}

static void plain_numbers(void)
{
    struct sigaction a;
    memset(&a, 0, sizeof a);
    a.sa_handler = plain_handler;
    CHECK_EQ(sigaction(SIGUSR1, &a, NULL), 0);
    CHECK_EQ(raise(SIGUSR1), 0);
    CHECK_EQ(plain_number, SIGUSR1);
    /* The same number on the stack, for handlers that read it there. */
    a.sa_handler = (sighandler_t)stack_handler;
    CHECK_EQ(sigaction(SIGUSR2, &a, NULL), 0);
    CHECK_EQ(raise(SIGUSR2), 0);
    CHECK_EQ(stack_number, SIGUSR2);
    /* signal() installs the same kind of handler. */
    plain_number = 0;
    CHECK(signal(SIGHUP, plain_handler) != SIG_ERR);
    CHECK_EQ(raise(SIGHUP), 0);
    CHECK_EQ(plain_number, SIGHUP);
}

static void info_handler(int sig, siginfo_t *info, void *context)
{
    if (sig != SIGUSR1 || info->si_signo != SIGUSR1 || info->si_pid != getpid() || !context)
        wrong_info++;
    info_runs++;
}

enum { ROUNDS = 5000 };

/* A return path that lands short of the kernel's rt_sigreturn code would
 * crash, or change the interrupted code's registers or the bytes around the
 * frame; values live across each raise and a buffer on the stack show it. */
static void info_returns(void)
{
    struct sigaction a;
    memset(&a, 0, sizeof a);
    a.sa_sigaction = info_handler;
    a.sa_flags = SA_SIGINFO;
    CHECK_EQ(sigaction(SIGUSR1, &a, NULL), 0);

    volatile unsigned char around[512];
    for (int i = 0; i < 512; i++)
        around[i] = (unsigned char)(i * 7);
    unsigned x = 1, y = 2, z = 3, expect_x = 1, expect_y = 2, expect_z = 3;
    for (int i = 0; i < ROUNDS; i++) {
        raise(SIGUSR1);
        x = x * 33 + (unsigned)i;
        y ^= x;
        z += y >> 3;
    }
    for (int i = 0; i < ROUNDS; i++) {
        expect_x = expect_x * 33 + (unsigned)i;
        expect_y ^= expect_x;
        expect_z += expect_y >> 3;
    }
    CHECK_EQ(info_runs, ROUNDS);
    CHECK_EQ(wrong_info, 0);
    CHECK(x == expect_x && y == expect_y && z == expect_z);
    int changed = 0;
    for (int i = 0; i < 512; i++)
        changed += around[i] != (unsigned char)(i * 7);
    CHECK_EQ(changed, 0);

    /* The action reads back as it was given. */
    struct sigaction now;
    CHECK_EQ(sigaction(SIGUSR1, NULL, &now), 0);
    CHECK(now.sa_sigaction == info_handler);
    CHECK_EQ(now.sa_flags & (SA_SIGINFO | SA_RESTORER), SA_SIGINFO);
}

static void one(int sig) { (void)sig; }
static void two(int sig) { (void)sig; }

static void same_record(void)
{
    struct sigaction a;
    memset(&a, 0, sizeof a);
    a.sa_handler = one;
    CHECK_EQ(sigaction(SIGTERM, &a, NULL), 0);
    a.sa_handler = two;
    a.sa_flags = SA_RESTART;
    CHECK_EQ(sigaction(SIGTERM, &a, &a), 0);
    CHECK(a.sa_handler == one);
    CHECK_EQ(a.sa_flags & SA_RESTART, 0);
    struct sigaction now;
    CHECK_EQ(sigaction(SIGTERM, NULL, &now), 0);
    CHECK(now.sa_handler == two);
    CHECK_EQ(now.sa_flags & SA_RESTART, SA_RESTART);
    /* And once more: the record now holds `one`, which goes back in. */
    CHECK_EQ(sigaction(SIGTERM, &a, &a), 0);
    CHECK(a.sa_handler == two);
    CHECK_EQ(sigaction(SIGTERM, NULL, &now), 0);
    CHECK(now.sa_handler == one);
}

int main(void)
{
    plain_numbers();
    info_returns();
    same_record();
    return check_done();
}

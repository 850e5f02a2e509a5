/* setjmp/longjmp and sigsetjmp/siglongjmp: the value comes back unchanged
 * (0 included), callee-saved registers and the stack pointer are restored,
 * and siglongjmp puts back exactly the recorded mask, also out of a
 * handler that the kernel entered with its signal blocked. */
#include <setjmp.h>
#include <signal.h>
#include <unistd.h>

#include "check.h"

int jump_keeps_registers(jmp_buf env);

static jmp_buf env;
static sigjmp_buf sigenv;
static volatile int handler_runs;

static void __attribute__((noinline)) jump_with(int value)
{
    longjmp(env, value);
}

static void leave_handler(int sig)
{
    (void)sig;
    handler_runs++;
    siglongjmp(sigenv, 7);
}

static void leave_plain(int sig)
{
    (void)sig;
    handler_runs++;
    longjmp(env, 1);
}

static sigset_t current_mask(void)
{
    sigset_t now;
    sigprocmask(SIG_BLOCK, NULL, &now);
    return now;
}

static void plain_jumps(void)
{
    static const int values[] = {5, 0, -1, 1};
    for (unsigned i = 0; i < sizeof values / sizeof values[0]; i++) {
        volatile int calls = 0;
        int got = setjmp(env);
        if (calls++ == 0)
            jump_with(values[i]);
        CHECK_EQ(calls, 2);
        CHECK_EQ(got, values[i]);
    }
    /* Memory keeps its latest contents; registers their setjmp values. */
    volatile int in_memory = 1;
    if (setjmp(env) == 0) {
        in_memory = 2;
        jump_with(4);
    }
    CHECK_EQ(in_memory, 2);
    CHECK_EQ(jump_keeps_registers(env), 0);
}

static void masks(void)
{
    sigset_t usr, before, after;
    sigemptyset(&usr);
    sigaddset(&usr, SIGUSR1);
    sigaddset(&usr, SIGUSR2);
    before = current_mask();

    /* Out of a SIGUSR1 handler: the kernel had blocked SIGUSR1, the jump
     * restores the recorded mask exactly. */
    CHECK(bsd_signal(SIGUSR1, leave_handler) != SIG_ERR);
    volatile int jumped = 0;
    if (sigsetjmp(sigenv, 1) == 0) {
        raise(SIGUSR1);
        jumped = -1; /* not reached */
    } else {
        jumped = 1;
    }
    CHECK_EQ(jumped, 1);
    CHECK_EQ(handler_runs, 1);
    after = current_mask();
    CHECK_EQ(after.__bits[0], before.__bits[0]);
    CHECK_EQ(after.__bits[1], before.__bits[1]);
    CHECK_EQ(sigismember(&after, SIGUSR1), 0);

    /* The mask recorded with savemask 0 is the current one too, and a jump
     * restores it: SIGUSR2, blocked at the recording, is blocked again. */
    sigset_t usr2;
    sigemptyset(&usr2);
    sigaddset(&usr2, SIGUSR2);
    sigprocmask(SIG_BLOCK, &usr2, NULL);
    sigenv[6] = sigenv[7] = 0xdeadbeef;
    volatile int round = 0;
    int got = sigsetjmp(sigenv, 0);
    if (round++ == 0) {
        CHECK_EQ(sigenv[6], current_mask().__bits[0]);
        CHECK_EQ(sigenv[7], current_mask().__bits[1]);
        sigprocmask(SIG_UNBLOCK, &usr2, NULL);
        sigprocmask(SIG_BLOCK, &usr, NULL);
        siglongjmp(sigenv, 0);
    }
    CHECK_EQ(got, 0);
    CHECK_EQ(round, 2);
    after = current_mask();
    CHECK_EQ(after.__bits[0], before.__bits[0] | usr2.__bits[0]);
    CHECK_EQ(sigismember(&after, SIGUSR1), 0);
    sigprocmask(SIG_SETMASK, &before, NULL);

    /* A plain longjmp out of a handler leaves the handler's mask in force. */
    bsd_signal(SIGUSR1, leave_plain);
    if (setjmp(env) == 0)
        raise(SIGUSR1);
    CHECK_EQ(handler_runs, 2);
    after = current_mask();
    CHECK_EQ(sigismember(&after, SIGUSR1), 1);
    sigprocmask(SIG_SETMASK, &before, NULL);
}

int main(void)
{
    plain_jumps();
    masks();
    return check_done();
}

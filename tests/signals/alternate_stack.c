/* sigaltstack: handlers installed with SA_ONSTACK run on the alternate stack
 * (even when the ordinary stack has overflowed), others on the ordinary one;
 * the kernel's checks of size and state come back as errors. */
#include <errno.h>
#include <signal.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "check.h"

static char alternate[SIGSTKSZ];
static volatile char *handler_local;
static stack_t during;

static void note_stack(int sig)
{
    volatile char local = 0;
    (void)sig;
    handler_local = &local;
    sigaltstack(NULL, &during);
}

static int on_alternate(void)
{
    return handler_local >= alternate && handler_local < alternate + sizeof alternate;
}

static void install(void (*handler)(int), int sig, unsigned long flags)
{
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    action.sa_flags = flags;
    CHECK_EQ(sigaction(sig, &action, NULL), 0);
}

/* A handler on the alternate stack may change nothing about it: EPERM. */
static volatile int change_while_on;
static void try_change(int sig)
{
    stack_t other;
    (void)sig;
    other.ss_sp = alternate;
    other.ss_size = sizeof alternate;
    other.ss_flags = 0;
    errno = 0;
    change_while_on = sigaltstack(&other, NULL) == -1 && errno == EPERM;
}

static void overflowed(int sig)
{
    (void)sig;
    _exit(42);
}

/* Deeper than any stack: the depth only ends the recursion on paper. */
static int deeper(volatile char *above, unsigned depth)
{
    volatile char frame[4096];
    frame[0] = *above;
    return depth ? deeper(frame, depth - 1) + frame[1] : 0;
}

int main(void)
{
    stack_t stack, old;

    /* None at first. */
    memset(&old, 0x55, sizeof old);
    CHECK_EQ(sigaltstack(NULL, &old), 0);
    CHECK_EQ(old.ss_flags, SS_DISABLE);

    /* Too small, or unknown flags: refused. */
    stack.ss_sp = alternate;
    stack.ss_size = MINSIGSTKSZ - 1;
    stack.ss_flags = 0;
    errno = 0;
    CHECK(sigaltstack(&stack, NULL) == -1 && errno == ENOMEM);
    stack.ss_size = sizeof alternate;
    stack.ss_flags = 0x100;
    errno = 0;
    CHECK(sigaltstack(&stack, NULL) == -1 && errno == EINVAL);

    /* Set, then read back with the old one returned at the same time. */
    stack.ss_flags = 0;
    CHECK_EQ(sigaltstack(&stack, &old), 0);
    CHECK_EQ(old.ss_flags, SS_DISABLE);
    CHECK_EQ(sigaltstack(NULL, &old), 0);
    CHECK(old.ss_sp == alternate && old.ss_size == sizeof alternate && old.ss_flags == 0);

    /* SA_ONSTACK: the handler runs there and sees SS_ONSTACK. */
    install(note_stack, SIGUSR1, SA_ONSTACK);
    CHECK_EQ(raise(SIGUSR1), 0);
    CHECK(on_alternate());
    CHECK_EQ(during.ss_flags, SS_ONSTACK);
    CHECK(sigaltstack(NULL, &old) == 0 && old.ss_flags == 0);
    /* Without SA_ONSTACK: the ordinary stack. */
    install(note_stack, SIGUSR2, 0);
    CHECK_EQ(raise(SIGUSR2), 0);
    CHECK(!on_alternate());
    CHECK_EQ(during.ss_flags, 0);
    install(try_change, SIGUSR2, SA_ONSTACK);
    CHECK_EQ(raise(SIGUSR2), 0);
    CHECK(change_while_on);

    /* The reason it exists: a handler for the overflow of the ordinary stack. */
    pid_t child = fork();
    if (child == 0) {
        volatile char top = 1;
        install(overflowed, SIGSEGV, SA_ONSTACK);
        deeper(&top, ~0u);
        _exit(1);
    }
    int status = -1;
    CHECK_EQ(waitpid(child, &status, 0), child);
    CHECK(WIFEXITED(status) && WEXITSTATUS(status) == 42);

    /* SS_DISABLE: SA_ONSTACK handlers are back on the ordinary stack. */
    stack.ss_flags = SS_DISABLE;
    CHECK_EQ(sigaltstack(&stack, NULL), 0);
    CHECK(sigaltstack(NULL, &old) == 0 && old.ss_flags == SS_DISABLE);
    CHECK_EQ(raise(SIGUSR1), 0);
    CHECK(!on_alternate());
    return check_done();
}

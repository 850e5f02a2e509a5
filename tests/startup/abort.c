/* abort() in its three settings, and a failed assertion.  Each case runs in a
 * child; the parent reads what it wrote and how it ended. */
#include <assert.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "check.h"

static int out[2];

/* Reads its argument from the stack: for one-argument handlers the
 * emulator passes it only there. */
static void __attribute__((regparm(0))) caught(int sig)
{
    write(out[1], sig == SIGABRT ? "h" : "?", 1);
}

static void failing_assertion(void);

enum { BLOCKED, IGNORED, CAUGHT, ASSERTION };

static void run_case(int which)
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGABRT);
    switch (which) {
    case BLOCKED:
        sigprocmask(SIG_BLOCK, &set, NULL);
        abort();
    case IGNORED:
        bsd_signal(SIGABRT, SIG_IGN);
        abort();
    case CAUGHT:
        bsd_signal(SIGABRT, (sighandler_t)caught);
        abort();
    case ASSERTION:
        failing_assertion();
    }
}

#define NDEBUG
#include <assert.h>
/* Switched off: nothing is evaluated, nothing printed. */
static int assertion_off(void)
{
    int evaluated = 0;
    assert(++evaluated > 5);
    return evaluated;
}
#undef NDEBUG
#include <assert.h>

/* No core file from the emulator for the SIGABRT cases. */
static void no_core_files(void)
{
    struct rlimit none = {0, 0};
    setrlimit(RLIMIT_CORE, &none);
}

/* Runs a case with descriptor 1 on a pipe; returns the wait status. */
static int in_child(int which, char *got, int size)
{
    CHECK_EQ(pipe(out), 0);
    pid_t pid = fork();
    if (pid == 0) {
        no_core_files();
        close(out[0]);
        dup2(out[1], 1);
        run_case(which);
        _exit(4);
    }
    close(out[1]);
    int n = 0, r;
    while (n < size - 1 && (r = (int)read(out[0], got + n, size - 1 - n)) > 0)
        n += r;
    got[n] = 0;
    close(out[0]);
    int status = 0;
    CHECK_EQ(waitpid(pid, &status, 0), pid);
    return status;
}

static int same(const char *a, const char *b)
{
    while (*a && *a == *b)
        a++, b++;
    return *a == *b;
}

int main(void)
{
    char got[128];
    int status;

    /* Blocked: unblocked first, so the default action ends the process. */
    status = in_child(BLOCKED, got, sizeof got);
    CHECK(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT);

    status = in_child(IGNORED, got, sizeof got);
    CHECK(WIFEXITED(status) && WEXITSTATUS(status) == 255);

    /* Caught and returning: the handler runs once, then status 255. */
    status = in_child(CAUGHT, got, sizeof got);
    CHECK(WIFEXITED(status) && WEXITSTATUS(status) == 255);
    CHECK(same(got, "h"));

    status = in_child(ASSERTION, got, sizeof got);
    CHECK(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT);
    CHECK(same(got, "Assertion n > 0 failed, file util, line 12\n"));
    if (!same(got, "Assertion n > 0 failed, file util, line 12\n")) {
        check_put(got);
        check_put("\n");
    }

    CHECK_EQ(assertion_off(), 0);
    int fine = 1;
    assert(fine == 1); /* switched on again, and true */
    return check_done();
}

/* Last in the file: the line directive renames everything after it. */
static void failing_assertion(void)
{
    volatile int n = 0;
#line 12 "util"
    assert(n > 0);
    _exit(3);
}

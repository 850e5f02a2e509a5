/* system: statuses as waitpid reports them, the caller's signal state
 * while the shell runs and after, failures of the wait, and the caller's
 * handlers never running in the child. */
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "check.h"
#include "child.h"

static volatile int interrupts, quits, usr1s, chlds, reaped, chld_while_ignored;

static void on_int(int s)
{
    (void)s;
    interrupts++;
}

static void on_quit(int s)
{
    (void)s;
    quits++;
}

static void on_usr1(int s)
{
    (void)s;
    usr1s++;
}

/* A handler that reaps any child it can: run while system waits, it would
 * take the shell's status away from it. */
static void on_chld(int s)
{
    (void)s;
    chlds++;
    if (waitpid(-1, NULL, WNOHANG) > 0)
        reaped++;
    struct sigaction a;
    if (sigaction(SIGINT, NULL, &a) == 0 && a.sa_handler == SIG_IGN)
        chld_while_ignored++; /* system had not finished restoring */
}

static void set_handler(int signal, void (*handler)(int))
{
    struct sigaction a;
    memset(&a, 0, sizeof a);
    a.sa_handler = handler;
    CHECK_EQ(sigaction(signal, &a, NULL), 0);
}

static sighandler_t handler_of(int signal)
{
    struct sigaction a;
    memset(&a, 0, sizeof a);
    sigaction(signal, NULL, &a);
    return a.sa_handler;
}

static int is_blocked(int signal)
{
    sigset_t now;
    sigprocmask(SIG_BLOCK, NULL, &now);
    return (now.__bits[(signal - 1) / 32] >> ((signal - 1) % 32)) & 1;
}

static void statuses(void)
{
    CHECK_EQ(system("exit 3"), 3 << 8);
    CHECK_EQ(system("true"), 0);
    CHECK_EQ(system("kill -9 $$"), SIGKILL);

    /* A null command runs nothing: it asks whether there is a shell.  (A
     * shell started with -c and no command would complain on descriptor 2,
     * which is closed meanwhile to show that nothing was started.) */
    int saved_err = dup(2);
    close(2);
    CHECK(system(NULL) != 0);
    dup2(saved_err, 2);
    close(saved_err);
}

/* No shell to run: the child's status is 127, and system(NULL) says there
 * is none.  An empty root directory stands for a system without /bin/sh. */
static void no_shell(void)
{
    char root[64];
    snprintf(root, sizeof root, "system-root-%d", (int)getpid());
    CHECK_EQ(mkdir(root, 0755), 0);
    pid_t pid = fork();
    if (pid == 0) {
        if (chroot(root) != 0)
            _exit(3);
        _exit(system("exit 0") == 127 << 8 && system(NULL) == 0 ? 0 : 1);
    }
    check_child_status(pid, 3, "no chroot without root");
    rmdir(root);
}

/* SIGINT and SIGQUIT sent to the caller while the shell runs are ignored;
 * the caller's handlers are back afterwards, and the shell itself got the
 * caller's actions (a default SIGINT ends it). */
static void interrupt_and_quit(void)
{
    set_handler(SIGINT, on_int);
    set_handler(SIGQUIT, on_quit);
    CHECK_EQ(system("kill -INT $PPID; kill -QUIT $PPID; exit 7"), 7 << 8);
    CHECK_EQ(interrupts, 0);
    CHECK_EQ(quits, 0);
    CHECK(handler_of(SIGINT) == on_int);
    CHECK(handler_of(SIGQUIT) == on_quit);
    kill(getpid(), SIGINT);
    CHECK_EQ(interrupts, 1);

    set_handler(SIGINT, SIG_DFL);
    CHECK_EQ(system("kill -INT $$; exit 5"), SIGINT);
    CHECK(handler_of(SIGINT) == SIG_DFL);
    set_handler(SIGQUIT, SIG_DFL);
}

/* SIGCHLD stays blocked until the shell is reaped, so the caller's handler
 * runs once, after the actions are back, and finds nothing to reap (the
 * shell sends one SIGCHLD of its own while it runs).  The caller's mask is
 * what it was, with its own blocked signals. */
static void child_signal(void)
{
    sigset_t usr2 = {{1ul << (SIGUSR2 - 1), 0}}, old;
    sigprocmask(SIG_BLOCK, &usr2, &old);
    set_handler(SIGCHLD, on_chld);
    CHECK_EQ(system("kill -CHLD $PPID; sleep 0.1; exit 4"), 4 << 8);
    CHECK_EQ(chlds, 1);
    CHECK_EQ(reaped, 0);
    CHECK_EQ(chld_while_ignored, 0);
    CHECK(is_blocked(SIGUSR2));
    CHECK(!is_blocked(SIGCHLD));
    set_handler(SIGCHLD, SIG_DFL);
    sigprocmask(SIG_SETMASK, &old, NULL);
}

/* A wait interrupted by a caught signal is made again. */
static void interrupted_wait(void)
{
    set_handler(SIGUSR1, on_usr1); /* no SA_RESTART: the wait fails with EINTR */
    CHECK_EQ(system("kill -USR1 $PPID; sleep 0.2; exit 6"), 6 << 8);
    CHECK_EQ(usr1s, 1);
    set_handler(SIGUSR1, SIG_DFL);
}

/* With SIGCHLD ignored, children are reaped unasked: no status to return. */
static void ignored_children(void)
{
    set_handler(SIGCHLD, SIG_IGN);
    errno = 0;
    CHECK_EQ(system("exit 2"), -1);
    CHECK_EQ(errno, ECHILD);
    CHECK(handler_of(SIGCHLD) == SIG_IGN);
    set_handler(SIGCHLD, SIG_DFL);
}

/* Signals sent to the whole process group (Ctrl-C on a terminal) while
 * system runs: the caller's handlers run in the caller, never in its child
 * between the fork and the shell.  A sender in the group signals it every
 * few hundred microseconds while system runs over and over; a handler that
 * finds itself in another process reports through a pipe. */
static pid_t storm_caller;
static int storm_report = -1;
static volatile int storm_seen;

static void storm_handler(int s)
{
    (void)s;
    if (getpid() != storm_caller)
        write(storm_report, "!", 1);
    else
        storm_seen++;
}

static const int storm_signals[] = {SIGINT, SIGTERM, SIGUSR1, SIGHUP};
#define STORM_SIGNALS (sizeof storm_signals / sizeof storm_signals[0])

static long ms_since(const struct timespec *start)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - start->tv_sec) * 1000L + (now.tv_nsec - start->tv_nsec) / 1000000L;
}

static void group_storm(void)
{
    int fds[2];
    if (!CHECK_EQ(setpgid(0, 0), 0) || !CHECK_EQ(pipe(fds), 0))
        return;
    storm_caller = getpid();
    storm_report = fds[1];
    for (unsigned i = 0; i < STORM_SIGNALS; i++)
        set_handler(storm_signals[i], storm_handler);

    pid_t sender = fork();
    if (sender == 0) {
        for (unsigned i = 0; i < STORM_SIGNALS; i++)
            set_handler(storm_signals[i], SIG_IGN);
        /* Ends by itself too, should the caller be gone. */
        struct timespec pause = {0, 300000};
        for (unsigned n = 0; n < 40000 && getppid() == storm_caller; n++) {
            kill(0, storm_signals[n % STORM_SIGNALS]);
            nanosleep(&pause, NULL);
        }
        _exit(0);
    }

    /* Bounded: 150 commands or 2.5 seconds, whichever comes first. */
    struct timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    int calls = 0, failed = 0;
    while (calls < 150 && ms_since(&start) < 2500) {
        failed += system("exit 0") == -1;
        calls++;
    }
    kill(sender, SIGKILL);
    waitpid(sender, NULL, 0);

    char reports[256];
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    ssize_t strays = read(fds[0], reports, sizeof reports);
    CHECK_EQ(strays < 0 ? 0 : strays, 0);
    CHECK_EQ(failed, 0);
    /* The storm did reach the group while the commands ran. */
    CHECK(storm_seen > 10);
    CHECK(calls > 10);
}

int main(void)
{
    statuses();
    no_shell();
    interrupt_and_quit();
    child_signal();
    interrupted_wait();
    ignored_children();
    check_in_child("signals to the group while system runs", group_storm);
    return check_done();
}

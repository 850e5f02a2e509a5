// system: runs a command line through /bin/sh and waits for it.
//
// While it waits, SIGINT and SIGQUIT are ignored (a keyboard interrupt is
// for the command, not for its caller) and SIGCHLD is blocked, so that a
// caller's SIGCHLD handler cannot reap the shell first; it runs, if at all,
// once the mask is restored, with the child already reaped.
//
// Every signal is blocked across the fork.  Until it execs the shell, the
// child is a copy of the caller with the caller's handlers: a signal sent to
// the process group then (Ctrl-C on a terminal) would run the caller's
// handler in the child, and a handler that jumps back to a prompt leaves two
// copies of the program reading the terminal.  So the child first sets every
// caught signal back to its default action, then restores the caller's mask
// and runs the shell, which gets the dispositions an exec would have given it.
#include <errno.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

extern "C" {
// The shell's argument vector.  The child writes the command into its own
// copy just before exec; the caller's copy is never written.
const char *system_argv[4] = {"/bin/sh", "-c", nullptr, nullptr};
}

namespace {

bool is_caught(sighandler_t handler)
{
    return handler != SIG_DFL && handler != SIG_IGN;
}

// In the child, with every signal blocked.  The caller's SIGINT and SIGQUIT
// actions are in `interrupt` and `quit` (the live ones are the ignore
// actions), so they are judged from there.
[[noreturn]] void run_shell(const char *command, const struct sigaction &interrupt,
                            const struct sigaction &quit, const sigset_t &mask)
{
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    for (int sig = 1; sig < NSIG; ++sig) {
        struct sigaction now;
        if (sig == SIGINT || sig == SIGQUIT) {
            const struct sigaction &caller = sig == SIGINT ? interrupt : quit;
            sigaction(sig, is_caught(caller.sa_handler) ? &standard : &caller, nullptr);
        } else if (sigaction(sig, nullptr, &now) == 0 && is_caught(now.sa_handler)) {
            sigaction(sig, &standard, nullptr);
        }
    }
    sigprocmask(SIG_SETMASK, &mask, nullptr);
    system_argv[2] = command;
    execve(system_argv[0], const_cast<char *const *>(system_argv), environ);
    _exit(127);
}

} // namespace

extern "C" int system(const char *command)
{
    // No command: only whether there is a shell to run one.
    if (!command)
        return access(system_argv[0], X_OK) == 0;

    struct sigaction ignore = {}, saved_int, saved_quit;
    ignore.sa_handler = SIG_IGN;
    sigset_t all, saved_mask;
    sigfillset(&all);
    sigaction(SIGINT, &ignore, &saved_int);
    sigaction(SIGQUIT, &ignore, &saved_quit);
    sigprocmask(SIG_BLOCK, &all, &saved_mask);

    const pid_t pid = fork();
    if (pid == 0)
        run_shell(command, saved_int, saved_quit, saved_mask);

    // The caller waits with its own mask and SIGCHLD blocked.
    sigset_t waiting = saved_mask;
    sigaddset(&waiting, SIGCHLD);
    sigprocmask(SIG_SETMASK, &waiting, nullptr);

    // The result is a status that a wait wrote, or -1: a wait interrupted
    // by a caught signal is made again; any other failure (ECHILD when the
    // caller ignores SIGCHLD, and children are reaped unasked) is reported.
    int result = -1;
    if (pid > 0) {
        int status;
        pid_t got;
        while ((got = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
        }
        if (got == pid)
            result = status;
    }
    const int error = errno;
    sigaction(SIGINT, &saved_int, nullptr);
    sigaction(SIGQUIT, &saved_quit, nullptr);
    sigprocmask(SIG_SETMASK, &saved_mask, nullptr);
    errno = error;
    return result;
}

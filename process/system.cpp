// system: runs a command line through /bin/sh and waits for it.
//
// While it waits, SIGINT and SIGQUIT are ignored (a keyboard interrupt is
// for the command, not for its caller) and SIGCHLD is blocked, so that a
// caller's SIGCHLD handler cannot reap the shell first; it runs, if at all,
// once the mask is restored, with the child already reaped.  The child puts
// the caller's actions and mask back before it runs the shell.
#include <errno.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

extern "C" {

// The shell's argument vector.  The child writes the command into its own
// copy just before exec; the caller's copy is never written.
const char *system_argv[4] = {"/bin/sh", "-c", nullptr, nullptr};

int system(const char *command)
{
    struct sigaction ignore = {}, saved_int, saved_quit;
    ignore.sa_handler = SIG_IGN;
    sigset_t block = {{1ul << (SIGCHLD - 1), 0}}, saved_mask;
    sigaction(SIGINT, &ignore, &saved_int);
    sigaction(SIGQUIT, &ignore, &saved_quit);
    sigprocmask(SIG_BLOCK, &block, &saved_mask);

    const pid_t pid = fork();
    if (pid == 0) {
        sigaction(SIGINT, &saved_int, nullptr);
        sigaction(SIGQUIT, &saved_quit, nullptr);
        sigprocmask(SIG_SETMASK, &saved_mask, nullptr);
        system_argv[2] = command;
        execve(system_argv[0], const_cast<char *const *>(system_argv), environ);
        _exit(127);
    }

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

} // extern "C"

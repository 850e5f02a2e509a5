/* A small init: run a command, reap every child, pass signals on.
 *
 *   init COMMAND [ARGUMENTS...]
 *
 * What an init of a container does, and what a program started as process 1
 * of a PID namespace must do: orphans are handed to it, so it reaps every
 * child that ends, not only its command; SIGTERM and SIGINT sent to it go on
 * to the command; it ends with the command's exit status (128 + the signal
 * for a command killed by one).  It logs to the kernel log (and, with
 * LOG_PERROR, to standard error), since it runs before any log daemon.
 */
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <syslog.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s COMMAND [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    openlog("init", LOG_PID | LOG_PERROR, LOG_DAEMON);
    /* Process 1 of a PID namespace is handed the orphans anyway; elsewhere
     * ask to be their subreaper (a kernel or emulator without the call
     * leaves them to the system's init, which is harmless). */
    if (getpid() != 1)
        prctl(PR_SET_CHILD_SUBREAPER, 1);

    /* The signals are taken one at a time with sigwaitinfo: blocked from
     * now on, so none arrives between the fork and the first wait. */
    sigset_t handled, previous;
    sigemptyset(&handled);
    sigaddset(&handled, SIGCHLD);
    sigaddset(&handled, SIGTERM);
    sigaddset(&handled, SIGINT);
    sigprocmask(SIG_BLOCK, &handled, &previous);

    pid_t command = fork();
    if (command < 0) {
        syslog(LOG_ERR, "cannot fork: %s", strerror(errno));
        return 1;
    }
    if (command == 0) {
        sigprocmask(SIG_SETMASK, &previous, NULL);
        execvp(argv[1], argv + 1);
        syslog(LOG_ERR, "cannot run %s: %s", argv[1], strerror(errno));
        _exit(127);
    }
    syslog(LOG_INFO, "started %s as process %d", argv[1], (int)command);

    int status = 0;
    for (int running = 1; running;) {
        siginfo_t info;
        int sig = sigwaitinfo(&handled, &info);
        if (sig == SIGTERM || sig == SIGINT) {
            syslog(LOG_NOTICE, "passing %s on to process %d", sig == SIGTERM ? "SIGTERM" : "SIGINT",
                   (int)command);
            kill(command, sig);
            continue;
        }
        if (sig != SIGCHLD)
            continue; /* interrupted: wait again */
        /* One SIGCHLD may stand for several children that ended. */
        int child_status;
        pid_t pid;
        while ((pid = waitpid(-1, &child_status, WNOHANG)) > 0) {
            if (pid == command) {
                status = child_status;
                running = 0;
            } else {
                syslog(LOG_INFO, "reaped process %d", (int)pid);
            }
        }
    }

    int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (WIFEXITED(status))
        syslog(LOG_INFO, "%s exited with status %d", argv[1], code);
    else
        syslog(LOG_INFO, "%s was killed by signal %d", argv[1], WTERMSIG(status));
    closelog();
    return code;
}

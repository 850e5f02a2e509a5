/* A small init: run a command, reap every child, pass signals on.
 *
 *   init [-m] COMMAND [ARGUMENTS...]
 *
 * What an init of a container does, and what a program started as process 1
 * of a PID namespace must do: orphans are handed to it, so it reaps every
 * child that ends, not only its command; SIGTERM and SIGINT sent to it go on
 * to the command; it ends with the command's exit status (128 + the signal
 * for a command killed by one).  It logs to the kernel log (and, with
 * LOG_PERROR, to standard error), since it runs before any log daemon.
 *
 * -m: init is the machine's first process, started by the kernel (from an
 * initramfs, say: rdinit=/init -- -m COMMAND...).  It mounts /proc, /sys
 * and /dev first, and when the command ends it stops what is left and
 * powers the machine off instead of ending: the kernel panics when its
 * first process exits.
 */
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/reboot.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <syslog.h>
#include <time.h>
#include <unistd.h>

/* What the command and the log need; one already mounted is fine. */
static void mount_basics(void)
{
    static const struct { const char *type, *target; } fs[] = {
        {"proc", "/proc"}, {"sysfs", "/sys"}, {"devtmpfs", "/dev"},
    };
    for (unsigned i = 0; i < sizeof fs / sizeof fs[0]; i++) {
        mkdir(fs[i].target, 0755);
        if (mount(fs[i].type, fs[i].target, fs[i].type, 0, NULL) != 0 && errno != EBUSY)
            fprintf(stderr, "init: cannot mount %s: %s\n", fs[i].target, strerror(errno));
    }
}

/* Every other process is asked to end, then made to; then the power goes. */
static void power_off(void)
{
    struct timespec grace = {1, 0};
    kill(-1, SIGTERM);
    nanosleep(&grace, NULL);
    kill(-1, SIGKILL);
    while (waitpid(-1, NULL, WNOHANG) > 0)
        ;
    syslog(LOG_INFO, "powering off");
    sync();
    reboot(RB_POWER_OFF);
    syslog(LOG_ERR, "cannot power off: %s", strerror(errno));
}

int main(int argc, char **argv)
{
    int machine = argc > 1 && strcmp(argv[1], "-m") == 0;
    if (machine) {
        argv++;
        argc--;
    }
    if (argc < 2) {
        fprintf(stderr, "usage: %s [-m] COMMAND [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    if (machine)
        mount_basics();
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
    if (machine)
        power_off();
    closelog();
    return code;
}

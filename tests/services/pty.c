/* Pseudo-terminals: a master from getpt, its slave unlocked, named and
 * opened; isatty on terminals (controlling or not, the console among them),
 * files and bad descriptors. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "check.h"
#include "child.h"

static void pair(void)
{
    int master = getpt();
    if (!CHECK(master >= 0))
        return;
    CHECK_EQ(fcntl(master, F_GETFD), 0);            /* not close-on-exec */
    CHECK_EQ(fcntl(master, F_GETFL) & O_ACCMODE, O_RDWR);
    CHECK_EQ(grantpt(master), 0);

    unsigned number = ~0u;
    CHECK_EQ(ioctl(master, TIOCGPTN, &number), 0);
    char want[32];
    snprintf(want, sizeof want, "/dev/pts/%u", number);
    char *name = ptsname(master);
    CHECK_STR(name, want);

    /* Locked until unlockpt. */
    errno = 0;
    CHECK_EQ(open(want, O_RDWR | O_NOCTTY), -1);
    CHECK_EQ(errno, EIO);
    CHECK_EQ(unlockpt(master), 0);
    int slave = open(want, O_RDWR | O_NOCTTY);
    if (CHECK(slave >= 0)) {
        /* A terminal, though not this process's controlling terminal. */
        errno = EDOM;
        CHECK_EQ(isatty(slave), 1);
        CHECK_EQ(errno, EDOM);
        /* The master is a terminal too. */
        CHECK_EQ(isatty(master), 1);
        CHECK_EQ(errno, EDOM);
        close(slave);
    }

    /* As the controlling terminal of a new session it counts as well. */
    pid_t child = fork();
    if (child == 0) {
        if (setsid() < 0)
            _exit(2);
        int tty = open(want, O_RDWR);                /* becomes the controlling terminal */
        errno = EDOM;
        _exit(tty >= 0 && isatty(tty) == 1 && errno == EDOM ? 0 : 1);
    }
    int status = -1;
    CHECK_EQ(waitpid(child, &status, 0), child);
    CHECK_EQ(status, 0);

    /* ptsname's buffer is shared: a second master's name replaces the first. */
    int second = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (CHECK(second >= 0)) {
        CHECK_EQ(fcntl(second, F_GETFD), FD_CLOEXEC);
        CHECK(ptsname(second) == name);
        CHECK(strcmp(name, want) != 0);
        close(second);
    }
    close(master);
}

/* An init reads the console before it has a controlling terminal: a
 * process in a new session, without one, opens /dev/console. */
static void console(void)
{
    pid_t child = fork();
    if (child == 0) {
        if (setsid() < 0)
            _exit(2);
        int fd = open("/dev/console", O_RDWR | O_NOCTTY);
        if (fd < 0)
            _exit(3);
        errno = EDOM;
        _exit(isatty(fd) == 1 && errno == EDOM ? 0 : 1);
    }
    check_child_status(child, 3, "no console to open");
}

static void not_terminals(const char *program)
{
    /* Descriptor 0 an ordinary file: this program's own. */
    int file = open(program, O_RDONLY);
    if (!CHECK(file >= 0) || !CHECK(dup2(file, 0) == 0))
        return;
    errno = 0;
    CHECK(ptsname(0) == NULL);
    CHECK_EQ(errno, ENOTTY);
    errno = 0;
    CHECK_EQ(unlockpt(0), -1);
    CHECK_EQ(errno, ENOTTY);
    errno = 0;
    CHECK_EQ(grantpt(0), -1);
    CHECK_EQ(errno, EINVAL);
    errno = 0;
    CHECK_EQ(grantpt(-1), -1);
    CHECK_EQ(errno, EBADF);

    static const int fds[] = { 0, -1, 999 };
    for (unsigned i = 0; i < sizeof fds / sizeof fds[0]; i++) {
        errno = EXDEV;
        CHECK_EQ(isatty(fds[i]), 0);
        CHECK_EQ(errno, EXDEV);
    }
    close(file);
}

int main(int argc, char **argv)
{
    (void)argc;
    pair();
    console();
    not_terminals(argv[0]);
    return check_done();
}

/* The terminal attribute functions on a pseudo-terminal: attributes set are
 * the attributes read back, raw mode clears exactly its bits, line control,
 * and the foreground process group and session of a controlling terminal. */
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdio.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "check.h"

static int open_pair(int *master)
{
    char name[32];
    int unlock = 0;
    unsigned number;
    *master = open("/dev/ptmx", O_RDWR | O_NOCTTY);
    if (*master < 0 || ioctl(*master, TIOCSPTLCK, &unlock) != 0 || ioctl(*master, TIOCGPTN, &number) != 0)
        return -1;
    snprintf(name, sizeof name, "/dev/pts/%u", number);
    return open(name, O_RDWR | O_NOCTTY);
}

int main(void)
{
    /* cfmakeraw from all bits set: what it clears, what it sets, nothing
     * else touched. */
    struct termios t;
    memset(&t, 0xff, sizeof t);
    cfmakeraw(&t);
    CHECK_EQ(t.c_iflag, ~(tcflag_t)(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON));
    CHECK_EQ(t.c_oflag, ~(tcflag_t)OPOST);
    CHECK_EQ(t.c_lflag, ~(tcflag_t)(ECHO | ECHONL | ICANON | ISIG | IEXTEN));
    CHECK_EQ(t.c_cflag, ~(tcflag_t)PARENB);
    CHECK(t.c_cc[VMIN] == 1 && t.c_cc[VTIME] == 0 && t.c_cc[VINTR] == 0xff && t.c_line == 0xff);

    /* Speeds: the B constants, other values refused. */
    static const speed_t speeds[] = {B0, B50, B9600, B38400, B57600, B115200, B4000000};
    for (unsigned i = 0; i < sizeof speeds / sizeof speeds[0]; i++) {
        CHECK(cfsetospeed(&t, speeds[i]) == 0);
        CHECK_EQ(cfgetospeed(&t), speeds[i]);
        CHECK_EQ(cfgetispeed(&t), speeds[i]);
        CHECK_EQ(t.c_cflag & ~CBAUD, ~(tcflag_t)(PARENB | CBAUD));
    }
    CHECK(cfsetispeed(&t, B1200) == 0 && cfgetispeed(&t) == B1200);
    CHECK(cfsetispeed(&t, 0) == 0 && cfgetospeed(&t) == B1200);
    errno = 0;
    CHECK(cfsetospeed(&t, 9600) == -1 && errno == EINVAL && cfgetospeed(&t) == B1200);
    errno = 0;
    CHECK(cfsetispeed(&t, 115200) == -1 && errno == EINVAL);

    /* A round trip on the terminal. */
    int master, slave = open_pair(&master);
    if (!CHECK(slave >= 0))
        return check_done();
    struct termios before, after;
    memset(&before, 0, sizeof before);
    CHECK(tcgetattr(slave, &before) == 0);
    CHECK(before.c_lflag & ICANON);
    t = before;
    cfmakeraw(&t);
    CHECK(cfsetospeed(&t, B19200) == 0);
    t.c_cc[VINTR] = 7;
    static const int actions[] = {TCSANOW, TCSADRAIN, TCSAFLUSH};
    for (unsigned i = 0; i < 3; i++) {
        memset(&after, 0, sizeof after);
        CHECK(tcsetattr(slave, actions[i], &t) == 0);
        CHECK(tcgetattr(slave, &after) == 0);
        CHECK(after.c_iflag == t.c_iflag && after.c_oflag == t.c_oflag && after.c_lflag == t.c_lflag);
        CHECK(cfgetospeed(&after) == B19200 && (after.c_cflag & CSIZE) == CS8);
        CHECK(after.c_cc[VMIN] == 1 && after.c_cc[VTIME] == 0 && after.c_cc[VINTR] == 7);
    }
    /* Raw mode in effect: a byte written to the master is readable at once
     * with no newline, and not echoed. */
    char c = 0;
    CHECK(write(master, "r", 1) == 1 && read(slave, &c, 1) == 1 && c == 'r');
    CHECK(tcsetattr(slave, TCSANOW, &before) == 0);
    CHECK(tcgetattr(slave, &after) == 0 && (after.c_lflag & ICANON) && after.c_lflag == before.c_lflag);
    /* ioctl with an integer third argument: the value itself reaches the
     * kernel (0 to 2 name queues to flush, 5 none). */
    CHECK(ioctl(slave, TCFLSH, 2) == 0);
    errno = 0;
    CHECK(ioctl(slave, TCFLSH, 5) == -1 && errno == EINVAL);
    errno = 0;
    CHECK(tcsetattr(slave, 3, &t) == -1 && errno == EINVAL);
    errno = 0;
    CHECK(tcsetattr(slave, -1, &t) == -1 && errno == EINVAL);
    CHECK(tcgetattr(slave, &after) == 0 && after.c_lflag == before.c_lflag);

    /* tcflow: output stopped, nothing goes out (a non-blocking write finds
     * no room); resumed, it flows again. */
    CHECK_EQ(fcntl(slave, F_SETFL, O_NONBLOCK), 0);
    CHECK_EQ(tcflow(slave, TCOOFF), 0);
    errno = 0;
    CHECK(write(slave, "o", 1) == -1 && errno == EAGAIN);
    CHECK_EQ(tcflow(slave, TCOON), 0);
    CHECK(write(slave, "o", 1) == 1 && read(master, &c, 1) == 1 && c == 'o');
    CHECK_EQ(tcdrain(slave), 0);
    CHECK_EQ(tcsendbreak(slave, 0), 0);
    CHECK_EQ(tcflow(slave, TCIOFF), 0);
    CHECK_EQ(tcflow(slave, TCION), 0);
    errno = 0;
    CHECK(tcflow(slave, 9) == -1 && errno == EINVAL);
    /* tcflush: a line the slave has not read is gone. */
    struct pollfd readable = {slave, POLLIN, 0};
    CHECK(write(master, "in\n", 3) == 3 && poll(&readable, 1, 5000) == 1);
    CHECK_EQ(tcflush(slave, TCIFLUSH), 0);
    errno = 0;
    CHECK(read(slave, &c, 1) == -1 && errno == EAGAIN);
    CHECK_EQ(tcflush(slave, TCIOFLUSH), 0);
    CHECK_EQ(tcflush(slave, TCOFLUSH), 0);
    errno = 0;
    CHECK(tcflush(slave, 3) == -1 && errno == EINVAL);
    CHECK_EQ(fcntl(slave, F_SETFL, 0), 0);

    /* Not a terminal. */
    int fds[2];
    CHECK(pipe(fds) == 0);
    errno = 0;
    CHECK(tcgetattr(fds[0], &after) == -1 && errno == ENOTTY);
    errno = 0;
    CHECK(tcsetattr(fds[0], TCSANOW, &before) == -1 && errno == ENOTTY);
    errno = 0;
    CHECK(tcgetpgrp(fds[0]) == -1 && errno == ENOTTY);
    errno = 0;
    CHECK(tcgetsid(fds[0]) == -1 && errno == ENOTTY);
    errno = 0;
    CHECK(tcdrain(fds[0]) == -1 && errno == ENOTTY);
    errno = 0;
    CHECK(tcflush(fds[0], TCIFLUSH) == -1 && errno == ENOTTY);

    /* The foreground group: in a new session the terminal becomes the
     * controlling one, with the leader's group in the foreground. */
    pid_t child = fork();
    if (child == 0) {
        int status = 0;
        if (setsid() < 0)
            _exit(10);
        if (ioctl(slave, TIOCSCTTY, 0) != 0)
            _exit(11);
        if (tcgetpgrp(slave) != getpid())
            status |= 1;
        if (tcsetpgrp(slave, getpid()) != 0)
            status |= 2;
        if (tcgetsid(slave) != getpid())
            status |= 8;
        errno = 0;
        if (tcsetpgrp(slave, 999999) != -1 || (errno != ESRCH && errno != EPERM))
            status |= 4;
        _exit(status);
    }
    int status = -1;
    CHECK(waitpid(child, &status, 0) == child);
    CHECK(WIFEXITED(status));
    CHECK_EQ(WEXITSTATUS(status), 0);
    /* This process has no controlling terminal there. */
    errno = 0;
    CHECK(tcgetpgrp(slave) == -1 && errno == ENOTTY);
    errno = 0;
    CHECK(tcgetsid(slave) == -1 && errno == ENOTTY);
    return check_done();
}

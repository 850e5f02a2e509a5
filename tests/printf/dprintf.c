/* dprintf and vdprintf: the stream front-ends on a descriptor number. */
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "check.h"

static int call_vdprintf(int fd, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int n = vdprintf(fd, fmt, ap);
    va_end(ap);
    return n;
}

/* Everything waiting in the pipe, terminated. */
static size_t drain(int fd, char *buf, size_t size)
{
    size_t got = 0;
    ssize_t n;
    while (got < size - 1 && (n = read(fd, buf + got, size - 1 - got)) > 0)
        got += (size_t)n;
    buf[got] = 0;
    return got;
}

int main(void)
{
    int fds[2];
    char buf[128];
    CHECK(pipe(fds) == 0);
    CHECK_EQ(dprintf(fds[1], "%s-%d-%x", "ab", -7, 255u), 8);
    CHECK_EQ(call_vdprintf(fds[1], "[%5s|%-3c]", "x", 'y'), 11);
    CHECK_EQ(dprintf(fds[1], "%s", ""), 0);
    CHECK_EQ(dprintf(fds[1], "%lld", -12345678901LL), 12);
    close(fds[1]);
    CHECK_EQ(drain(fds[0], buf, sizeof buf), 31);
    CHECK(strcmp(buf, "ab--7-ff[    x|y  ]-12345678901") == 0);
    close(fds[0]);

    /* A result longer than any stack buffer arrives whole. */
    CHECK(pipe(fds) == 0);
    char *big = malloc(60001);
    memset(big, 'z', 60000);
    big[60000] = 0;
    CHECK_EQ(dprintf(fds[1], "<%s>", big), 60002);
    close(fds[1]);
    char *back = malloc(60010);
    CHECK_EQ(drain(fds[0], back, 60010), 60002);
    CHECK(back[0] == '<' && back[1] == 'z' && back[60000] == 'z' && back[60001] == '>');
    close(fds[0]);

    /* A descriptor that is not open: a failed write, -1 and EBADF. */
    errno = 0;
    CHECK_EQ(dprintf(77, "lost %d", 1), -1);
    CHECK_EQ(errno, EBADF);
    errno = 0;
    CHECK_EQ(call_vdprintf(-1, "lost"), -1);
    CHECK_EQ(errno, EBADF);

    /* A result past INT_MAX: -1 and EOVERFLOW, nothing written. */
    CHECK(pipe(fds) == 0);
    errno = 0;
    CHECK_EQ(dprintf(fds[1], "x%.*u%.*u", 2147483647, 1, 2147483647, 1), -1);
    CHECK_EQ(errno, EOVERFLOW);
    errno = 0;
    CHECK_EQ(call_vdprintf(fds[1], "%.*u%.*u%.*u", 2147483647, 0, 2147483647, 0, 2147483647, 0), -1);
    CHECK_EQ(errno, EOVERFLOW);
    close(fds[1]);
    CHECK_EQ(drain(fds[0], buf, sizeof buf), 0);
    close(fds[0]);
    return check_done();
}

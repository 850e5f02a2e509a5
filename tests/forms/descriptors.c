/* pipe2 and dup3: the flags they apply, and the errors of their own. */
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include "check.h"

int main(void)
{
    static const struct {
        int flags, cloexec, nonblock;
    } pipe_cases[] = {
        {0, 0, 0},
        {O_CLOEXEC, 1, 0},
        {O_NONBLOCK, 0, 1},
        {O_CLOEXEC | O_NONBLOCK, 1, 1},
    };
    for (unsigned i = 0; i < sizeof pipe_cases / sizeof pipe_cases[0]; i++) {
        int fds[2] = {-1, -1};
        CHECK(pipe2(fds, pipe_cases[i].flags) == 0);
        for (int end = 0; end < 2; end++) {
            CHECK_EQ(fcntl(fds[end], F_GETFD) & FD_CLOEXEC, pipe_cases[i].cloexec);
            CHECK_EQ(!!(fcntl(fds[end], F_GETFL) & O_NONBLOCK), pipe_cases[i].nonblock);
        }
        /* A pipe: what goes in one end comes out of the other. */
        char c = 0;
        CHECK(write(fds[1], "p", 1) == 1 && read(fds[0], &c, 1) == 1 && c == 'p');
        if (pipe_cases[i].nonblock) {
            errno = 0;
            CHECK(read(fds[0], &c, 1) == -1 && errno == EAGAIN);
        }
        close(fds[0]);
        close(fds[1]);
    }
    int fds[2] = {-1, -1};
    errno = 0;
    CHECK(pipe2(fds, O_APPEND) == -1 && errno == EINVAL);
    errno = 0;
    volatile unsigned long unmapped = 8; /* hidden from the compiler's checks */
    CHECK(pipe2((int *)unmapped, 0) == -1 && errno == EFAULT);

    CHECK(pipe(fds) == 0);
    /* dup3 onto a free number, with and without O_CLOEXEC. */
    CHECK_EQ(dup3(fds[1], 20, O_CLOEXEC), 20);
    CHECK_EQ(fcntl(20, F_GETFD), FD_CLOEXEC);
    CHECK_EQ(dup3(fds[1], 21, 0), 21);
    CHECK_EQ(fcntl(21, F_GETFD), 0);
    /* Onto an open one: it is closed first, and now a copy of the other. */
    CHECK_EQ(dup3(fds[0], 21, 0), 21);
    char c = 0;
    CHECK(write(20, "d", 1) == 1 && read(21, &c, 1) == 1 && c == 'd');
    /* The errors dup2 does not have: equal descriptors, unknown flags. */
    errno = 0;
    CHECK_EQ(dup3(fds[0], fds[0], 0), -1);
    CHECK_EQ(errno, EINVAL);
    errno = 0;
    CHECK_EQ(dup3(fds[0], 22, O_NONBLOCK), -1);
    CHECK_EQ(errno, EINVAL);
    errno = 0;
    CHECK_EQ(dup3(99, 22, 0), -1);
    CHECK_EQ(errno, EBADF);
    CHECK(fcntl(22, F_GETFD) == -1);
    return check_done();
}

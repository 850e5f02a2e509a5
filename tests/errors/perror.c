/* perror writes "prefix: text of errno\n" to descriptor 2, psignal
 * "prefix: text of the signal\n" (without "prefix: " when the prefix is null
 * or empty), and both leave errno as it was. */
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "check.h"

static const struct {
    int number;
    const char *prefix, *line;
} cases[] = {
    { ENOENT, "cp", "cp: No such file or directory\n" },
    { EIO, "tool: reading /dev/x", "tool: reading /dev/x: I/O error\n" },
    { ENOTRECOVERABLE, "x", "x: State not recoverable\n" },
    { 41, "x", "x: error 41\n" },
    { 0, "ok", "ok: error 0\n" },
    { -1, "neg", "neg: error 4294967295\n" },
    /* The prefix is not looked at: empty and null come out as the
     * formatter prints them. */
    { EPERM, "", ": Operation not permitted\n" },
    { EPERM, NULL, "(null): Operation not permitted\n" },
};

static const struct {
    int signal;
    const char *prefix, *line;
} signal_cases[] = {
    { SIGINT, "child", "child: Interrupt\n" },
    { SIGTERM, "", "Terminated\n" },
    { SIGSEGV, NULL, "Segment violation\n" },
    { SIGRTMIN + 2, "rt", "rt: Real-time signal 2\n" },
    { 99, "x", "x: Signal 99\n" },
};

/* What descriptor 2 got, against line. */
static void check_line(int fd, const char *line)
{
    char got[128];
    ssize_t n = read(fd, got, sizeof got - 1);
    got[n > 0 ? n : 0] = 0;
    size_t want = strlen(line);
    if (!check_report(n == (ssize_t)want && memcmp(got, line, want) == 0, line, __FILE__, __LINE__)) {
        check_put("  got: ");
        check_put(got);
        check_put("\n");
    }
}

int main(void)
{
    int fds[2];
    if (!CHECK(pipe(fds) == 0 && dup2(fds[1], 2) == 2))
        return check_done();

    for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        errno = cases[i].number;
        perror(cases[i].prefix);
        CHECK_EQ(errno, cases[i].number);
        check_line(fds[0], cases[i].line);
    }
    for (unsigned i = 0; i < sizeof signal_cases / sizeof signal_cases[0]; i++) {
        errno = EXDEV;
        psignal(signal_cases[i].signal, signal_cases[i].prefix);
        CHECK_EQ(errno, EXDEV);
        check_line(fds[0], signal_cases[i].line);
    }

    /* A failed write (descriptor 2 closed) is ignored and does not show in
     * errno either. */
    close(2);
    errno = EACCES;
    perror("nowhere");
    CHECK_EQ(errno, EACCES);
    psignal(SIGINT, "nowhere");
    CHECK_EQ(errno, EACCES);
    return check_done();
}

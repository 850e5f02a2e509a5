/* The kernel-log writer.  Part one reads lines back from the kernel's log
 * (/dev/kmsg); the device lets each open descriptor write about ten lines
 * per five seconds and silently drops the rest, so every round of
 * openlog/closelog writes two lines at most, and each line carries a marker
 * with this process's id to tell it from other writers.  Part two runs in a
 * child chrooted into a scratch directory, where /dev/kmsg is first missing
 * (the fallback to descriptor 2) and then a plain file, which shows every
 * byte the writer produced. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <syslog.h>
#include <unistd.h>

#include "check.h"
#include "kmsg.h"

/* The writer's state, internal names of the full map. */
extern int kmsg_fd;
extern char log_ident[32];

static const char ident40[] = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";

/* ---- Part one: the kernel's log ---- */

static void kernel_log(void)
{
    char marker[32], want[1100], got[1100];
    int reader = open_reader();
    if (!CHECK(reader >= 0))
        return;

    /* No openlog: the first syslog opens the device (close-on-exec), with
     * no identity. */
    snprintf(marker, sizeof marker, "k1-%d", (int)getpid());
    CHECK_EQ(kmsg_fd, -1);
    syslog(3, "x%d %s", 5, marker);
    CHECK(kmsg_fd >= 0);
    CHECK_EQ(fcntl(kmsg_fd, F_GETFD), FD_CLOEXEC);
    /* The kernel files user lines under LOG_USER whatever we asked. */
    CHECK_EQ(find_record(reader, marker, got, sizeof got), LOG_USER | 3);
    snprintf(want, sizeof want, "x5 %s", marker);
    CHECK_STR(got, want);
    closelog();
    CHECK_EQ(kmsg_fd, -1);
    closelog();
    CHECK_EQ(kmsg_fd, -1);

    /* Identity with the process id; severity 6 out of priority 30. */
    snprintf(marker, sizeof marker, "k2-%d", (int)getpid());
    openlog("init", LOG_PID, LOG_DAEMON);
    syslog(30, "hello %s", marker);
    CHECK_EQ(find_record(reader, marker, got, sizeof got), LOG_USER | 6);
    snprintf(want, sizeof want, "init[%d]: hello %s", (int)getpid(), marker);
    CHECK_STR(got, want);
    /* A closed log forgets the identity on the next syslog. */
    closelog();
    snprintf(marker, sizeof marker, "k3-%d", (int)getpid());
    syslog(LOG_LOCAL0 | LOG_WARNING, "bare %s", marker);
    CHECK_EQ(find_record(reader, marker, got, sizeof got), LOG_USER | 4);
    snprintf(want, sizeof want, "bare %s", marker);
    CHECK_STR(got, want);
    closelog();

    /* A 40-character identity is cut to 31; a message ending in a newline
     * gets no second one (the kernel would show it as \x0a). */
    snprintf(marker, sizeof marker, "k4-%d", (int)getpid());
    openlog(ident40, 0, 0);
    syslog(LOG_ERR, "%s\n", marker);
    CHECK_EQ(find_record(reader, marker, got, sizeof got), LOG_USER | 3);
    snprintf(want, sizeof want, "%.31s: %s", ident40, marker);
    CHECK_STR(got, want);
    /* A long message: the line is cut to 1024 bytes, 1020 of message.  A
     * kernel that refuses lines over 992 bytes is given the line again cut
     * to those, 988 of message. */
    snprintf(marker, sizeof marker, "k5-%d", (int)getpid());
    closelog();
    int whole = kmsg_takes_long_lines();
    CHECK(whole >= 0);
    openlog(NULL, 0, 0);
    syslog(LOG_INFO, "%s%4000s", marker, "");
    CHECK_EQ(find_record(reader, marker, got, sizeof got), LOG_USER | 6);
    CHECK_EQ(strlen(got), whole ? 1020 : 988);
    closelog();
    close(reader);
}

/* ---- Part two: byte by byte, in a chroot ---- */

static char scratch[64];

/* Everything readable from fd (a pipe set non-blocking, or a file). */
static size_t read_all(int fd, char *buf, size_t size)
{
    size_t total = 0;
    ssize_t n;
    while (total < size && (n = read(fd, buf + total, size - total)) > 0)
        total += n;
    return total;
}

static void chrooted(int err_pipe)
{
    static char got[4096], want[4096];
    size_t n;

    /* No device: the line goes to descriptor 2, severity prefix and all,
     * and the open is tried again next time. */
    syslog(LOG_ERR, "x%d", 5);
    CHECK_EQ(kmsg_fd, -1);
    n = read_all(err_pipe, got, sizeof got);
    CHECK_BYTES(got, n, "<3>x5\n", 6);
    /* %m is the caller's errno, not the failed open's on the way. */
    errno = EACCES;
    syslog(LOG_ERR, "open failed: %m");
    n = read_all(err_pipe, got, sizeof got);
    CHECK_BYTES(got, n, "<3>open failed: Permission denied\n", 34);
    /* An openlog that cannot open the device keeps the old identity. */
    openlog("first", LOG_PID, 0);
    CHECK_STR(log_ident, "");

    /* The mask: every severity at first; a message left out is not
     * written at all; 0 only reads the mask. */
    CHECK_EQ(setlogmask(LOG_UPTO(LOG_WARNING)), 0xff);
    CHECK_EQ(setlogmask(0), LOG_UPTO(LOG_WARNING));
    syslog(LOG_INFO, "dropped");
    syslog(LOG_DEBUG, "dropped");
    syslog(LOG_WARNING, "kept");
    CHECK_EQ(setlogmask(LOG_MASK(LOG_INFO)), LOG_UPTO(LOG_WARNING));
    syslog(LOG_ERR, "dropped");
    syslog(LOG_LOCAL0 | LOG_INFO, "in");
    CHECK_EQ(setlogmask(LOG_UPTO(LOG_DEBUG)), LOG_MASK(LOG_INFO));
    n = read_all(err_pipe, got, sizeof got);
    CHECK_BYTES(got, n, "<4>kept\n<6>in\n", 14);

    /* Now a plain file stands in for the device. */
    int made = mkdir("/dev", 0755) == 0 && close(open("/dev/kmsg", O_WRONLY | O_CREAT, 0600)) == 0;
    if (!CHECK(made))
        return;
    syslog(LOG_WARNING, "again");
    CHECK(kmsg_fd >= 0);
    openlog("init", LOG_PID, LOG_DAEMON);
    syslog(30, "hello");
    syslog(LOG_INFO, "two\n");                     /* one newline, not two */
    syslog(LOG_INFO, "%s", "");                     /* an empty message still ends the line */
    int device = kmsg_fd;
    openlog("", LOG_PID, 0);                       /* kept open: only options and identity */
    CHECK_EQ(kmsg_fd, device);
    syslog(LOG_DEBUG, "m");
    openlog(ident40, 0, 0);
    syslog(LOG_ALERT, "cut");
    openlog("p", LOG_PERROR, 0);
    syslog(LOG_NOTICE, "both %d", 7);
    syslog(LOG_CRIT, "%s%3000s", "long", "");       /* 1024 bytes, the last a newline */
    /* A message longer than INT_MAX characters has no length to give: the
     * line is as full as for any other long message. */
    syslog(LOG_CRIT, "%.*u%.*u", 2147483647, 7, 2147483647, 7);

    int pid = (int)getpid();
    int w = snprintf(want, sizeof want,
                     "<4>again\n<6>init[%d]: hello\n<6>init[%d]: two\n<6>init[%d]: \n<7>[%d]: m\n"
                     "<1>%.31s: cut\n<5>p: both 7\n<2>p: long",
                     pid, pid, pid, pid, ident40);
    memset(want + w, ' ', 1024 - 8 - 1);            /* "<2>p: " and "long" are 10 bytes */
    w += 1024 - 10 - 1;
    want[w++] = '\n';
    memcpy(want + w, "<2>p: ", 6);
    memset(want + w + 6, '0', 1024 - 6 - 1);
    w += 1024 - 1;
    want[w++] = '\n';
    int file = open("/dev/kmsg", O_RDONLY);
    n = read_all(file, got, sizeof got);
    close(file);
    CHECK_BYTES(got, n, want, (size_t)w);

    /* LOG_PERROR copies the lines without their severity to descriptor 2. */
    n = read_all(err_pipe, got, sizeof got);
    char *both = strstr(want, "<5>p: both 7\n"), *longest = strstr(want, "<2>p: long");
    CHECK_EQ(want + w - longest, 2 * 1024);
    CHECK_BYTES(got, n > 10 ? 10 : n, both + 3, 10);
    CHECK_BYTES(got + 10, n > 1031 ? 1021 : 0, longest + 3, 1021);
    CHECK_BYTES(got + 1031, n > 1031 ? n - 1031 : 0, longest + 1024 + 3, 1021);
}

static void byte_exact(void)
{
    snprintf(scratch, sizeof scratch, "/tmp/tarn-syslog-%d", (int)getpid());
    if (!CHECK(mkdir(scratch, 0700) == 0))
        return;
    int fds[2];
    if (!CHECK(pipe(fds) == 0))
        return;
    pid_t child = fork();
    if (child == 0) {
        fcntl(fds[0], F_SETFL, O_NONBLOCK);
        if (dup2(fds[1], 2) != 2 || chroot(scratch) != 0 || chdir("/") != 0)
            _exit(100);
        chrooted(fds[0]);
        _exit(check_failed ? 1 : 0);
    }
    close(fds[1]);
    int status = -1;
    CHECK_EQ(waitpid(child, &status, 0), child);
    CHECK_EQ(status, 0);
    close(fds[0]);

    char path[96];
    snprintf(path, sizeof path, "%s/dev/kmsg", scratch);
    unlink(path);
    snprintf(path, sizeof path, "%s/dev", scratch);
    rmdir(path);
    CHECK_EQ(rmdir(scratch), 0);
}

int main(void)
{
    kernel_log();
    byte_exact();
    return check_done();
}

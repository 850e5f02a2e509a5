/* A kernel that refuses log lines over 992 bytes (Debian 12's refuses any
 * longer /dev/kmsg write with EINVAL) still gets a long message: the line
 * again, cut to 992 bytes with its newline.  The copy for standard error
 * (LOG_PERROR) stays whole.
 *
 * Such a kernel, or this program run by refuse_long_writes (which makes the
 * kernel refuse writes of 993 to 1024 bytes), shows it; on a kernel that
 * takes the whole line there is nothing to see, and the program says so. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <syslog.h>
#include <unistd.h>

#include "check.h"
#include "kmsg.h"

int main(void)
{
    int whole = kmsg_takes_long_lines();
    if (!CHECK(whole >= 0))
        return check_done();
    if (whole) {
        check_put("skipped: this kernel takes log lines of 1024 bytes\n");
        return check_done();
    }

    char marker[32];
    static char got[2048];
    snprintf(marker, sizeof marker, "cut-%d", (int)getpid());
    int reader = open_reader();
    int err[2];
    if (!CHECK(reader >= 0) || !CHECK(pipe(err) == 0))
        return check_done();
    int saved = dup(2);
    dup2(err[1], 2);
    close(err[1]);
    openlog("cut", LOG_PERROR, 0);
    syslog(LOG_NOTICE, "%s %4000s", marker, "");
    closelog();
    dup2(saved, 2);
    close(saved);

    /* "<5>cut: " and the message up to byte 991, then the newline. */
    CHECK_EQ(find_record(reader, marker, got, sizeof got), LOG_USER | 5);
    CHECK_EQ(strlen(got), 992 - 3 - 1);
    CHECK(strncmp(got, "cut: ", 5) == 0 && strstr(got, marker) == got + 5);

    /* Standard error has the whole line without its severity. */
    ssize_t n = read(err[0], got, sizeof got);
    CHECK_EQ(n, 1024 - 3);
    CHECK(n > 0 && got[n - 1] == '\n' && memchr(got, '\n', (size_t)n - 1) == NULL);
    close(err[0]);
    close(reader);
    return check_done();
}

/* syslog's lines in the kernel log of a real kernel, read back from
 * /dev/kmsg in order: identity, process id, severity, a message ending in
 * a newline, a line close to what this kernel takes (it refuses writes over
 * 992 bytes), and a burst of lines that the machine's printk.devkmsg=on lets
 * through whole. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <syslog.h>
#include <unistd.h>

#include "check.h"
#include "kmsg.h"

enum { BURST = 40 };

int main(void)
{
    int reader = open_reader();
    if (!CHECK(reader >= 0))
        return check_done();

    int pid = (int)getpid();
    char marker[32], want[1024], got[1024];
    snprintf(marker, sizeof marker, "m%d", pid);
    static char long_text[901];
    memset(long_text, 'x', 900);

    openlog("kernel-test", LOG_PID, LOG_DAEMON);
    syslog(LOG_NOTICE, "hello %s", marker);
    syslog(LOG_ERR, "ends in a newline %s\n", marker);
    syslog(LOG_DEBUG, "%s %s", marker, long_text);
    openlog("no-pid", 0, 0);
    for (int i = 0; i < BURST; i++)
        syslog(LOG_INFO, "%s burst %d", marker, i);
    closelog();

    struct {
        int priority;
        const char *format;
        const char *text;
    } lines[] = {
        {LOG_USER | LOG_NOTICE, "kernel-test[%d]: hello %s", NULL},
        {LOG_USER | LOG_ERR, "kernel-test[%d]: ends in a newline %s", NULL},
        {LOG_USER | LOG_DEBUG, "kernel-test[%d]: %s %s", long_text},
    };
    for (unsigned i = 0; i < sizeof lines / sizeof lines[0]; i++) {
        snprintf(want, sizeof want, lines[i].format, pid, marker, lines[i].text);
        CHECK_EQ(find_record(reader, marker, got, sizeof got), lines[i].priority);
        CHECK_STR(got, want);
    }
    int burst = 0;
    for (int i = 0; i < BURST; i++) {
        snprintf(want, sizeof want, "no-pid: %s burst %d", marker, i);
        burst += find_record(reader, marker, got, sizeof got) == (LOG_USER | LOG_INFO) &&
                 strcmp(got, want) == 0;
    }
    CHECK_EQ(burst, BURST);
    CHECK_EQ(find_record(reader, marker, got, sizeof got), -1);
    close(reader);
    return check_done();
}

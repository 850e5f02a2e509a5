/* Reading lines back from the kernel's log, for the tests of syslog: each
 * read of /dev/kmsg gives one record, "priority,sequence,time,flags;message"
 * and then lines of its own that start with a space. */
#ifndef TARN_TESTS_SUPPORT_KMSG_H
#define TARN_TESTS_SUPPORT_KMSG_H

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* The message of the next record that holds marker, in out (the kernel
 * escapes control bytes as \xNN and drops one final newline); the record's
 * priority, or -1 when no such record is left. */
static inline int find_record(int reader, const char *marker, char *out, size_t size)
{
    static char record[8192];
    ssize_t n;
    while ((n = read(reader, record, sizeof record - 1)) > 0 || (n < 0 && errno == EPIPE)) {
        if (n <= 0)
            continue;   /* older records were overwritten: go on */
        record[n] = 0;
        char *text = strchr(record, ';');
        if (!text || !strstr(text, marker))
            continue;
        char *end = strchr(++text, '\n');
        if (end)
            *end = 0;
        snprintf(out, size, "%s", text);
        return atoi(record);
    }
    return -1;
}

#endif

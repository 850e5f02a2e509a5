/* Reading the kernel's log back: the records /dev/kmsg gives a reader
 * ("PRIORITY,SEQUENCE,TIME,FLAGS;MESSAGE\n", one per read). */
#ifndef TARN_TESTS_SUPPORT_KMSG_H
#define TARN_TESTS_SUPPORT_KMSG_H

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* A reader positioned after the last record, so that only newer ones come. */
static inline int open_reader(void)
{
    int fd = open("/dev/kmsg", O_RDONLY | O_NONBLOCK);
    if (fd >= 0)
        lseek(fd, 0, SEEK_END);
    return fd;
}

/* The message of the first newer record that holds marker, in out (the
 * kernel escapes control bytes as \xNN and drops one final newline); the
 * record's priority, or -1 when no such record came. */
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

/* Whether the kernel takes a line of 1024 bytes from /dev/kmsg: 1 when it
 * does, 0 when it refuses it with EINVAL (some kernels refuse lines over 992
 * bytes), -1 when the device cannot be written at all.  The probe line is
 * of the lowest severity. */
static inline int kmsg_takes_long_lines(void)
{
    static char line[1024];
    int fd = open("/dev/kmsg", O_WRONLY);
    if (fd < 0)
        return -1;
    memset(line, '.', sizeof line);
    memcpy(line, "<7>tarn test: the longest line", 30);
    line[sizeof line - 1] = '\n';
    ssize_t n = write(fd, line, sizeof line);
    int refused = n < 0 && errno == EINVAL;
    close(fd);
    return n == (ssize_t)sizeof line ? 1 : refused ? 0 : -1;
}

#endif

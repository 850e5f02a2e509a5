// syslog, vsyslog: one line per message to the kernel log device.
#include <stdio.h>
#include <syslog.h>
#include <unistd.h>

#include "internal/kernel_log.h"

extern "C" void vsyslog(int priority, const char *format, va_list ap)
{
    // A severity the mask leaves out costs nothing: not even the device.
    if (!(log_mask & LOG_MASK(LOG_PRI(priority))))
        return;
    // Opened on first use; this also forgets an identity from before a
    // closelog, as the device is opened with no options.
    if (kmsg_fd == -1)
        openlog(nullptr, 0, 0);

    // The kernel reads the severity from the "<N>" prefix; the facility is
    // dropped.
    char line[1024];
    line[0] = '<';
    line[1] = static_cast<char>('0' + (priority & 7));
    line[2] = '>';
    // The identity is at most 31 characters, so the prefix is short enough
    // for an unbounded sprintf.
    size_t n = 3;
    if (log_options & LOG_PID)
        n += sprintf(line + n, "%s[%u]: ", log_ident, static_cast<unsigned>(getpid()));
    else if (log_ident[0])
        n += sprintf(line + n, "%s: ", log_ident);

    // The message is cut to leave room for the newline.  A length that does
    // not fit, or that the formatter could not give (negative), means the
    // buffer is full of what it could take.
    const int length = vsnprintf(line + n, sizeof line - n, format, ap);
    if (length < 0 || static_cast<size_t>(length) >= sizeof line - 1 - n)
        n = sizeof line - 1;
    else
        n += length;
    if (line[n - 1] != '\n')
        line[n++] = '\n';

    // Nothing to report to: errors are ignored.
    write(kmsg_fd != -1 ? kmsg_fd : 2, line, n);
    if (log_options & LOG_PERROR)
        fwrite_bytes(line + 3, n - 3, stderr);
}

extern "C" void syslog(int priority, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vsyslog(priority, format, ap);
    va_end(ap);
}

// syslog, vsyslog: one line per message to the kernel log device.
#include <errno.h>
#include <stdio.h>
#include <syslog.h>
#include <unistd.h>

#include "internal/kernel_log.h"

namespace {

// The longest line some kernels take from /dev/kmsg (1024 less the room
// they keep for their own record prefix); a longer one fails whole with
// EINVAL.
constexpr size_t KMSG_LINE_MAX = 992;

} // namespace

extern "C" void vsyslog(int priority, const char *format, va_list ap)
{
    // A severity the mask leaves out costs nothing: not even the device.
    if (!(log_mask & LOG_MASK(LOG_PRI(priority))))
        return;
    // %m is the text of errno as the caller left it: opening the device
    // below may change errno first.
    const int error = errno;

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
    errno = error;
    const int length = vsnprintf(line + n, sizeof line - n, format, ap);
    if (length < 0 || static_cast<size_t>(length) >= sizeof line - 1 - n)
        n = sizeof line - 1;
    else
        n += length;
    if (line[n - 1] != '\n')
        line[n++] = '\n';

    // Nothing to report to: errors are ignored.  A line the kernel refuses
    // as too long goes again, cut to what it takes, rather than be lost;
    // the copy for standard error stays whole.
    const int fd = kmsg_fd != -1 ? kmsg_fd : 2;
    if (write(fd, line, n) < 0 && errno == EINVAL && n > KMSG_LINE_MAX) {
        const char cut = line[KMSG_LINE_MAX - 1];
        line[KMSG_LINE_MAX - 1] = '\n';
        write(fd, line, KMSG_LINE_MAX);
        line[KMSG_LINE_MAX - 1] = cut;
    }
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

// openlog, closelog: open and close the kernel log device, set the identity.
#include <fcntl.h>
#include <string.h>
#include <syslog.h>
#include <unistd.h>

#include "internal/kernel_log.h"

extern "C" {
int kmsg_fd = -1;
int log_options;
char log_ident[32];
}

extern "C" void openlog(const char *ident, int option, int facility)
{
    (void)facility;
    if (kmsg_fd == -1) {
        // Close-on-exec: a program we exec should not inherit our log.
        kmsg_fd = open_cloexec("/dev/kmsg", O_WRONLY, 0);
        // No device: keep the old identity, vsyslog falls back to
        // descriptor 2 and tries again next time.
        if (kmsg_fd == -1)
            return;
    }
    log_options = option;
    strncpy(log_ident, ident ? ident : "", sizeof log_ident - 1);
}

extern "C" void closelog(void)
{
    if (kmsg_fd != -1) {
        close(kmsg_fd);
        kmsg_fd = -1;
    }
}

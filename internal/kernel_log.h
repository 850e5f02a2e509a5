// The kernel-log writer's process-wide state, shared by openlog, closelog
// and vsyslog.
#ifndef TARN_INTERNAL_KERNEL_LOG_H
#define TARN_INTERNAL_KERNEL_LOG_H

extern "C" {
// The open log device, or -1 (at start and after closelog).
extern int kmsg_fd;
// The options of the last openlog that had the device open.
extern int log_options;
// The identity: at most 31 characters, the last byte always stays zero.
extern char log_ident[32];
// The severities written, a bit each (LOG_MASK); setlogmask sets it.
extern int log_mask;
}

#endif

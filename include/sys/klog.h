/* The kernel's log buffer (not the writing of log lines to /dev/kmsg). */
#ifndef _TARN_SYS_KLOG_H
#define _TARN_SYS_KLOG_H

#include <bits/cdefs.h>

/* Actions of klogctl */
#define SYSLOG_ACTION_CLOSE         0
#define SYSLOG_ACTION_OPEN          1
#define SYSLOG_ACTION_READ          2
#define SYSLOG_ACTION_READ_ALL      3
#define SYSLOG_ACTION_READ_CLEAR    4
#define SYSLOG_ACTION_CLEAR         5
#define SYSLOG_ACTION_CONSOLE_OFF   6
#define SYSLOG_ACTION_CONSOLE_ON    7
#define SYSLOG_ACTION_CONSOLE_LEVEL 8
#define SYSLOG_ACTION_SIZE_UNREAD   9
#define SYSLOG_ACTION_SIZE_BUFFER   10

__TARN_BEGIN_DECLS

int klogctl(int action, char *buffer, int length);

__TARN_END_DECLS

#endif

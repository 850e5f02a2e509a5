/* The system log, written straight to the kernel's log device /dev/kmsg,
 * one line per message: "<severity>", then "ident[pid]: " (LOG_PID) or
 * "ident: ", then the message and one newline, 1024 bytes at most.  A line
 * the kernel refuses with EINVAL (some refuse more than 992 bytes) goes again
 * cut to 992, its newline last.  %m is the text of errno as syslog found it.
 * The facility is not kept: the kernel files the lines under LOG_USER.  When
 * the device cannot be opened the line goes to descriptor 2 instead.
 *
 * The device lets each open descriptor write about ten lines per five
 * seconds when /proc/sys/kernel/printk_devkmsg is "ratelimit"; lines past
 * that are dropped although write succeeds.  closelog and a new openlog
 * start a fresh allowance. */
#ifndef _TARN_SYSLOG_H
#define _TARN_SYSLOG_H

#include <bits/cdefs.h>
#include <stdarg.h>

/* Severities */
#define LOG_EMERG   0
#define LOG_ALERT   1
#define LOG_CRIT    2
#define LOG_ERR     3
#define LOG_WARNING 4
#define LOG_NOTICE  5
#define LOG_INFO    6
#define LOG_DEBUG   7

/* Facilities (accepted, not used) */
#define LOG_KERN     (0 << 3)
#define LOG_USER     (1 << 3)
#define LOG_MAIL     (2 << 3)
#define LOG_DAEMON   (3 << 3)
#define LOG_AUTH     (4 << 3)
#define LOG_SYSLOG   (5 << 3)
#define LOG_LPR      (6 << 3)
#define LOG_NEWS     (7 << 3)
#define LOG_UUCP     (8 << 3)
#define LOG_CRON     (9 << 3)
#define LOG_AUTHPRIV (10 << 3)
#define LOG_FTP      (11 << 3)
#define LOG_LOCAL0   (16 << 3)
#define LOG_LOCAL1   (17 << 3)
#define LOG_LOCAL2   (18 << 3)
#define LOG_LOCAL3   (19 << 3)
#define LOG_LOCAL4   (20 << 3)
#define LOG_LOCAL5   (21 << 3)
#define LOG_LOCAL6   (22 << 3)
#define LOG_LOCAL7   (23 << 3)

#define LOG_PRIMASK       0x07
#define LOG_FACMASK       0x03f8
#define LOG_PRI(p)        ((p) & LOG_PRIMASK)
#define LOG_FAC(p)        (((p) & LOG_FACMASK) >> 3)
#define LOG_MAKEPRI(f, s) ((f) | (s))
#define LOG_MASK(s)       (1 << (s))
#define LOG_UPTO(s)       ((1 << ((s) + 1)) - 1)

/* Options of openlog: LOG_PID and LOG_PERROR act, the others are accepted. */
#define LOG_PID    0x01
#define LOG_CONS   0x02
#define LOG_ODELAY 0x04
#define LOG_NDELAY 0x08
#define LOG_NOWAIT 0x10
#define LOG_PERROR 0x20

__TARN_BEGIN_DECLS

/* Opens the device (once, close-on-exec) and sets the options and the ident,
 * cut to 31 characters.  If the device cannot be opened nothing changes. */
void openlog(const char *ident, int option, int facility);
/* A syslog after closelog, with no openlog between, opens the device anew
 * and forgets the ident and options. */
void syslog(int priority, const char *format, ...) __attribute__((__format__(__printf__, 2, 3)));
void vsyslog(int priority, const char *format, va_list ap) __attribute__((__format__(__printf__, 2, 0)));
void closelog(void);
/* Sets which severities are written (LOG_MASK(s) for one, LOG_UPTO(s) for s
 * and the more urgent; all of them at start) and returns the mask before;
 * a mask of 0 changes nothing.  A message outside it is dropped unread. */
int setlogmask(int mask);

__TARN_END_DECLS

#endif

/* Calendar time and sleeping.  time_t is 32-bit: the calendar covers
 * 1901-12-13 20:45:52 to 2038-01-19 03:14:07 UTC.  Local time follows TZ
 * when it holds a POSIX rule ("CET-1CEST,M3.5.0,M10.5.0/3") and is UTC
 * otherwise; no zone files are read. */
#ifndef _TARN_TIME_H
#define _TARN_TIME_H

#include <bits/cdefs.h>
#include <bits/types.h>
#include <bits/time.h>

/* Clock identifiers of the kernel */
#define CLOCK_REALTIME           0
#define CLOCK_MONOTONIC          1
#define CLOCK_PROCESS_CPUTIME_ID 2
#define CLOCK_THREAD_CPUTIME_ID  3
#define CLOCK_MONOTONIC_RAW      4
#define CLOCK_REALTIME_COARSE    5
#define CLOCK_MONOTONIC_COARSE   6
#define CLOCK_BOOTTIME           7

/* tm_gmtoff and tm_zone keep their names unless the program asks for a
 * strict standard alone (as with -std=c99 or _POSIX_C_SOURCE and no
 * _DEFAULT_SOURCE, _BSD_SOURCE or _GNU_SOURCE), where they are reserved
 * names instead; the record is the same. */
#if defined(_GNU_SOURCE) || defined(_DEFAULT_SOURCE) || defined(_BSD_SOURCE) || \
    !(defined(__STRICT_ANSI__) || defined(_ISOC99_SOURCE) || defined(_ISOC11_SOURCE) || \
      defined(_POSIX_SOURCE) || defined(_POSIX_C_SOURCE) || defined(_XOPEN_SOURCE))
#define __TARN_TM_FIELD(name) tm_##name
#else
#define __TARN_TM_FIELD(name) __tm_##name
#endif

struct tm {
	int tm_sec;   /* 0-60 */
	int tm_min;   /* 0-59 */
	int tm_hour;  /* 0-23 */
	int tm_mday;  /* 1-31 */
	int tm_mon;   /* 0-11 */
	int tm_year;  /* years since 1900 */
	int tm_wday;  /* 0-6, Sunday 0 */
	int tm_yday;  /* 0-365 */
	int tm_isdst; /* > 0 daylight-saving time, 0 standard time, < 0 unknown */
	long __TARN_TM_FIELD(gmtoff);        /* seconds east of UTC */
	const char *__TARN_TM_FIELD(zone);   /* the zone's name */
};

__TARN_BEGIN_DECLS

/* Seconds since 1970-01-01 00:00 UTC, also stored in *result when that
 * is not null. */
time_t time(time_t *result);
/* On interruption the kernel stores the time left in *remaining. */
int nanosleep(const struct timespec *request, struct timespec *remaining);
/* time_t is 32-bit: these clocks, like time(), stop being representable in
 * January 2038. */
int clock_gettime(clockid_t clock, struct timespec *now);
int clock_getres(clockid_t clock, struct timespec *resolution);

/* Broken-down time, UTC ("GMT") or local.  The plain forms share one
 * static record each. */
struct tm *gmtime(const time_t *t);
struct tm *gmtime_r(const time_t *t, struct tm *result);
struct tm *localtime(const time_t *t);
struct tm *localtime_r(const time_t *t, struct tm *result);
/* The time the fields name (local or UTC), the fields normalised; -1 with
 * EOVERFLOW when it lies outside time_t. */
time_t mktime(struct tm *tm);
time_t timegm(struct tm *tm);
/* "Sun Sep 16 01:03:52 1973\n" in 26 bytes; null with EOVERFLOW when the
 * text would not fit. */
char *asctime(const struct tm *tm);
char *asctime_r(const struct tm *tm, char *buf);
char *ctime(const time_t *t);
char *ctime_r(const time_t *t, char *buf);
size_t strftime(char *buf, size_t size, const char *format, const struct tm *tm);
char *strptime(const char *text, const char *format, struct tm *tm);

/* Reads TZ into these: the names of standard and daylight-saving time,
 * seconds west of UTC of standard time, and whether TZ has a
 * daylight-saving rule.  Every local-time function reads TZ again. */
void tzset(void);
extern char *tzname[2];
extern long timezone;
extern int daylight;

__TARN_END_DECLS

/* difftime returns a double: the program computes it, the library holds
 * no floating point. */
static __inline__ double difftime(time_t __end, time_t __start)
{
	return (double)__end - (double)__start;
}

#endif

/* Calendar time and sleeping. */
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

__TARN_END_DECLS

#endif

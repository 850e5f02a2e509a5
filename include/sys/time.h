/* Time of day, interval timers and file times in microseconds. */
#ifndef _TARN_SYS_TIME_H
#define _TARN_SYS_TIME_H

#include <bits/cdefs.h>
#include <bits/types.h>
#include <bits/time.h>
#include <sys/select.h>

struct timezone {
	int tz_minuteswest;
	int tz_dsttime;
};

#define ITIMER_REAL    0
#define ITIMER_VIRTUAL 1
#define ITIMER_PROF    2

/* it_value counts down to the next expiry; on expiry the timer reloads from it_interval, and a
   zero interval makes it fire once. */
struct itimerval {
	struct timeval it_interval;
	struct timeval it_value;
};

#define timerisset(tv) ((tv)->tv_sec || (tv)->tv_usec)
#define timerclear(tv) ((void)((tv)->tv_sec = 0, (tv)->tv_usec = 0))
/* CMP is an operator token such as < or >=; the seconds decide unless they are equal, so {1,
   900000} < {2, 0} is true. */
#define timercmp(a, b, CMP) \
	((a)->tv_sec == (b)->tv_sec ? (a)->tv_usec CMP (b)->tv_usec \
				    : (a)->tv_sec CMP (b)->tv_sec)
/* Expects each tv_usec below 1000000 so one carry suffices: 1.700000 plus 2.500000 gives 3 and
   1200000, then 4 and 200000. */
#define timeradd(a, b, result) \
	do { \
		(result)->tv_sec = (a)->tv_sec + (b)->tv_sec; \
		(result)->tv_usec = (a)->tv_usec + (b)->tv_usec; \
		if ((result)->tv_usec >= 1000000) { \
			(result)->tv_sec++; \
			(result)->tv_usec -= 1000000; \
		} \
	} while (0)
/* The same range rule with one borrow: 3.200000 minus 1.500000 gives 2 and -300000, then 1 and
   700000. */
#define timersub(a, b, result) \
	do { \
		(result)->tv_sec = (a)->tv_sec - (b)->tv_sec; \
		(result)->tv_usec = (a)->tv_usec - (b)->tv_usec; \
		if ((result)->tv_usec < 0) { \
			(result)->tv_sec--; \
			(result)->tv_usec += 1000000; \
		} \
	} while (0)

__TARN_BEGIN_DECLS

int gettimeofday(struct timeval *now, struct timezone *zone);
int settimeofday(const struct timeval *now, const struct timezone *zone);
int getitimer(int which, struct itimerval *value);
int setitimer(int which, const struct itimerval *value, struct itimerval *old_value);
/* times[0] is the access time, times[1] the modification time; a null
 * pointer sets both to now. */
int utimes(const char *path, const struct timeval times[2]);
int futimesat(int dirfd, const char *path, const struct timeval times[2]);

__TARN_END_DECLS

#endif

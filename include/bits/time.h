/* The two time records of the kernel interface, shared by <time.h>,
 * <sys/time.h>, <sys/select.h>, <poll.h> and <sys/resource.h>.
 * Both are two 32-bit words on i386. */
#ifndef _TARN_BITS_TIME_H
#define _TARN_BITS_TIME_H

#include <bits/types.h>

struct timespec {
	time_t tv_sec;
	long tv_nsec;
};

struct timeval {
	time_t tv_sec;
	suseconds_t tv_usec;
};

#endif

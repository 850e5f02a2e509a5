/* Scheduling priorities and resource usage. */
#ifndef _TARN_SYS_RESOURCE_H
#define _TARN_SYS_RESOURCE_H

#include <bits/cdefs.h>
#include <bits/types.h>
#include <bits/time.h>

/* What the who argument of getpriority and setpriority names */
#define PRIO_PROCESS 0
#define PRIO_PGRP    1
#define PRIO_USER    2

#define RUSAGE_SELF     0
#define RUSAGE_CHILDREN (-1)

/* The kernel's record: two times, then fourteen counters (72 bytes). */
struct rusage {
	struct timeval ru_utime;
	struct timeval ru_stime;
	long ru_maxrss;
	long ru_ixrss;
	long ru_idrss;
	long ru_isrss;
	long ru_minflt;
	long ru_majflt;
	long ru_nswap;
	long ru_inblock;
	long ru_oublock;
	long ru_msgsnd;
	long ru_msgrcv;
	long ru_nsignals;
	long ru_nvcsw;
	long ru_nivcsw;
};

__TARN_BEGIN_DECLS

/* Returns the nice value, -20 to 19; a nice value of -1 looks like a
 * failure, so clear errno first to tell them apart. */
int getpriority(int which, id_t who);
int setpriority(int which, id_t who, int nice_value);

__TARN_END_DECLS

#endif

/* Process times in clock ticks. */
#ifndef _TARN_SYS_TIMES_H
#define _TARN_SYS_TIMES_H

#include <bits/cdefs.h>
#include <bits/types.h>

struct tms {
	clock_t tms_utime;
	clock_t tms_stime;
	clock_t tms_cutime;
	clock_t tms_cstime;
};

__TARN_BEGIN_DECLS

/* Returns the ticks since an arbitrary point in the past. */
clock_t times(struct tms *record);

__TARN_END_DECLS

#endif

/* Setting file times in whole seconds. */
#ifndef _TARN_UTIME_H
#define _TARN_UTIME_H

#include <bits/cdefs.h>
#include <bits/types.h>

struct utimbuf {
	time_t actime;
	time_t modtime;
};

__TARN_BEGIN_DECLS

/* A null times pointer sets both times to now. */
int utime(const char *path, const struct utimbuf *times);

__TARN_END_DECLS

#endif

// timegm: mktime for fields in UTC.
#include <errno.h>
#include <time.h>

#include "calendar.h"

// Turns UTC fields into seconds, fails with EOVERFLOW outside the time range, then rewrites the
// fields normalised through gmtime_r.
extern "C" time_t timegm(struct tm *tm)
{
    long long t;
    if (!tarn::seconds_from_civil(tm, &t) || t < tarn::TIME_MIN || t > tarn::TIME_MAX) {
        errno = EOVERFLOW;
        return -1;
    }
    time_t result = static_cast<time_t>(t);
    gmtime_r(&result, tm);
    return result;
}

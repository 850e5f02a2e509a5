// gmtime, gmtime_r: UTC fields of a time, named "GMT".
#include <time.h>

#include "calendar.h"

extern "C" {

struct tm *gmtime_r(const time_t *t, struct tm *out)
{
    tarn::civil_from_seconds(*t, 0, out);
    out->tm_isdst = 0;
    out->tm_gmtoff = 0;
    out->tm_zone = "GMT";
    return out;
}

struct tm *gmtime(const time_t *t)
{
    static struct tm result;
    return gmtime_r(t, &result);
}

} // extern "C"

// localtime, localtime_r: the fields of a time in the zone TZ describes.
// Both read TZ again on every call, so a program that changes it sees the
// change at once, with or without tzset.
#include <time.h>

#include "calendar.h"

namespace tarn {

struct tm *local_civil(long long t, struct tm *out)
{
    const zone &z = current_zone;
    int dst = z.has_dst && zone_dst_at(z, t);
    civil_from_seconds(t, z.offset[dst], out);
    out->tm_isdst = dst;
    out->tm_gmtoff = z.offset[dst];
    out->tm_zone = z.name[dst];
    return out;
}

} // namespace tarn

extern "C" {

struct tm *localtime_r(const time_t *t, struct tm *out)
{
    tarn::load_zone();
    return tarn::local_civil(*t, out);
}

struct tm *localtime(const time_t *t)
{
    static struct tm result;
    return localtime_r(t, &result);
}

} // extern "C"

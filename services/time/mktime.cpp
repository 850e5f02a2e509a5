// mktime: the time that broken-down local time names, its fields
// normalised.  tm_isdst > 0 reads the fields as daylight-saving time and 0
// as standard time, whatever is in force then (the fields come back in the
// time that is); < 0 lets the rule decide.  A local time that occurs twice
// (the hour daylight saving ends) is the earlier instant; one that never
// occurs (the hour it starts) is read with the offset of before the change,
// and so lands after it.
#include <errno.h>
#include <time.h>

#include "calendar.h"

namespace tarn {

bool zone_seconds(const struct tm *in, long long *t)
{
    long long local;
    if (!seconds_from_civil(in, &local))
        return false;
    const zone &z = current_zone;
    long long standard = local - z.offset[0];
    long long saving = local - z.offset[1];
    if (in->tm_isdst >= 0 || !z.has_dst) {
        *t = in->tm_isdst > 0 ? saving : standard;
        return true;
    }
    bool standard_fits = !zone_dst_at(z, standard);
    bool saving_fits = zone_dst_at(z, saving);
    if (standard_fits != saving_fits)
        *t = standard_fits ? standard : saving;
    else if (standard_fits)
        *t = standard < saving ? standard : saving;
    else
        *t = standard > saving ? standard : saving;
    return true;
}

} // namespace tarn

extern "C" time_t mktime(struct tm *tm)
{
    tarn::load_zone();
    long long t;
    if (!tarn::zone_seconds(tm, &t) || t < tarn::TIME_MIN || t > tarn::TIME_MAX) {
        errno = EOVERFLOW;
        return -1;
    }
    tarn::local_civil(t, tm);
    return static_cast<time_t>(t);
}

// Whether daylight-saving time is in force at an instant, by the rule of
// the instant's year in UTC: the period starts at its first change (a local
// standard time) and ends at its second (a local daylight-saving time).
// When the end comes first in the year, as in the southern hemisphere, the
// period spans the new year.
#include "calendar.h"

namespace tarn {
namespace {

long long change_time(const zone_change &c, long year, long offset)
{
    long long day = days_from_civil(year, 0);
    if (c.form == 'J') {
        day += c.day - 1 + (c.day >= 60 && leap_year(year));
    } else if (c.form == 'D') {
        day += c.day;
    } else {
        // The first such weekday of the month, then the week; the fifth
        // is the last, which may be the fourth.
        int start = month_start(year, c.month);
        int next = c.month < 11 ? month_start(year, c.month + 1) : 365 + leap_year(year);
        int yday = start + (c.weekday - weekday(day + start) + 7) % 7 + (c.week - 1) * 7;
        day += yday < next ? yday : yday - 7;
    }
    return day * SECONDS_PER_DAY + c.time - offset;
}

} // namespace

bool zone_dst_at(const zone &z, long long t)
{
    struct tm utc;
    civil_from_seconds(t, 0, &utc);
    long year = utc.tm_year + 1900L;
    long long start = change_time(z.change[0], year, z.offset[0]);
    long long end = change_time(z.change[1], year, z.offset[1]);
    return start < end ? t >= start && t < end : t < end || t >= start;
}

} // namespace tarn

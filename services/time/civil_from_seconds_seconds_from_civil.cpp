// The proleptic Gregorian calendar both ways: seconds since 1970 into
// fields and fields (taken as they are, out of range or not) into seconds.
#include "calendar.h"

namespace tarn {
namespace {

constexpr short days_before_month[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Leap days between 1970 and the start of year (negative before 1970): the
// leap years before it, less the 477 before 1970.
long leap_days_before(long year)
{
    long before = year - 1;
    return floor_div(before, 4) - floor_div(before, 100) + floor_div(before, 400) - 477;
}

} // namespace

int month_start(long year, int month)
{
    return days_before_month[month] + (month > 1 && leap_year(year));
}

long long days_from_civil(long year, int month)
{
    return 365LL * (year - 1970) + leap_days_before(year) + month_start(year, month);
}

int weekday(long long days)
{
    return static_cast<int>((days % 7 + 11) % 7); // 1970-01-01 was a Thursday
}

int month_of_yday(long year, int yday)
{
    int month = yday > 0 ? yday / 32 : 0; // never past the month yday lies in
    while (month < 11 && yday >= month_start(year, month + 1))
        ++month;
    return month;
}

void civil_from_seconds(long long t, long offset, struct tm *out)
{
    t += offset;
    long long days = t / SECONDS_PER_DAY;
    long second = static_cast<long>(t - days * SECONDS_PER_DAY);
    if (second < 0) {
        second += SECONDS_PER_DAY;
        --days;
    }
    out->tm_hour = static_cast<int>(second / 3600);
    out->tm_min = static_cast<int>(second / 60 % 60);
    out->tm_sec = static_cast<int>(second % 60);
    out->tm_wday = weekday(days);

    // 400 years have 146097 days: the estimate is at most a year off.
    long year = 1970 + static_cast<long>(days * 400 / 146097);
    while (days < days_from_civil(year, 0))
        --year;
    while (days >= days_from_civil(year + 1, 0))
        ++year;
    int yday = static_cast<int>(days - days_from_civil(year, 0));
    int month = month_of_yday(year, yday);
    out->tm_year = static_cast<int>(year - 1900);
    out->tm_mon = month;
    out->tm_mday = yday - month_start(year, month) + 1;
    out->tm_yday = yday;
}

bool seconds_from_civil(const struct tm *in, long long *seconds)
{
    long long year = in->tm_year + 1900LL + floor_div(in->tm_mon, 12);
    // Beyond 2^30 years no field of int range could bring the time back.
    if (year < -(1LL << 30) || year > (1LL << 30))
        return false;
    long long days = days_from_civil(static_cast<long>(year), static_cast<int>(floor_mod(in->tm_mon, 12))) +
                     in->tm_mday - 1;
    *seconds = days * SECONDS_PER_DAY + in->tm_hour * 3600LL + in->tm_min * 60LL + in->tm_sec;
    return true;
}

} // namespace tarn

// What the calendar-time functions share: the proleptic Gregorian
// arithmetic, the time zone read from TZ, and the English names of the C
// locale.  Seconds are carried in 64 bits inside, so that a local time just
// past the end of the 32-bit range is still a number the callers can test
// against it; time_t itself is 32-bit.
#ifndef TARN_SERVICES_TIME_CALENDAR_H
#define TARN_SERVICES_TIME_CALENDAR_H

#include <time.h>

namespace tarn {

constexpr long SECONDS_PER_DAY = 86400;
constexpr long long TIME_MIN = -2147483647LL - 1;
constexpr long long TIME_MAX = 2147483647LL;

// Division rounding toward minus infinity, for years and days before 1970.
inline long floor_div(long a, long b)
{
    return a / b - (a % b < 0);
}
inline long floor_mod(long a, long b)
{
    return a - floor_div(a, b) * b;
}

// A set of letters as bits, for the conversions a modifier accepts.
constexpr unsigned long long letter_set(const char *letters)
{
    unsigned long long set = 0;
    for (; *letters; ++letters)
        set |= 1ULL << (*letters - 'A');
    return set;
}
inline bool in_letter_set(unsigned long long set, char c)
{
    unsigned index = static_cast<unsigned char>(c - 'A');
    return index < 58 && (set >> index & 1);
}

inline bool leap_year(long year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Days from 1970-01-01 to the first of month (0-11) of year.
long long days_from_civil(long year, int month);
// Days of year before month (0-11) begins.
int month_start(long year, int month);
// The weekday (0 Sunday) of a day counted from 1970-01-01.
int weekday(long long days);
// The month (0-11) day yday (from 0) of year lies in, or 11 past the year.
int month_of_yday(long year, int yday);
// The fields tm_sec to tm_yday of the instant t seen offset seconds east of
// UTC; the others are left alone.
void civil_from_seconds(long long t, long offset, struct tm *out);
// The seconds since 1970 that tm_year to tm_sec name read as UTC, every
// field taken as it is (months beyond 11, negative days, ...); false when
// the year lies beyond any time a time_t could reach.
bool seconds_from_civil(const struct tm *in, long long *seconds);

// One end of the daylight-saving period of a TZ rule: day J (1-365, never
// counting February 29), day D (0-365, counting it) or weekday of week w of
// month m (Mm.w.d, week 5 being the last), at time seconds of local time.
struct zone_change {
    char form; // 'J', 'D' or 'M'
    unsigned char month, week, weekday;
    short day;
    long time;
};

// The zone TZ describes: offsets east of UTC for standard time (0) and
// daylight-saving time (1), the names, and when daylight saving starts (0)
// and ends (1).  Without a daylight-saving rule offset[1] is still the
// standard offset plus an hour, which mktime applies to tm_isdst > 0.
struct zone {
    long offset[2];
    bool has_dst;
    zone_change change[2];
    char name[2][16];
};

// The zone the last tzset read.
extern zone current_zone;

// Reads TZ into current_zone (and tzname, timezone, daylight).
void load_zone();
// Whether daylight-saving time is in force at UTC instant t.
bool zone_dst_at(const zone &z, long long t);
// localtime_r's work, with the zone already loaded.
struct tm *local_civil(long long t, struct tm *out);
// mktime's work without the range check: the instant the fields of tm
// name in the current zone, read as tm_isdst says; false when their year
// lies beyond any time a time_t could reach.
bool zone_seconds(const struct tm *in, long long *t);

// The English names of the C locale, full; the abbreviations are their
// first three letters.
extern const char *const weekday_names[7];
extern const char *const month_names[12];

} // namespace tarn

#endif

// tzset and the zone it reads: TZ holds a POSIX rule or means UTC.  No
// zone files are read, so a name such as "Europe/Berlin" (or any text that
// is not a whole rule) is UTC, named "UTC", as is an unset TZ.
//
//   std offset [dst [offset] [,start[/time],end[/time]]]
//
// A name is three to fifteen letters, or three to fifteen letters, digits,
// '+' and '-' between '<' and '>'.  An offset [+-]hh[:mm[:ss]] is the time
// to add to local time to reach UTC (hours up to 24); daylight-saving time
// is an hour ahead of standard time unless its own offset is given.  A
// change is Jn (1-365, February 29 never counted), n (0-365, counted) or
// Mm.w.d (day d of week w of month m; week 5 is the last), at a local time
// of day [+-]hh[:mm[:ss]] with hours from -167 to 167 (2:00 by default).
// Without changes daylight saving runs from M3.2.0 to M11.1.0.
#include <stdlib.h>
#include <time.h>

#include "calendar.h"

namespace tarn {

zone current_zone;

namespace {

bool is_digit(char c)
{
    return static_cast<unsigned char>(c - '0') <= 9;
}

bool is_letter(char c)
{
    return static_cast<unsigned char>((c | 0x20) - 'a') <= 25;
}

const char *parse_name(const char *s, char *name)
{
    bool quoted = *s == '<';
    s += quoted;
    int n = 0;
    for (; is_letter(*s) || (quoted && (is_digit(*s) || *s == '+' || *s == '-')); ++s) {
        if (n == 15)
            return nullptr;
        name[n++] = *s;
    }
    name[n] = '\0';
    if (n < 3 || (quoted && *s++ != '>'))
        return nullptr;
    return s;
}

// One to digits decimal digits.
const char *parse_number(const char *s, int digits, long *value)
{
    if (!is_digit(*s))
        return nullptr;
    long v = 0;
    for (; digits && is_digit(*s); --digits)
        v = v * 10 + (*s++ - '0');
    *value = v;
    return s;
}

// [+-]hh[:mm[:ss]] in seconds.
const char *parse_time(const char *s, long max_hours, long *seconds)
{
    bool negative = *s == '-';
    s += *s == '-' || *s == '+';
    long hours, part, total;
    if (!(s = parse_number(s, 3, &hours)) || hours > max_hours)
        return nullptr;
    total = hours * 3600;
    for (long unit = 60; unit && *s == ':'; unit /= 60) {
        if (!(s = parse_number(s + 1, 2, &part)) || part > 59)
            return nullptr;
        total += part * unit;
    }
    *seconds = negative ? -total : total;
    return s;
}

const char *parse_change(const char *s, zone_change *c)
{
    long a, week = 0, weekday = 0;
    c->form = *s == 'M' || *s == 'J' ? *s++ : 'D';
    if (!(s = parse_number(s, 3, &a)))
        return nullptr;
    if (c->form == 'M') {
        if (a < 1 || a > 12 || *s != '.' || !(s = parse_number(s + 1, 1, &week)) || week < 1 ||
            week > 5 || *s != '.' || !(s = parse_number(s + 1, 1, &weekday)) || weekday > 6)
            return nullptr;
        a--;
    } else if (a > 365 || (c->form == 'J' && a < 1)) {
        return nullptr;
    }
    c->month = static_cast<unsigned char>(a);
    c->day = static_cast<short>(a);
    c->week = static_cast<unsigned char>(week);
    c->weekday = static_cast<unsigned char>(weekday);
    c->time = 7200;
    return *s == '/' ? parse_time(s + 1, 167, &c->time) : s;
}

bool parse_zone(const char *s, zone *z)
{
    long offset;
    if (!(s = parse_name(s, z->name[0])) || !(s = parse_time(s, 24, &offset)))
        return false;
    z->offset[0] = -offset;
    z->offset[1] = 3600 - offset;
    z->has_dst = *s != '\0';
    if (!z->has_dst) {
        __builtin_memcpy(z->name[1], z->name[0], sizeof z->name[1]);
        return true;
    }
    if (!(s = parse_name(s, z->name[1])))
        return false;
    if (*s && *s != ',') {
        if (!(s = parse_time(s, 24, &offset)))
            return false;
        z->offset[1] = -offset;
    }
    if (!*s) {
        z->change[0] = {'M', 2, 2, 0, 0, 7200};
        z->change[1] = {'M', 10, 1, 0, 0, 7200};
        return true;
    }
    return *s == ',' && (s = parse_change(s + 1, &z->change[0])) && *s == ',' &&
           (s = parse_change(s + 1, &z->change[1])) && !*s;
}

} // namespace

void load_zone()
{
    const char *tz = getenv("TZ");
    if (!tz || !parse_zone(tz, &current_zone))
        parse_zone("UTC0", &current_zone);
    tzname[0] = current_zone.name[0];
    tzname[1] = current_zone.name[1];
    timezone = -current_zone.offset[0];
    daylight = current_zone.has_dst;
}

} // namespace tarn

extern "C" {

char *tzname[2] = {const_cast<char *>("UTC"), const_cast<char *>("UTC")};
long timezone;
int daylight;

void tzset(void)
{
    tarn::load_zone();
}

} // extern "C"

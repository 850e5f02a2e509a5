// asctime, asctime_r: "Sun Sep 16 01:03:52 1973\n" in 26 bytes.  Names out
// of range read "???"; a text that would not fit in the 26 bytes (a year
// past 9999 or before -999, fields far out of range) gives EOVERFLOW and
// leaves nothing promised in the buffer.
#include <errno.h>
#include <stdio.h>
#include <time.h>

#include "calendar.h"

namespace {

const char *abbreviation(const char *const *names, int count, int index)
{
    return static_cast<unsigned>(index) < static_cast<unsigned>(count) ? names[index] : "???";
}

} // namespace

extern "C" {

char *asctime_r(const struct tm *tm, char *buf)
{
    int length = snprintf(buf, 26, "%.3s %.3s%3d %.2d:%.2d:%.2d %lld\n",
                          abbreviation(tarn::weekday_names, 7, tm->tm_wday),
                          abbreviation(tarn::month_names, 12, tm->tm_mon), tm->tm_mday, tm->tm_hour,
                          tm->tm_min, tm->tm_sec, tm->tm_year + 1900LL);
    if (length >= 26) {
        errno = EOVERFLOW;
        return nullptr;
    }
    return buf;
}

char *asctime(const struct tm *tm)
{
    static char text[26];
    return asctime_r(tm, text);
}

} // extern "C"

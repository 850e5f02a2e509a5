// strptime in the C locale.  White space in the format matches any run of
// white space, %n and %t too; other characters match themselves.  Numbers
// may follow white space and take digits while the value can still grow
// within the field's range ("60" for %M is 6, the "0" stays); names match
// in full or by their first three letters, in any case.  Flags and a width
// after the '%' are accepted and change nothing, as are E and O where the
// C locale gives them a meaning (%Ec, %EC, %Ex, %EX, %Ey, %EY, and O before
// b, B, d, e, h, H, I, m, M, S, U, V, w, W, y).  Fields the text
// does not give stay as they were, but the weekday and the day of the year
// are worked out from the date the text gives (and the date from %j or
// from a week of %U or %W with its weekday).
#include <string.h>
#include <strings.h>
#include <time.h>

#include "calendar.h"

namespace {

using namespace tarn;

struct scan_state {
    struct tm *tm;
    int century;
    int week;
    char week_kind; // 'U', 'W' or 0
    bool want_century, want_xday, have_hour12, have_pm, pm, have_wday, have_yday, have_mon, have_mday;
};

bool is_space(char c)
{
    return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

bool is_digit(char c)
{
    return static_cast<unsigned char>(c - '0') <= 9;
}

const char *skip_space(const char *s)
{
    while (is_space(*s))
        ++s;
    return s;
}

const char *number(const char *s, int digits, int low, int high, int *value)
{
    s = skip_space(s);
    if (!is_digit(*s))
        return nullptr;
    int v = 0;
    do
        v = v * 10 + (*s++ - '0');
    while (--digits && is_digit(*s) && v * 10 <= high);
    if (v < low || v > high)
        return nullptr;
    *value = v;
    return s;
}

const char *match_name(const char *s, const char *const *names, int count, int *index)
{
    for (int abbreviated = 0; abbreviated < 2; ++abbreviated)
        for (int i = 0; i < count; ++i) {
            size_t n = abbreviated ? 3 : strlen(names[i]);
            if (strncasecmp(s, names[i], n) == 0) {
                *index = i;
                return s + n;
            }
        }
    return nullptr;
}

const char *scan(const char *s, const char *f, scan_state &st);

const char *scan_one(const char *s, const char *&f, scan_state &st)
{
    struct tm *tm = st.tm;
    while (*f == '_' || *f == '-' || *f == '0' || *f == '^' || *f == '#' || is_digit(*f))
        ++f;
    if ((*f == 'E' && !in_letter_set(letter_set("cCxXyY"), f[1])) ||
        (*f == 'O' && !in_letter_set(letter_set("bBdehHImMSUVwWy"), f[1])))
        return nullptr;
    f += *f == 'E' || *f == 'O';
    char c = *f++;
    if (c == '%') // (out of the switch, whose table then starts at 'A')
        return *s == '%' ? s + 1 : nullptr;
    // A number goes to target, less adjust, within low and high.
    int v, digits = 2, low = 0, high = 99, adjust = 0, *target = &v;
    switch (c) {
    case 'n':
    case 't':
        return skip_space(s);
    case 'a':
    case 'A':
        st.have_wday = true;
        return match_name(s, weekday_names, 7, &tm->tm_wday);
    case 'b':
    case 'B':
    case 'h':
        st.have_mon = st.want_xday = true;
        return match_name(s, month_names, 12, &tm->tm_mon);
    case 'c':
        return scan(s, "%a %b %e %H:%M:%S %Y", st);
    case 'D':
    case 'x':
        return scan(s, "%m/%d/%y", st);
    case 'F':
        return scan(s, "%Y-%m-%d", st);
    case 'r':
        return scan(s, "%I:%M:%S %p", st);
    case 'R':
        return scan(s, "%H:%M", st);
    case 'T':
    case 'X':
        return scan(s, "%H:%M:%S", st);
    case 'p':
    case 'P':
        st.have_pm = true;
        st.pm = strncasecmp(s, "PM", 2) == 0;
        return st.pm || strncasecmp(s, "AM", 2) == 0 ? s + 2 : nullptr;
    case 's': {
        long long t = 0;
        if (!is_digit(*s))
            return nullptr;
        for (; is_digit(*s); ++s)
            if ((t = t * 10 + (*s - '0')) > TIME_MAX)
                return nullptr;
        load_zone();
        local_civil(t, tm);
        return s;
    }
    case 'G':
        if (!is_digit(*s))
            return nullptr;
        while (is_digit(*s))
            ++s;
        return s;
    case 'C':
        target = &st.century;
        st.want_xday = true;
        break;
    case 'd':
    case 'e':
        low = 1;
        high = 31;
        target = &tm->tm_mday;
        st.have_mday = st.want_xday = true;
        break;
    case 'H':
    case 'k':
        high = 23;
        target = &tm->tm_hour;
        st.have_hour12 = false;
        break;
    case 'I':
    case 'l':
        low = 1;
        high = 12;
        target = &tm->tm_hour;
        st.have_hour12 = true;
        break;
    case 'j':
        digits = 3;
        low = 1;
        high = 366;
        adjust = 1;
        target = &tm->tm_yday;
        st.have_yday = true;
        break;
    case 'm':
        low = 1;
        high = 12;
        adjust = 1;
        target = &tm->tm_mon;
        st.have_mon = st.want_xday = true;
        break;
    case 'M':
        high = 59;
        target = &tm->tm_min;
        break;
    case 'S':
        high = 61;
        target = &tm->tm_sec;
        break;
    case 'u':
    case 'w':
        digits = 1;
        low = c == 'u';
        high = c == 'u' ? 7 : 6;
        target = &tm->tm_wday;
        st.have_wday = true;
        break;
    case 'U':
    case 'W':
        // One week number, counted from Sunday once %U has been seen.
        if (!st.week_kind || c == 'U')
            st.week_kind = c;
        high = 53;
        target = &st.week;
        break;
    case 'V':
        high = 53;
        break;
    case 'g':
        break;
    case 'y':
        target = &tm->tm_year;
        st.want_century = st.want_xday = true;
        break;
    case 'Y':
        digits = 4;
        high = 9999;
        adjust = 1900;
        target = &tm->tm_year;
        st.want_century = false;
        st.want_xday = true;
        break;
    case 'z': {
        s = skip_space(s);
        if (*s == 'Z') {
            tm->tm_gmtoff = 0;
            return s + 1;
        }
        if (*s != '+' && *s != '-')
            return nullptr;
        bool negative = *s++ == '-';
        int count = 0;
        v = 0;
        while (count < 4 && is_digit(*s)) {
            v = v * 10 + (*s++ - '0');
            if (++count == 2 && *s == ':' && is_digit(s[1]))
                ++s;
        }
        if (count == 2)
            v *= 100;
        else if (count != 4 || v % 100 > 59)
            return nullptr;
        long offset = v / 100 * 3600L + v % 100 * 60L;
        tm->tm_gmtoff = negative ? -offset : offset;
        return s;
    }
    case 'Z':
        // A zone name tells nothing without zone files: it is passed over.
        for (s = skip_space(s); *s && !is_space(*s);)
            ++s;
        return s;
    default:
        return nullptr;
    }
    if (!(s = number(s, digits, low, high, &v)))
        return nullptr;
    v -= adjust;
    if (c == 'I' || c == 'l')
        v %= 12;
    else if (c == 'u')
        v %= 7;
    else if (c == 'y' && v < 69)
        v += 100;
    *target = v;
    return s;
}

const char *scan(const char *s, const char *f, scan_state &st)
{
    while (s && *f) {
        if (is_space(*f)) {
            s = skip_space(s);
            ++f;
        } else if (*f != '%') {
            s = *s == *f++ ? s + 1 : nullptr;
        } else {
            s = scan_one(s, ++f, st);
        }
    }
    return s;
}

} // namespace

extern "C" char *strptime(const char *text, const char *format, struct tm *tm)
{
    scan_state st = {tm, -1, 0, 0, false, false, false, false, false, false, false, false, false};
    const char *end = scan(text, format, st);
    if (!end)
        return nullptr;

    if (st.have_hour12 && st.pm)
        tm->tm_hour += 12;
    if (st.century >= 0)
        tm->tm_year = (st.want_century ? tm->tm_year % 100 : 0) + (st.century - 19) * 100;
    // A year or month from beyond the text (the fields as they were) may be
    // anything: then nothing is worked out from it.
    long year = tm->tm_year + 1900L;
    if (tm->tm_year > 1 << 29 || tm->tm_year < -(1 << 29))
        return const_cast<char *>(end);
    if (st.want_xday && !st.have_wday) {
        if (st.have_yday && !(st.have_mon && st.have_mday)) {
            int month = month_of_yday(year, tm->tm_yday);
            if (!st.have_mon)
                tm->tm_mon = month;
            if (!st.have_mday)
                tm->tm_mday = tm->tm_yday - month_start(year, month) + 1;
        }
        if (static_cast<unsigned>(tm->tm_mon) <= 11)
            tm->tm_wday = weekday(days_from_civil(year, tm->tm_mon) + tm->tm_mday - 1);
    }
    if (st.want_xday && !st.have_yday && static_cast<unsigned>(tm->tm_mon) <= 11)
        tm->tm_yday = static_cast<int>(month_start(year, tm->tm_mon) - 1LL + tm->tm_mday);
    if (st.week_kind && st.have_wday) {
        int start = st.week_kind == 'U' ? 0 : 1; // the weekday weeks begin on
        if (!st.have_yday)
            tm->tm_yday = (start - weekday(days_from_civil(year, 0)) + 7) % 7 + (st.week - 1) * 7 +
                          (tm->tm_wday - start + 7) % 7;
        int month = month_of_yday(year, tm->tm_yday);
        if (!st.have_mon)
            tm->tm_mon = month;
        if (!st.have_mday)
            tm->tm_mday = tm->tm_yday - month_start(year, month) + 1;
    }
    return const_cast<char *>(end);
}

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

// The day of year's month, and its day in it.
void date_of_yday(long year, int yday, int *month, int *mday)
{
    int m = 0;
    while (m < 11 && yday >= days_from_civil(year, m + 1) - days_from_civil(year, 0))
        ++m;
    *month = m;
    *mday = static_cast<int>(yday - (days_from_civil(year, m) - days_from_civil(year, 0)) + 1);
}

const char *scan(const char *s, const char *f, scan_state &st);

const char *scan_one(const char *s, const char *&f, scan_state &st)
{
    struct tm *tm = st.tm;
    while (*f == '_' || *f == '-' || *f == '0' || *f == '^' || *f == '#' || is_digit(*f))
        ++f;
    if ((*f == 'E' && (!f[1] || !strchr("cCxXyY", f[1]))) ||
        (*f == 'O' && (!f[1] || !strchr("bBdehHImMSUVwWy", f[1]))))
        return nullptr;
    f += *f == 'E' || *f == 'O';
    int v;
    switch (*f++) {
    case '%':
        return *s == '%' ? s + 1 : nullptr;
    case 'n':
    case 't':
        return skip_space(s);
    case 'a':
    case 'A':
        s = match_name(s, weekday_names, 7, &tm->tm_wday);
        st.have_wday = true;
        return s;
    case 'b':
    case 'B':
    case 'h':
        s = match_name(s, month_names, 12, &tm->tm_mon);
        st.have_mon = st.want_xday = true;
        return s;
    case 'c':
        return scan(s, "%a %b %e %H:%M:%S %Y", st);
    case 'C':
        s = number(s, 2, 0, 99, &st.century);
        st.want_xday = true;
        return s;
    case 'd':
    case 'e':
        s = number(s, 2, 1, 31, &tm->tm_mday);
        st.have_mday = st.want_xday = true;
        return s;
    case 'D':
    case 'x':
        return scan(s, "%m/%d/%y", st);
    case 'F':
        return scan(s, "%Y-%m-%d", st);
    case 'H':
    case 'k':
        st.have_hour12 = false;
        return number(s, 2, 0, 23, &tm->tm_hour);
    case 'I':
    case 'l':
        if (!(s = number(s, 2, 1, 12, &v)))
            return nullptr;
        tm->tm_hour = v % 12;
        st.have_hour12 = true;
        return s;
    case 'j':
        if (!(s = number(s, 3, 1, 366, &v)))
            return nullptr;
        tm->tm_yday = v - 1;
        st.have_yday = true;
        return s;
    case 'm':
        if (!(s = number(s, 2, 1, 12, &v)))
            return nullptr;
        tm->tm_mon = v - 1;
        st.have_mon = st.want_xday = true;
        return s;
    case 'M':
        return number(s, 2, 0, 59, &tm->tm_min);
    case 'p':
    case 'P':
        st.have_pm = true;
        st.pm = strncasecmp(s, "PM", 2) == 0;
        return st.pm || strncasecmp(s, "AM", 2) == 0 ? s + 2 : nullptr;
    case 'r':
        return scan(s, "%I:%M:%S %p", st);
    case 'R':
        return scan(s, "%H:%M", st);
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
    case 'S':
        return number(s, 2, 0, 61, &tm->tm_sec);
    case 'T':
    case 'X':
        return scan(s, "%H:%M:%S", st);
    case 'u':
        if (!(s = number(s, 1, 1, 7, &v)))
            return nullptr;
        tm->tm_wday = v % 7;
        st.have_wday = true;
        return s;
    case 'w':
        s = number(s, 1, 0, 6, &tm->tm_wday);
        st.have_wday = true;
        return s;
    case 'U':
    case 'W':
        // One week number, counted from Sunday once %U has been seen.
        if (!st.week_kind || f[-1] == 'U')
            st.week_kind = f[-1];
        return number(s, 2, 0, 53, &st.week);
    case 'V':
        return number(s, 2, 0, 53, &v);
    case 'g':
        return number(s, 2, 0, 99, &v);
    case 'G':
        if (!is_digit(*s))
            return nullptr;
        while (is_digit(*s))
            ++s;
        return s;
    case 'y':
        if (!(s = number(s, 2, 0, 99, &v)))
            return nullptr;
        tm->tm_year = v >= 69 ? v : v + 100;
        st.want_century = st.want_xday = true;
        return s;
    case 'Y':
        if (!(s = number(s, 4, 0, 9999, &v)))
            return nullptr;
        tm->tm_year = v - 1900;
        st.want_century = false;
        st.want_xday = true;
        return s;
    case 'z': {
        s = skip_space(s);
        if (*s == 'Z') {
            tm->tm_gmtoff = 0;
            return s + 1;
        }
        if (*s != '+' && *s != '-')
            return nullptr;
        bool negative = *s++ == '-';
        int digits = 0;
        v = 0;
        while (digits < 4 && is_digit(*s)) {
            v = v * 10 + (*s++ - '0');
            if (++digits == 2 && *s == ':' && is_digit(s[1]))
                ++s;
        }
        if (digits == 2)
            v *= 100;
        else if (digits != 4 || v % 100 > 59)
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
    long year = tm->tm_year + 1900L;
    long long jan1 = days_from_civil(year, 0);
    if (st.want_xday && !st.have_wday) {
        if (st.have_yday && !(st.have_mon && st.have_mday)) {
            int month, mday;
            date_of_yday(year, tm->tm_yday, &month, &mday);
            if (!st.have_mon)
                tm->tm_mon = month;
            tm->tm_mday = st.have_mday ? tm->tm_mday : mday;
        }
        tm->tm_wday = static_cast<int>(((days_from_civil(year, tm->tm_mon) + tm->tm_mday - 1) % 7 + 11) % 7);
    }
    if (st.want_xday && !st.have_yday)
        tm->tm_yday = static_cast<int>(days_from_civil(year, tm->tm_mon) - jan1 + tm->tm_mday - 1);
    if (st.week_kind && st.have_wday) {
        int jan1_wday = static_cast<int>((jan1 % 7 + 11) % 7);
        int start = st.week_kind == 'U' ? 0 : 1; // the weekday weeks begin on
        if (!st.have_yday)
            tm->tm_yday = (start - jan1_wday + 7) % 7 + (st.week - 1) * 7 + (tm->tm_wday - start + 7) % 7;
        int month, mday;
        date_of_yday(year, tm->tm_yday, &month, &mday);
        if (!st.have_mon)
            tm->tm_mon = month;
        if (!st.have_mday)
            tm->tm_mday = mday;
    }
    return const_cast<char *>(end);
}

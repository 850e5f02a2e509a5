// strftime in the C locale, with the GNU flags: '_' pads numbers with
// spaces, '-' leaves them unpadded, '0' pads with zeros (texts too), '^'
// writes upper case and '#' swaps the case of names (lower case for %p and
// %Z); the last padding flag wins.  A width pads the field on the left.  E
// and O are accepted where the C locale gives them a meaning (the plain
// conversion); a directive that is not understood is written as it stands.
// A composite (%c, %D, %F, %r, %R, %T, %x, %X) is formatted first and then
// padded as one text.  The year is tm_year + 1900 in int arithmetic,
// wrapping as other C libraries' does.  The result is 0 when it does not
// fit with its NUL.
#include <string.h>
#include <time.h>

#include "calendar.h"

namespace {

using namespace tarn;

enum letter_case { AS_IS, UPPER, LOWER, NUMBER };

// The output and the directive being expanded.
struct writer {
    char *at, *end;
    bool full;
    char pad; // '_', '-', '0' or 0
    bool upper, swap;
    long width;

    void put(char c)
    {
        if (at < end)
            *at++ = c;
        else
            full = true;
    }
    void fill(char c, long n)
    {
        if (n > end - at) {
            full = true;
            at = end;
            return;
        }
        for (; n > 0; --n)
            *at++ = c;
    }
    // n characters right-aligned in width; the sign of a NUMBER stays in
    // front of zeros.
    void field(const char *text, long n, long width_, char fill_with, letter_case how)
    {
        if (how == NUMBER && fill_with == '0' && *text == '-') {
            put(*text++);
            --n;
            --width_;
        }
        fill(fill_with, width_ - n);
        while (n-- > 0) {
            char c = *text++;
            if ((how == UPPER && static_cast<unsigned char>(c - 'a') <= 25) ||
                (how == LOWER && static_cast<unsigned char>(c - 'A') <= 25))
                c ^= 0x20;
            put(c);
        }
    }
    void text(const char *s, size_t n, letter_case how)
    {
        field(s, static_cast<long>(n), width, pad == '0' ? '0' : ' ', how);
    }
    // digits is the conversion's own width, sign included; spaces says
    // whether it pads with spaces rather than zeros.
    void number(long v, int digits, bool spaces);
};

// The decimal digits of v, with its sign, ending at end.
char *decimal(long long v, char *end)
{
    unsigned long long u = v < 0 ? 0 - static_cast<unsigned long long>(v) : v;
    do
        *--end = static_cast<char>('0' + u % 10);
    while (u /= 10);
    if (v < 0)
        *--end = '-';
    return end;
}

void writer::number(long v, int digits, bool spaces)
{
    char buf[24];
    char *start = decimal(v, buf + sizeof buf);
    bool zeros = pad == '0' || (!pad && !spaces);
    field(start, buf + sizeof buf - start, pad == '-' || digits < width ? width : digits, zeros ? '0' : ' ',
          NUMBER);
}

int wrapping_add(int a, int b)
{
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

// Days from the Monday that starts week 1 of the ISO year around yday.
// (Fields far out of range give some number, without overflow.)
long long iso_days(long long yday, long long wday)
{
    long long monday = yday - (wday + 6) % 7;
    return yday - ((monday + 3) % 7 + 7) % 7 + 3;
}

// The ISO 8601 week-based year of tm, and (through week) its week.
int iso_year(const struct tm *tm, int year, int *week)
{
    long long days = iso_days(tm->tm_yday, tm->tm_wday);
    int before = wrapping_add(year, -1);
    if (days < 0) {
        days = iso_days(tm->tm_yday + 365LL + leap_year(before), tm->tm_wday);
        year = before;
    } else {
        long long next = iso_days(tm->tm_yday - 365LL - leap_year(year), tm->tm_wday);
        if (next >= 0) {
            days = next;
            year = wrapping_add(year, 1);
        }
    }
    *week = static_cast<int>(days / 7 + 1);
    return year;
}

size_t format(char *buf, size_t size, const char *f, const struct tm *tm);

__attribute__((noinline)) void convert_one(writer &out, const char *start, const char *&f, const struct tm *tm)
{
    out.pad = 0;
    out.upper = out.swap = false;
    out.width = 0;
    for (;; ++f) {
        if (*f == '_' || *f == '-' || *f == '0')
            out.pad = *f;
        else if (*f == '^')
            out.upper = true;
        else if (*f == '#')
            out.swap = true;
        else
            break;
    }
    for (; static_cast<unsigned char>(*f - '0') <= 9; ++f)
        if (out.width < 100000000) // beyond any buffer
            out.width = out.width * 10 + (*f - '0');
    char modifier = *f == 'E' || *f == 'O' ? *f++ : 0;
    char c = *f;
    if (c)
        ++f;
    letter_case upper = out.upper ? UPPER : AS_IS;
    size_t directive_length = static_cast<size_t>(f - start);
    constexpr unsigned long long with_e = letter_set("CPRTXYZcnprstuxyz");
    constexpr unsigned long long with_o = letter_set("BCGHIMPRSTUVWZbdeghjklmnprstuwyz");
    if (!c || (modifier && c != '%' && !in_letter_set(modifier == 'E' ? with_e : with_o, c))) {
        // '#' has already made a month name's letters upper case.
        bool month = in_letter_set(letter_set("bBh"), c);
        return out.text(start, directive_length, out.swap && month ? UPPER : upper);
    }

    letter_case own_case = out.swap ? LOWER : upper;
    int year = wrapping_add(tm->tm_year, 1900);
    int hour12 = tm->tm_hour > 12 ? tm->tm_hour - 12 : tm->tm_hour == 0 ? 12 : tm->tm_hour;
    const char *text = nullptr;
    int value, digits = 2, week;
    bool spaces = false;
    if (c == '%') // (out of the switch, whose table then starts at 'A')
        return out.text("%", 1, AS_IS);
    switch (c) {
    case 'a':
    case 'A':
    case 'b':
    case 'h':
    case 'B': {
        bool day = c == 'a' || c == 'A';
        unsigned index = static_cast<unsigned>(day ? tm->tm_wday : tm->tm_mon);
        if (index >= (day ? 7u : 12u))
            return out.text("?", 1, AS_IS);
        text = (day ? weekday_names : month_names)[index];
        return out.text(text, c == 'A' || c == 'B' ? strlen(text) : 3, out.swap ? UPPER : upper);
    }
    case 'p':
        return out.text(tm->tm_hour > 11 ? "PM" : "AM", 2, own_case);
    case 'P':
        return out.text(tm->tm_hour > 11 ? "pm" : "am", 2, AS_IS);
    case 'Z':
        text = tm->tm_zone;
        if (!text) {
            load_zone();
            text = tm->tm_isdst < 0 ? "" : tzname[tm->tm_isdst > 0];
        }
        return out.text(text, strlen(text), own_case);
    case 'z': {
        if (tm->tm_isdst < 0)
            return;
        unsigned long offset = static_cast<unsigned long>(tm->tm_gmtoff);
        if (tm->tm_gmtoff < 0)
            offset = 0 - offset;
        // The sign and the digits are padded each, as elsewhere.
        out.text(tm->tm_gmtoff < 0 ? "-" : "+", 1, AS_IS);
        value = static_cast<int>(offset / 3600 * 100 + offset / 60 % 60);
        digits = 4;
        break;
    }
    case 'n':
        return out.text("\n", 1, AS_IS);
    case 't':
        return out.text("\t", 1, AS_IS);
    case 'c':
        text = "%a %b %e %H:%M:%S %Y";
        break;
    case 'D':
    case 'x':
        text = "%m/%d/%y";
        break;
    case 'F':
        text = "%Y-%m-%d";
        break;
    case 'r':
        text = "%I:%M:%S %p";
        break;
    case 'R':
        text = "%H:%M";
        break;
    case 'T':
    case 'X':
        text = "%H:%M:%S";
        break;
    case 'C':
        value = static_cast<int>(floor_div(year, 100));
        digits = 1;
        break;
    case 'y':
        value = static_cast<int>(floor_mod(tm->tm_year, 100));
        break;
    case 'Y':
        value = year;
        digits = 1;
        break;
    case 'G':
        value = iso_year(tm, year, &week);
        digits = 1;
        break;
    case 'g':
        value = static_cast<int>(floor_mod(iso_year(tm, year, &week), 100));
        break;
    case 'V':
        iso_year(tm, year, &week);
        value = week;
        break;
    case 'e':
        spaces = true;
        [[fallthrough]];
    case 'd':
        value = tm->tm_mday;
        break;
    case 'k':
        spaces = true;
        [[fallthrough]];
    case 'H':
        value = tm->tm_hour;
        break;
    case 'l':
        spaces = true;
        [[fallthrough]];
    case 'I':
        value = hour12;
        break;
    case 'j':
        value = wrapping_add(tm->tm_yday, 1);
        digits = 3;
        break;
    case 'm':
        value = wrapping_add(tm->tm_mon, 1);
        break;
    case 'M':
        value = tm->tm_min;
        break;
    case 'S':
        value = tm->tm_sec;
        break;
    case 'u':
        value = wrapping_add(tm->tm_wday, 6) % 7 + 1;
        digits = 1;
        break;
    case 'w':
        value = tm->tm_wday;
        digits = 1;
        break;
    case 'U':
    case 'W':
        // Weeks start on Sunday (U) or Monday (W).
        value = static_cast<int>((tm->tm_yday + 7LL - (c == 'U' ? tm->tm_wday : wrapping_add(tm->tm_wday, 6) % 7)) / 7);
        break;
    case 's': {
        // A text: zeros pad it on the left of its sign.
        long long t = -1;
        load_zone();
        zone_seconds(tm, &t);
        char digits_text[24];
        char *first = decimal(t, digits_text + sizeof digits_text);
        return out.text(first, static_cast<size_t>(digits_text + sizeof digits_text - first), AS_IS);
    }
    default:
        return out.text(start, directive_length, upper);
    }
    if (!text)
        return out.number(value, digits, spaces);
    char buf[128];
    out.text(buf, format(buf, sizeof buf, text, tm), upper);
}

size_t format(char *buf, size_t size, const char *f, const struct tm *tm)
{
    writer out = {buf, buf + size, false, 0, false, false, 0};
    while (*f) {
        if (*f != '%') {
            out.put(*f++);
            continue;
        }
        const char *start = f++;
        convert_one(out, start, f, tm);
    }
    if (out.full || out.at == out.end)
        return 0;
    *out.at = '\0';
    return static_cast<size_t>(out.at - buf);
}

} // namespace

extern "C" size_t strftime(char *buf, size_t size, const char *format_text, const struct tm *tm)
{
    return format(buf, size, format_text, tm);
}

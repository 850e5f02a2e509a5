// The calendar-time code built for the host (its public names renamed
// tarn_*) against the host C library, with TZ set on both sides and zone
// files out of the host's reach (TZDIR names no directory), over generated
// cases from a fixed seed: random times of the 32-bit range and the times
// around each year's changes, in a set of POSIX rules; mktime of shifted
// and out-of-range fields; every strftime conversion with random flags,
// widths and buffer sizes; and strptime reading back what strftime wrote,
// whole, changed in case and spacing, or damaged.
//
// Where tarn differs on purpose (docs/choices.md), the expected answer is
// the host's for the same question asked otherwise, or is left out: a
// local time before 1970, where the host applies no rule, is the host's
// answer for the time 400 years on (the calendar repeats); a local time
// that occurs twice is the earlier instant, where the host answers by the
// offset of its previous call; fields far out of range go to the host's
// mktime brought into range; times beyond the 32-bit range must give
// EOVERFLOW; strptime formats leave out what the host refuses or misreads
// (%Ey, %P, %Oy after %C, a modified conversion after one with O, %c after
// one with E) and the weekdays of years before 1.
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

extern "C" {
int tarn_host_errno;
struct tm *tarn_gmtime_r(const time_t *, struct tm *);
struct tm *tarn_localtime_r(const time_t *, struct tm *);
time_t tarn_mktime(struct tm *);
time_t tarn_timegm(struct tm *);
char *tarn_asctime_r(const struct tm *, char *);
char *tarn_ctime_r(const time_t *, char *);
size_t tarn_strftime(char *, size_t, const char *, const struct tm *);
char *tarn_strptime(const char *, const char *, struct tm *);
void tarn_tzset(void);
extern char *tarn_tzname[2];
extern long tarn_timezone;
extern int tarn_daylight;
}

namespace {

unsigned long long rng_state = 0x9e3779b97f4a7c15ull;
unsigned long long next_random()
{
    rng_state ^= rng_state << 13;
    rng_state ^= rng_state >> 7;
    rng_state ^= rng_state << 17;
    return rng_state;
}
long long random_between(long long low, long long high)
{
    return low + static_cast<long long>(next_random() % static_cast<unsigned long long>(high - low + 1));
}

const long long TIME_MIN = -2147483648LL, TIME_MAX = 2147483647LL;

// Rules of every form: names plain and quoted, offsets with minutes and
// seconds, changes of the three kinds at times past 24 hours and negative,
// a southern zone, daylight saving behind standard time, all year long,
// and none.
const char *const zones[] = {
    "UTC0",
    "EST5EDT",
    "CET-1CEST,M3.5.0,M10.5.0/3",
    "<+0530>-5:30",
    "NZST-12NZDT,M9.5.0,M4.1.0/3",
    "PST8PDT,M3.2.0/2:00:00,M11.1.0/2:00:00",
    "<-02>2<-01>,M3.5.0/-1,M10.5.0/0",
    "IST-1GMT0,M10.5.0,M3.5.0/1",
    "EST5EDT4,0/0,J365/25",
    "<+1345>-13:45<+1445>,M9.5.0/2:45,M4.1.0/3:45",
    "LHST-10:30LHDT-11,M10.1.0,M4.1.0",
    "AAA+3:15:30BBB+2:10:05,J60/1:30,J300/-1:15",
    "CCC-7DDD,59/25,300/-25:30:15",
    "EEE+11FFF-12,M2.5.6/167,M11.1.3/-167",
    "GGG-23HHH-24,J1/0,J365/24",
    "WET0WEST,M3.5.0/1,M10.5.0",
    "HST10",
    "<-00>0",
    "XYZ+24",
};

int failures;

void fail(const char *what, const char *zone, const char *detail)
{
    if (++failures <= 40)
        printf("FAIL %s [TZ=%s] %s\n", what, zone, detail);
}

void use_zone(const char *zone)
{
    setenv("TZ", zone, 1);
    tzset();
    tarn_tzset();
}

bool same_tm(const struct tm &a, const struct tm &b)
{
    return a.tm_sec == b.tm_sec && a.tm_min == b.tm_min && a.tm_hour == b.tm_hour &&
           a.tm_mday == b.tm_mday && a.tm_mon == b.tm_mon && a.tm_year == b.tm_year &&
           a.tm_wday == b.tm_wday && a.tm_yday == b.tm_yday && a.tm_isdst == b.tm_isdst &&
           a.tm_gmtoff == b.tm_gmtoff &&
           (a.tm_zone == b.tm_zone || (a.tm_zone && b.tm_zone && strcmp(a.tm_zone, b.tm_zone) == 0));
}

void show_tm(char *out, size_t size, const char *label, const struct tm &t)
{
    snprintf(out, size, "%s %d-%d-%d %d:%d:%d wday %d yday %d isdst %d gmtoff %ld zone %s", label,
             t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday, t.tm_yday,
             t.tm_isdst, t.tm_gmtoff, t.tm_zone ? t.tm_zone : "(null)");
}

void compare_tm(const char *what, const char *zone, long long t, const struct tm &want, const struct tm &got)
{
    if (same_tm(want, got))
        return;
    char detail[400], a[180], b[180];
    show_tm(a, sizeof a, "host", want);
    show_tm(b, sizeof b, "tarn", got);
    snprintf(detail, sizeof detail, "t=%lld %s / %s", t, a, b);
    fail(what, zone, detail);
}

// The zone's variables after tzset.
void check_variables(const char *zone)
{
    if (strcmp(tzname[0], tarn_tzname[0]) || strcmp(tzname[1], tarn_tzname[1]) ||
        timezone != tarn_timezone || daylight != tarn_daylight) {
        char detail[200];
        snprintf(detail, sizeof detail, "host %s/%s %ld %d, tarn %s/%s %ld %d", tzname[0], tzname[1],
                 timezone, daylight, tarn_tzname[0], tarn_tzname[1], tarn_timezone, tarn_daylight);
        fail("tzset", zone, detail);
    }
}

// The host applies a rule's changes only from 1970 on, tarn in every year
// as the rule says.  The calendar repeats every 400 years (146097 days,
// whole weeks), so the host's answer for a time 400 years on is the answer
// for the time itself.
const long long CYCLE = 146097LL * 86400;

void reference_localtime(long long t, struct tm *out)
{
    time_t shifted = static_cast<time_t>(t < 31536000 ? t + CYCLE : t);
    localtime_r(&shifted, out);
    if (t < 31536000)
        out->tm_year -= 400;
}

// mktime 400 years on; false when the host cannot answer.
bool reference_mktime(struct tm *tm, long long *t)
{
    if (tm->tm_year > 2147483647 - 400)
        return false;
    struct tm shifted = *tm;
    shifted.tm_year += 400;
    errno = 0;
    long long r = mktime(&shifted);
    if (r == -1 && errno)
        return false;
    shifted.tm_year -= 400;
    *tm = shifted;
    *t = r - CYCLE;
    return true;
}

// The host's mktime, except that a local time that occurs twice is the
// earlier instant (the host answers by the offset of its previous call),
// and fields far out of range are first brought into range (else the host
// may read them in the other of standard and daylight-saving time).
bool expected_mktime(struct tm *tm, long long *t)
{
    if (tm->tm_isdst < 0) {
        int isdst = tm->tm_isdst;
        errno = 0;
        if (timegm(tm) == -1 && errno)
            return false;
        tm->tm_isdst = isdst;
    }
    struct tm in = *tm;
    if (!reference_mktime(tm, t))
        return false;
    if (in.tm_isdst >= 0)
        return true;
    struct tm standard = in, daylight = in;
    standard.tm_isdst = 0;
    daylight.tm_isdst = 1;
    long long a, b;
    if (!reference_mktime(&standard, &a) || !reference_mktime(&daylight, &b))
        return true;
    if (!standard.tm_isdst && daylight.tm_isdst > 0 && a != b) {
        *tm = a < b ? standard : daylight;
        *t = a < b ? a : b;
    }
    return true;
}

void check_mktime(const char *zone, const struct tm &in, bool utc)
{
    struct tm want = in, got = in;
    long long host;
    errno = 0;
    bool answered = utc ? (host = timegm(&want), !(host == -1 && errno)) : expected_mktime(&want, &host);
    if (!answered)
        return; // beyond the host's range too
    tarn_host_errno = 0;
    long long mine = utc ? tarn_timegm(&got) : tarn_mktime(&got);
    const char *what = utc ? "timegm" : "mktime";
    char detail[200];
    if (host < TIME_MIN || host > TIME_MAX) {
        if (mine != -1 || tarn_host_errno != EOVERFLOW || memcmp(&got, &in, sizeof in)) {
            snprintf(detail, sizeof detail, "host %lld beyond 32 bits: tarn %lld errno %d", host, mine,
                     tarn_host_errno);
            fail(what, zone, detail);
        }
    } else if (host != mine) {
        snprintf(detail, sizeof detail, "fields %d-%d-%d %d:%d:%d isdst %d: host %lld, tarn %lld",
                 in.tm_year, in.tm_mon, in.tm_mday, in.tm_hour, in.tm_min, in.tm_sec, in.tm_isdst, host,
                 mine);
        fail(what, zone, detail);
    } else {
        compare_tm(what, zone, host, want, got);
    }
}

void check_time(const char *zone, long long t)
{
    time_t tt = static_cast<time_t>(t);
    struct tm want, got;
    gmtime_r(&tt, &want);
    tarn_gmtime_r(&tt, &got);
    compare_tm("gmtime_r", zone, t, want, got);
    reference_localtime(t, &want);
    tarn_localtime_r(&tt, &got);
    compare_tm("localtime_r", zone, t, want, got);

    char a[64], b[64];
    if (!asctime_r(&want, a) || !tarn_ctime_r(&tt, b) || strcmp(a, b))
        fail("ctime_r", zone, a);

    // The local fields name the time again, in each reading of tm_isdst.
    for (int isdst = -1; isdst <= 1; ++isdst) {
        struct tm in = want;
        in.tm_isdst = isdst;
        in.tm_wday = 99;
        in.tm_yday = -99;
        check_mktime(zone, in, false);
    }
}

// mktime and timegm of fields moved out of range, by amounts that often
// carry the time across the ends of the 32-bit range.
void check_normalising(const char *zone, long long t)
{
    struct tm base;
    reference_localtime(t, &base);
    static const long long spans[] = {60, 100, 5000, 100000, 3000000, 2147483647LL};
    for (int round = 0; round < 4; ++round) {
        struct tm in = base;
        int *fields[] = {&in.tm_sec, &in.tm_min, &in.tm_hour, &in.tm_mday, &in.tm_mon, &in.tm_year};
        for (int *field : fields)
            if (next_random() % 3 == 0) {
                long long span = spans[next_random() % 6];
                long long v = *field + random_between(-span, span);
                *field = static_cast<int>(v < -2147483647LL ? -2147483647LL : v > 2147483647LL ? 2147483647LL : v);
            }
        in.tm_isdst = static_cast<int>(next_random() % 3) - 1;
        check_mktime(zone, in, false);
        check_mktime(zone, in, true);
    }
}

// Every conversion letter glibc gives a meaning in the C locale, and some
// it does not.
const char conversions[] = "aAbBcCdDeFgGhHIjklmMnprRsStTuUVwWxXyYzZ%Pq+";

// A random directive: flags, a width, a modifier, a conversion; %s only
// where the host's mktime applies the rule (from 1971 on).
void random_directive(char *out, bool seconds)
{
    static const char flags[] = "_-0^#";
    int n = 0;
    out[n++] = '%';
    for (int k = static_cast<int>(next_random() % 4); k > 0; --k)
        if (next_random() % 2)
            out[n++] = flags[next_random() % 5];
    bool width = next_random() % 3 == 0;
    if (width)
        n += sprintf(out + n, "%d", static_cast<int>(next_random() % 30));
    if (next_random() % 5 == 0)
        out[n++] = next_random() % 2 ? 'E' : 'O';
    char c = conversions[next_random() % (sizeof conversions - 1)];
    if (c == 's' && !seconds)
        c = 'S';
    out[n++] = c;
    out[n] = '\0';
}

// tarn writes into the last size bytes of a heap block, where
// AddressSanitizer sees any byte stored past them.
char *const strftime_block = static_cast<char *>(malloc(300));

void compare_strftime(const char *zone, const char *format, const struct tm &tm, size_t size)
{
    char want[300];
    char *got = strftime_block + 300 - size;
    size_t a = strftime(want, size, format, &tm);
    size_t b = tarn_strftime(got, size, format, &tm);
    if (a != b || (a && strcmp(want, got))) {
        char detail[1400], t[200];
        show_tm(t, sizeof t, "tm", tm);
        snprintf(detail, sizeof detail, "\"%s\" size %zu: host %zu \"%s\", tarn %zu \"%s\" (%s)", format,
                 size, a, a ? want : "", b, b ? got : "", t);
        fail("strftime", zone, detail);
    }
}

void check_strftime(const char *zone, const struct tm &tm)
{
    char format[64];
    bool seconds = tm.tm_year >= 71;
    // Each conversion alone, then random directives among text.
    for (const char *c = conversions; *c; ++c) {
        snprintf(format, sizeof format, "%%%c", *c == 's' && !seconds ? 'S' : *c);
        compare_strftime(zone, format, tm, 300);
    }
    for (int round = 0; round < 6; ++round) {
        int n = 0;
        for (int k = 1 + static_cast<int>(next_random() % 4); k > 0; --k) {
            random_directive(format + n, seconds);
            n += static_cast<int>(strlen(format + n));
            if (next_random() % 2)
                format[n++] = "- :/x"[next_random() % 5];
        }
        format[n] = '\0';
        size_t size = next_random() % 4 ? 300 : next_random() % 40;
        compare_strftime(zone, format, tm, size);
    }
}

// Fields that no time gives: years far out, fields out of range, no zone.
void check_strftime_fields(const char *zone)
{
    struct tm tm = {};
    static const int small_fields[] = {-2147483647 - 1, -100, -13, -1, 0, 1, 7, 11, 12, 13, 23, 24, 31, 59, 60,
                                       99, 366, 1000, 2147483647};
    for (int round = 0; round < 3000; ++round) {
        tm.tm_year = static_cast<int>(next_random() % 2 ? random_between(-20000, 20000)
                                                        : random_between(-2147483648LL, 2147483647));
        int *fields[] = {&tm.tm_sec, &tm.tm_min, &tm.tm_hour, &tm.tm_mday, &tm.tm_mon};
        for (int *field : fields)
            *field = small_fields[next_random() % 19];
        tm.tm_wday = static_cast<int>(random_between(0, 6));
        tm.tm_yday = static_cast<int>(random_between(0, 365));
        tm.tm_isdst = static_cast<int>(random_between(-1, 1));
        tm.tm_gmtoff = static_cast<long>(random_between(-200000, 200000));
        tm.tm_zone = next_random() % 4 ? "Zn" : nullptr;
        // The ISO week needs a weekday that agrees with the day of the year
        // only for the years around; the numbers are the host's either way.
        char format[64];
        int n = 0;
        for (int k = 1 + static_cast<int>(next_random() % 3); k > 0; --k) {
            random_directive(format + n, false);
            n += static_cast<int>(strlen(format + n));
        }
        format[n] = '\0';
        compare_strftime(zone, format, tm, 300);
    }
}

// Fields of any value, for the sanitizers: strftime's result is its
// length, mktime and timegm give a time of the range in valid fields or
// EOVERFLOW, and strptime works from any starting fields.
void check_any_fields()
{
    static const int extremes[] = {-2147483647 - 1, -2147483647, -1, 0, 1, 59, 2147483646, 2147483647};
    for (int round = 0; round < 20000; ++round) {
        struct tm tm;
        int *fields[] = {&tm.tm_sec, &tm.tm_min, &tm.tm_hour, &tm.tm_mday, &tm.tm_mon,
                         &tm.tm_year, &tm.tm_wday, &tm.tm_yday, &tm.tm_isdst};
        for (int *field : fields)
            *field = next_random() % 2 ? extremes[next_random() % 8] : static_cast<int>(next_random());
        tm.tm_gmtoff = next_random() % 2 ? static_cast<long>(next_random()) : -2147483647L - 1;
        tm.tm_zone = nullptr;
        char buf[300], format[8];
        snprintf(format, sizeof format, "%%%c", conversions[round % (sizeof conversions - 1)]);
        size_t n = tarn_strftime(buf, sizeof buf, format, &tm);
        if (n && n != strlen(buf))
            fail("strftime of any fields", "", format);

        struct tm copy = tm;
        tarn_host_errno = 0;
        long long t = round % 2 ? tarn_mktime(&copy) : tarn_timegm(&copy);
        bool valid = copy.tm_sec >= 0 && copy.tm_sec <= 59 && copy.tm_min >= 0 && copy.tm_min <= 59 &&
                     copy.tm_hour >= 0 && copy.tm_hour <= 23 && copy.tm_mday >= 1 && copy.tm_mday <= 31 &&
                     copy.tm_mon >= 0 && copy.tm_mon <= 11 && copy.tm_wday >= 0 && copy.tm_wday <= 6;
        if (!(t == -1 && tarn_host_errno == EOVERFLOW) && !valid)
            fail("mktime of any fields", "", round % 2 ? "mktime" : "timegm");

        static const char *const formats[] = {"%Y", "%m", "%d", "%j", "%U %w", "%W %a", "%y", "%C", "%Y %j",
                                              "%m %j", "%b %e"};
        static const char *const texts[] = {"2023", "7", "15", "100", "10 3", "5 Wed", "23", "19", "2023 366",
                                            "2 60", "Feb 30"};
        int k = round % 11;
        tarn_strptime(texts[k], formats[k], &tm);
    }
}

// What strptime makes of text, from the same starting fields on both sides.
void compare_strptime(const char *zone, const char *text, const char *format, const struct tm &start)
{
    struct tm want = start, got = start;
    const char *a = strptime(text, format, &want);
    const char *b = tarn_strptime(text, format, &got);
    bool same = (a ? a - text : -1) == (b ? b - text : -1);
    if (same && a) {
        // A day of the year outside the year (from a week that lies partly
        // in the next) leaves the host's month and day from beyond its
        // tables, and the host's weekdays of years before 1 are a day or two
        // off.
        long long year = want.tm_year + 1900LL;
        int year_days = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? 366 : 365;
        if (want.tm_yday < 0 || want.tm_yday >= year_days || year < 1) {
            got.tm_mon = want.tm_mon, got.tm_mday = want.tm_mday;
            got.tm_wday = want.tm_wday, got.tm_yday = want.tm_yday;
        }
        same = same_tm(want, got);
    }
    if (!same) {
        char detail[700], x[180], y[180];
        show_tm(x, sizeof x, "host", want);
        show_tm(y, sizeof y, "tarn", got);
        snprintf(detail, sizeof detail, "\"%s\" with \"%s\": host %ld, tarn %ld; %s / %s", text, format,
                 a ? static_cast<long>(a - text) : -1L, b ? static_cast<long>(b - text) : -1L, x, y);
        fail("strptime", zone, detail);
    }
}

// Conversions strptime reads back (%Ey and %P are the host's gaps, and its
// %Oy ignores %C), the ones with E or O last: the host reads one of those
// only as the last modified conversion of a format, and none before %c.
const char *const parse_directives[] = {
    "%a", "%A", "%b", "%B", "%h", "%c", "%C", "%d", "%e", "%D", "%F", "%H", "%k", "%I", "%l",
    "%j", "%m", "%M", "%n", "%t", "%p", "%r", "%R", "%S", "%T", "%u", "%w", "%U", "%W", "%V",
    "%g", "%G", "%x", "%X", "%y", "%Y", "%z", "%Z", "%%", "/%s/", "%_d", "%-m", "%5Y", "%^b",
    "%EC", "%EY", "%Ex", "%EX", "%Ec", "%Od", "%Oe", "%OH", "%OI", "%Om", "%OM", "%OS", "%OU",
    "%OV", "%Ow", "%OW", "%Ob", "%OB", "%Oh",
};
const size_t plain_directives = 44;

void check_strptime(const char *zone, const struct tm &tm)
{
    time_t base_time = static_cast<time_t>(random_between(TIME_MIN, TIME_MAX));
    struct tm start;
    localtime_r(&base_time, &start);
    for (int round = 0; round < 4; ++round) {
        char format[128], text[300];
        int n = 0;
        for (int k = 1 + static_cast<int>(next_random() % 5); k > 0; --k) {
            size_t choices = k == 1 ? sizeof parse_directives / sizeof *parse_directives : plain_directives;
            n += snprintf(format + n, sizeof format - n, "%s", parse_directives[next_random() % choices]);
            if (next_random() % 3)
                format[n++] = " -:/,"[next_random() % 5];
        }
        format[n] = '\0';
        if (!strftime(text, sizeof text, format, &tm))
            continue;
        compare_strptime(zone, text, format, start);
        // The same text in other case and with more white space, then damaged.
        char changed[320];
        int m = 0;
        for (const char *p = text; *p && m < 300; ++p) {
            char c = *p;
            if (next_random() % 4 == 0 && ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'))
                c ^= 0x20;
            if (c == ' ' && next_random() % 2)
                changed[m++] = '\t';
            changed[m++] = c;
        }
        changed[m] = '\0';
        compare_strptime(zone, changed, format, start);
        if (m && !strstr(format, "%s")) { // a damaged %s may pass the 32-bit range
            int at = static_cast<int>(next_random() % m);
            changed[at] = "09 +-:aZx"[next_random() % 9];
            compare_strptime(zone, changed, format, start);
        }
    }
}

void check_zone(const char *zone)
{
    use_zone(zone);
    check_variables(zone);

    // Every year's changes, to the second on either side, then random times.
    struct tm previous;
    reference_localtime(TIME_MIN, &previous);
    for (long long t = TIME_MIN + 86400; t <= TIME_MAX; t += 86400) {
        struct tm now;
        reference_localtime(t, &now);
        if (now.tm_gmtoff != previous.tm_gmtoff) {
            long long low = t - 86400, high = t;
            while (high - low > 1) {
                long long middle = low + (high - low) / 2;
                struct tm at;
                reference_localtime(middle, &at);
                (at.tm_gmtoff == previous.tm_gmtoff ? low : high) = middle;
            }
            for (long long d = -2; d <= 1; ++d)
                check_time(zone, high + d);
            check_time(zone, high + 1800);
        }
        previous = now;
    }
    static const long long edges[] = {TIME_MIN, TIME_MIN + 1, -1, 0, 1, 951782400, 951868800,
                                      TIME_MAX - 86400, TIME_MAX - 1, TIME_MAX};
    for (long long t : edges)
        check_time(zone, t);
    for (int round = 0; round < 2000; ++round) {
        long long t = random_between(TIME_MIN, TIME_MAX);
        check_time(zone, t);
        struct tm tm;
        reference_localtime(t, &tm);
        if (round % 4 == 0) {
            check_normalising(zone, t);
            check_strftime(zone, tm);
        }
        check_strptime(zone, tm);
    }
    // Dates beyond the 32-bit range, years 1 to 9999, from the host.
    for (int round = 0; round < 300; ++round) {
        time_t tt = static_cast<time_t>(random_between(-62135596800LL, 253402300799LL));
        struct tm tm;
        gmtime_r(&tt, &tm);
        check_strftime(zone, tm);
    }
}

} // namespace

int main()
{
    // The host would read zone files named by TZ; tarn reads none.
    setenv("TZDIR", "/nonexistent/tarn-no-zones", 1);
    for (const char *zone : zones)
        check_zone(zone);
    check_strftime_fields("CET-1CEST,M3.5.0,M10.5.0/3");
    check_any_fields();

    // asctime of the years at the ends of the text's room.
    use_zone("UTC0");
    static const int years[] = {-2900, -2899, -1900, -1, 0, 8099, 8100, 2147481747};
    for (int year : years) {
        struct tm tm = {};
        tm.tm_year = year;
        tm.tm_mday = 9;
        char a[64], b[64];
        errno = 0;
        tarn_host_errno = 0;
        const char *ra = asctime_r(&tm, a), *rb = tarn_asctime_r(&tm, b);
        if (!ra != !rb || (ra && strcmp(a, b)) || errno != tarn_host_errno) {
            char detail[200];
            snprintf(detail, sizeof detail, "year %d: host %s errno %d, tarn %s errno %d", year + 1900,
                     ra ? a : "null", errno, rb ? b : "null", tarn_host_errno);
            fail("asctime_r", "UTC0", detail);
        }
    }
    printf("%d failed\n", failures);
    return failures != 0;
}

/* Calendar time on the image, with TZ in the environment: a table of local
 * times in POSIX rules of every form (the host C library's answers for the
 * same rules), the rules that are none, the ends of the 32-bit range,
 * mktime's readings of tm_isdst, and the text functions. */
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "check.h"

/* Each entry pairs a TZ rule with a time and the whole local text expected for it, so a wrong
   date, offset, abbreviation, weekday or day of the year all fail the same comparison. Pairs one
   second apart straddle a change: CET at 1679792399 is 01:59:59 +0100 and at 1679792400 is
   03:00:00 +0200, so 02:xx never appears. */
static const struct {
    const char *tz;
    /* The table's times stay within the 32-bit range and include both of its ends, -2147483648 and
       2147483647. */
    long t;
    const char *local; /* "%F %T %z %Z %a %j" */
} cases[] = {
    {"UTC0", -2147483647L - 1, "1901-12-13 20:45:52 +0000 UTC Fri 347"},
    {"UTC0", 2147483647L, "2038-01-19 03:14:07 +0000 UTC Tue 019"},
    {"UTC0", 0, "1970-01-01 00:00:00 +0000 UTC Thu 001"},
    {"UTC0", -1, "1969-12-31 23:59:59 +0000 UTC Wed 365"},
    {"UTC0", 951782400, "2000-02-29 00:00:00 +0000 UTC Tue 060"},
    {"UTC0", 951868800, "2000-03-01 00:00:00 +0000 UTC Wed 061"},
    {"UTC0", -2082844800, "1904-01-01 00:00:00 +0000 UTC Fri 001"},
    {"CET-1CEST,M3.5.0,M10.5.0/3", 1679792399, "2023-03-26 01:59:59 +0100 CET Sun 085"},
    {"CET-1CEST,M3.5.0,M10.5.0/3", 1679792400, "2023-03-26 03:00:00 +0200 CEST Sun 085"},
    {"CET-1CEST,M3.5.0,M10.5.0/3", 1698541199, "2023-10-29 02:59:59 +0200 CEST Sun 302"},
    {"CET-1CEST,M3.5.0,M10.5.0/3", 1698541200, "2023-10-29 02:00:00 +0100 CET Sun 302"},
    {"CET-1CEST,M3.5.0,M10.5.0/3", 2147483647L, "2038-01-19 04:14:07 +0100 CET Tue 019"},
    {"EST5EDT", 1678604399, "2023-03-12 01:59:59 -0500 EST Sun 071"},
    {"EST5EDT", 1678604400, "2023-03-12 03:00:00 -0400 EDT Sun 071"},
    {"EST5EDT", 1699163999, "2023-11-05 01:59:59 -0400 EDT Sun 309"},
    {"EST5EDT", 1699164000, "2023-11-05 01:00:00 -0500 EST Sun 309"},
    {"NZST-12NZDT,M9.5.0,M4.1.0/3", 1680357599, "2023-04-02 02:59:59 +1300 NZDT Sun 092"},
    {"NZST-12NZDT,M9.5.0,M4.1.0/3", 1680357600, "2023-04-02 02:00:00 +1200 NZST Sun 092"},
    {"NZST-12NZDT,M9.5.0,M4.1.0/3", 1695477599, "2023-09-24 01:59:59 +1200 NZST Sun 267"},
    {"NZST-12NZDT,M9.5.0,M4.1.0/3", 1695477600, "2023-09-24 03:00:00 +1300 NZDT Sun 267"},
    {"NZST-12NZDT,M9.5.0,M4.1.0/3", 1703980800, "2023-12-31 13:00:00 +1300 NZDT Sun 365"},
    {"<+0530>-5:30", 0, "1970-01-01 05:30:00 +0530 +0530 Thu 001"},
    {"<+0530>-5:30", 2147483647L, "2038-01-19 08:44:07 +0530 +0530 Tue 019"},
    {"AAA+3:15:30BBB+2:10:05,J60/1:30,J300/-1:15", 951780000, "2000-02-28 20:04:30 -0315 AAA Mon 059"},
    {"AAA+3:15:30BBB+2:10:05,J60/1:30,J300/-1:15", 1709269200, "2024-03-01 02:49:55 -0210 BBB Fri 061"},
    {"CCC-7DDD,59/25,300/-25:30:15", 1709269200, "2024-03-01 13:00:00 +0800 DDD Fri 061"},
    {"CCC-7DDD,59/25,300/-25:30:15", 1730000000, "2024-10-27 10:33:20 +0700 CCC Sun 301"},
    {"EST5EDT4,0/0,J365/25", 1704067200, "2023-12-31 19:00:00 -0500 EST Sun 365"},
    {"IST-1GMT0,M10.5.0,M3.5.0/1", 1700000000, "2023-11-14 22:13:20 +0000 GMT Tue 318"},
    {"IST-1GMT0,M10.5.0,M3.5.0/1", 1690000000, "2023-07-22 05:26:40 +0100 IST Sat 203"},
    /* Rules hold before 1970 too (other C libraries apply them from 1970). */
    {"CET-1CEST,M3.5.0,M10.5.0/3", -299851200, "1960-07-01 14:00:00 +0200 CEST Fri 183"},
};

/* Texts that are no rule, and rules at the edges of the forms. */
static const char *const not_rules[] = {
    "Europe/Berlin", ":Europe/Berlin", ":CET-1CEST", "", "EST", "EST5EDT,M3.2.0", "CET-1CEST,M3.5.0,M10.5.0/3x",
    "<AB>5", "<A B>5", "EST25", "EST5:60", "EST5:5:60", "ABCDEFGHIJKLMNOP5", "EST5EDT,M13.1.0,M11.1.0",
    "EST5EDT,M3.6.0,M11.1.0", "EST5EDT,M3.2.7,M11.1.0", "EST5EDT,J0,J300", "EST5EDT,366,300",
    "EST5EDT,M3.2.0/168,M11.1.0", "EST+", "5EST",
};
/* Rules at the edges of the forms that must still parse, with the expected timezone in seconds
   west of UTC and both tzname entries. For "<-0230>2:30<-0130>", 2*3600 + 30*60 = 9000, and the
   names lose their angle brackets. "EST+24" and a 15-letter name are accepted, while "EST25" and a
   16-letter name in not_rules are not. */
static const struct {
    const char *tz;
    long timezone;
    const char *names[2];
} rules[] = {
    {"ABCDEFGHIJKLMNO5", 18000, {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"}},
    {"EST+24", 86400, {"EST", "EST"}},
    {"<-0230>2:30<-0130>", 9000, {"-0230", "-0130"}},
    {"XXX-24YYY,M3.2.0/167,M11.1.0/-167", -86400, {"XXX", "YYY"}},
    {"XXX0YYY,365,J365", 0, {"XXX", "YYY"}},
};

/* buf is emptied first, so if localtime_r fails the later string check compares an empty text
   rather than whatever the buffer held before; strftime runs only when localtime_r returned &tm. */
static void local_text(time_t t, char *buf, size_t size)
{
    struct tm tm;
    buf[0] = '\0';
    if (CHECK(localtime_r(&t, &tm) == &tm))
        CHECK(strftime(buf, size, "%F %T %z %Z %a %j", &tm) > 0);
}

/* The overwrite flag 1 replaces any earlier TZ, and tzset then refreshes tzname, timezone and
   daylight before the callers read them. */
static void use_zone(const char *tz)
{
    setenv("TZ", tz, 1);
    tzset();
}

/* Takes a full year and a month from 1 to 12 and stores them the way struct tm counts;
   fields(2038, 1, ...) gives tm_year 138 and tm_mon 0. The memset zeroes tm_wday, tm_yday and
   every other field not set here. */
static struct tm fields(int year, int mon, int mday, int hour, int min, int sec, int isdst)
{
    struct tm tm;
    memset(&tm, 0, sizeof tm);
    tm.tm_year = year - 1900;
    tm.tm_mon = mon - 1;
    tm.tm_mday = mday;
    tm.tm_hour = hour;
    tm.tm_min = min;
    tm.tm_sec = sec;
    tm.tm_isdst = isdst;
    return tm;
}

static void environment_zone(void)
{
    /* The zone of the environment the test starts in. */
    char text[64];
    /* No use_zone has run yet, so this checks the TZ the process was started with, as the library
       first read it. */
    CHECK_STR(getenv("TZ"), "CET-1CEST,M3.5.0,M10.5.0/3");
    local_text(1688212800, text, sizeof text);
    CHECK_STR(text, "2023-07-01 14:00:00 +0200 CEST Sat 182");
    CHECK_STR(tzname[0], "CET");
    CHECK_STR(tzname[1], "CEST");
    /* timezone counts seconds west of UTC, so a zone one hour east is -3600. */
    CHECK_EQ(timezone, -3600);
    CHECK_EQ(daylight, 1);
    /* The compound literal gives ctime a pointer to the time without a named variable; 1688212800
       is 12:00 UTC, which is 14:00 in CEST. */
    CHECK_STR(ctime((time_t[]){1688212800}), "Sat Jul  1 14:00:00 2023\n");
}

static void table(void)
{
    char text[64];
    for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        use_zone(cases[i].tz);
        local_text(cases[i].t, text, sizeof text);
        /* Several cases share a time, so after a mismatch the rule is printed to show which zone
           failed. */
        if (!CHECK_STR(text, cases[i].local))
            check_put_string(cases[i].tz), check_put("\n");
        /* The fields lead back to the time (none of these occurs twice in
         * its reading of tm_isdst). */
        time_t t = cases[i].t;
        struct tm tm;
        localtime_r(&t, &tm);
        CHECK_EQ(mktime(&tm), cases[i].t);
    }
}

static void zones_that_are_no_rule(void)
{
    char text[64];
    /* Every entry must fall back to UTC with no daylight saving. This covers zone file names, a
       leading colon, the empty text, a daylight name with only one rule, minutes or seconds of 60,
       month 13, week 6, weekday 7, day J0 or 366, and a change time of 168 hours. */
    for (unsigned i = 0; i < sizeof not_rules / sizeof not_rules[0]; i++) {
        use_zone(not_rules[i]);
        local_text(1688212800, text, sizeof text);
        if (!CHECK_STR(text, "2023-07-01 12:00:00 +0000 UTC Sat 182"))
            check_put_string(not_rules[i]), check_put("\n");
        CHECK_STR(tzname[0], "UTC");
        CHECK_STR(tzname[1], "UTC");
        CHECK_EQ(timezone, 0);
        CHECK_EQ(daylight, 0);
    }
    /* With TZ removed altogether, local time is UTC as well. */
    unsetenv("TZ");
    local_text(1688212800, text, sizeof text);
    CHECK_STR(text, "2023-07-01 12:00:00 +0000 UTC Sat 182");
    for (unsigned i = 0; i < sizeof rules / sizeof rules[0]; i++) {
        use_zone(rules[i].tz);
        if (!CHECK_EQ(timezone, rules[i].timezone))
            check_put_string(rules[i].tz), check_put("\n");
        CHECK_STR(tzname[0], rules[i].names[0]);
        CHECK_STR(tzname[1], rules[i].names[1]);
    }
    /* localtime follows a changed TZ without tzset. */
    setenv("TZ", "<+0530>-5:30", 1);
    local_text(0, text, sizeof text);
    CHECK_STR(text, "1970-01-01 05:30:00 +0530 +0530 Thu 001");
}

static void range_ends(void)
{
    struct tm tm, before;
    use_zone("UTC0");
    /* 2038-01-19 03:14:07 UTC is 2147483647; one second later does not fit in 32 bits. */
    tm = fields(2038, 1, 19, 3, 14, 7, 0);
    CHECK_EQ(mktime(&tm), 2147483647L);
    tm = fields(2038, 1, 19, 3, 14, 8, 0);
    before = tm;
    errno = 0;
    CHECK_EQ(mktime(&tm), -1);
    CHECK_EQ(errno, EOVERFLOW);
    /* On overflow, mktime must leave every byte of the structure as it was. */
    CHECK_MEM(&tm, &before, sizeof tm);
    tm = fields(1901, 12, 13, 20, 45, 52, -1);
    /* 1901-12-13 20:45:52 UTC is -2147483648, the other end; a second earlier overflows. */
    CHECK_EQ(timegm(&tm), -2147483647L - 1);
    tm = fields(1901, 12, 13, 20, 45, 51, -1);
    errno = 0;
    CHECK_EQ(timegm(&tm), -1);
    CHECK_EQ(errno, EOVERFLOW);
    tm = fields(2147483647 - 1900 + 1900, 1, 1, 0, 0, 0, 0);
    /* tm_year is set directly to the largest int, a year no 32-bit time reaches, and timegm must
       report EOVERFLOW rather than wrap. */
    tm.tm_year = 2147483647;
    errno = 0;
    CHECK_EQ(timegm(&tm), -1);
    CHECK_EQ(errno, EOVERFLOW);
    /* -1 is also a time, one second before 1970: errno stays. */
    tm = fields(1969, 12, 31, 23, 59, 59, -1);
    errno = 0;
    /* A real result of -1 is told apart from failure only by errno staying 0; tm_wday 3
       (Wednesday) shows that the fields were still filled in. */
    CHECK_EQ(mktime(&tm), -1);
    CHECK_EQ(errno, 0);
    CHECK_EQ(tm.tm_wday, 3);

    /* Local time one hour ahead reaches the end an hour later. */
    use_zone("CET-1CEST,M3.5.0,M10.5.0/3");
    /* January is standard time, +0100, so 04:14:07 local is 03:14:07 UTC, the last second of the
       range. */
    tm = fields(2038, 1, 19, 4, 14, 7, -1);
    CHECK_EQ(mktime(&tm), 2147483647L);
    tm = fields(2038, 1, 19, 4, 14, 8, -1);
    CHECK_EQ(mktime(&tm), -1);
    time_t last = 2147483647L;
    /* gmtime returns the library's own structure, and its zone name is "GMT" with an offset of 0. */
    struct tm *utc = gmtime(&last);
    CHECK_EQ(utc->tm_year, 138);
    CHECK_EQ(utc->tm_gmtoff, 0);
    CHECK_STR(utc->tm_zone, "GMT");
}

static void normalising(void)
{
    /* An entry whose want is 0 is expected to overflow; no entry expects time 0 itself. Example:
       month 14 of 2023 becomes tm_mon 13, which is February 2024, and day 29 gives 2024-02-29
       00:00 UTC = 1709164800. */
    static const struct {
        int year, mon, mday, hour, min, sec;
        long want;
    } shifted[] = {
        {2023, 14, 29, 0, 0, 0, 1709164800L},  /* month 14 of 2023 is February 2024 */
        {2024, 3, 0, 0, 0, 0, 1709164800L},    /* day 0 of March */
        {2024, 1, 60, 0, 0, 0, 1709164800L},   /* day 60 of January */
        {2024, 3, 1, 0, 0, -1, 1709251199L},   /* a second before March */
        {2024, 1, 1, -24 * 365, 0, 0, 1672531200L},
        {2023, -10, 1, 0, 0, 0, 1643673600L},  /* month -11 is February 2022 */
        {1904, 2, 29, 12, 0, 0, -2077704000L}, /* leap years at the range's ends */
        {2036, 2, 29, 0, 0, 0, 2087856000L},
        {1900, 3, 1, 0, 0, 0, 0},              /* out of range: EOVERFLOW */
        {2000, 1, 1, 0, 0, 86400 * 13900, 0},    /* 2038-01-21 */
    };
    use_zone("UTC0");
    for (unsigned i = 0; i < sizeof shifted / sizeof shifted[0]; i++) {
        struct tm tm = fields(shifted[i].year, shifted[i].mon, shifted[i].mday, shifted[i].hour, shifted[i].min,
                              shifted[i].sec, 0);
        /* timegm rewrites tm, so the untouched copy is kept for the mktime check. */
        struct tm copy = tm;
        errno = 0;
        time_t t = timegm(&tm);
        if (shifted[i].want) {
            CHECK_EQ(t, shifted[i].want);
            struct tm want;
            time_t w = shifted[i].want;
            gmtime_r(&w, &want);
            /* The memcmp covers the whole structure, including tm_wday, tm_yday, tm_gmtoff and the
               tm_zone pointer value, so all must match what gmtime_r gives. */
            CHECK_MEM(&tm, &want, sizeof tm);
            /* In UTC0 with tm_isdst 0, mktime must agree with timegm. */
            CHECK_EQ(mktime(&copy), shifted[i].want);
        } else {
            CHECK_EQ(t, -1);
            CHECK_EQ(errno, EOVERFLOW);
        }
    }
}

static void daylight_readings(void)
{
    char text[64];
    use_zone("CET-1CEST,M3.5.0,M10.5.0/3");
    /* Worked example: 12:00 on July 1 read as standard time (+0100) is 11:00 UTC = 1688209200,
       shown as 13:00 CEST. Read with tm_isdst 1 (+0200), it is 10:00 UTC = 1688205600. Any
       positive tm_isdst, such as 5, counts as daylight saving. */
    static const struct {
        int mon, mday, hour, min, isdst;
        long want;
        const char *local;
    } readings[] = {
        /* In summer, fields read as standard time come back an hour on. */
        {7, 1, 12, 0, 0, 1688209200, "2023-07-01 13:00:00 +0200 CEST Sat 182"},
        {7, 1, 12, 0, 1, 1688205600, "2023-07-01 12:00:00 +0200 CEST Sat 182"},
        {7, 1, 12, 0, -1, 1688205600, "2023-07-01 12:00:00 +0200 CEST Sat 182"},
        {1, 1, 12, 0, 1, 1672567200, "2023-01-01 11:00:00 +0100 CET Sun 001"},
        {1, 1, 12, 0, 5, 1672567200, "2023-01-01 11:00:00 +0100 CET Sun 001"},
        /* 02:30 on the day summer time starts never occurs: it is read with
         * the offset of before and lands after the change. */
        {3, 26, 2, 30, -1, 1679794200, "2023-03-26 03:30:00 +0200 CEST Sun 085"},
        /* 02:30 on the day it ends occurs twice: the earlier. */
        {10, 29, 2, 30, -1, 1698539400, "2023-10-29 02:30:00 +0200 CEST Sun 302"},
        {10, 29, 2, 30, 0, 1698543000, "2023-10-29 02:30:00 +0100 CET Sun 302"},
    };
    for (unsigned i = 0; i < sizeof readings / sizeof readings[0]; i++) {
        struct tm tm = fields(2023, readings[i].mon, readings[i].mday, readings[i].hour, readings[i].min, 0,
                              readings[i].isdst);
        /* mktime replaces the fields with the normalised local ones, including tm_gmtoff and
           tm_zone, which strftime then prints. */
        CHECK_EQ(mktime(&tm), readings[i].want);
        CHECK(strftime(text, sizeof text, "%F %T %z %Z %a %j", &tm) > 0);
        CHECK_STR(text, readings[i].local);
    }
    /* Without daylight saving, tm_isdst > 0 still reads an hour ahead. */
    use_zone("UTC0");
    struct tm tm = fields(2023, 7, 1, 12, 0, 0, 1);
    /* 12:00 read an hour ahead is 11:00 UTC; tm_isdst comes back 0 and the hour is normalised to
       11. */
    CHECK_EQ(mktime(&tm), 1688209200);
    CHECK_EQ(tm.tm_isdst, 0);
    CHECK_EQ(tm.tm_hour, 11);
}

static void texts(void)
{
    char buf[128];
    struct tm tm;
    time_t t = 1688212800;
    use_zone("CET-1CEST,M3.5.0,M10.5.0/3");
    /* The reference time is Saturday 2023-07-01 14:00 CEST, day 182 of the year. */
    localtime_r(&t, &tm);

    CHECK_STR(asctime(&tm), "Sat Jul  1 14:00:00 2023\n");
    CHECK(asctime_r(&tm, buf) == buf);
    CHECK_STR(buf, "Sat Jul  1 14:00:00 2023\n");
    CHECK(ctime_r(&t, buf) == buf);
    CHECK_STR(buf, "Sat Jul  1 14:00:00 2023\n");
    struct tm far = tm;
    /* Year 10000 does not fit asctime's four-digit field, so asctime_r returns NULL with
       EOVERFLOW. */
    far.tm_year = 10000 - 1900;
    errno = 0;
    CHECK(asctime_r(&far, buf) == NULL);
    CHECK_EQ(errno, EOVERFLOW);
    far.tm_year = -1 - 1900;
    far.tm_wday = 9;
    CHECK_STR(asctime(&far), "??? Jul  1 14:00:00 -1\n");

    static const struct {
        const char *format, *text;
    } formats[] = {
        {"%a %A %b %B %h %p %P", "Sat Saturday Jul July Jul PM pm"},
        {"%C %y %Y %G %g %V %U %W %j %u %w", "20 23 2023 2023 23 26 26 26 182 6 6"},
        {"%d %e %H %k %I %l %M %S %m", "01  1 14 14 02  2 00 00 07"},
        {"%c|%x|%X|%D|%F|%r|%R|%T", "Sat Jul  1 14:00:00 2023|07/01/23|14:00:00|07/01/23|2023-07-01|02:00:00 PM|14:00|14:00:00"},
        {"%s %z %Z %% %n%t", "1688212800 +0200 CEST % \n\t"},
        {"%Ec %EC %Ex %EX %Ey %EY %Od %Oe %OH %OI %Om %OM %OS %Ou %OU %OV %Ow %OW %Oy",
         "Sat Jul  1 14:00:00 2023 20 07/01/23 14:00:00 23 2023 01  1 14 02 07 00 00 6 26 26 6 26 23"},
        {"%-d|%_m|%010Y|%^a|%#Z|%8A|%-8e|%3q|%Ea", "1| 7|0000002023|SAT|cest|Saturday|       1|%3q|%Ea"},
        {"", ""},
    };
    /* Both the text and the returned length are checked for every format, the empty format
       included. */
    for (unsigned i = 0; i < sizeof formats / sizeof formats[0]; i++) {
        size_t n = strftime(buf, sizeof buf, formats[i].format, &tm);
        CHECK_STR(buf, formats[i].text);
        CHECK_EQ(n, strlen(formats[i].text));
    }
    /* The result must fit with its NUL; nothing is stored past the size,
     * however wide a field. */
    memset(buf, 'x', 32);
    /* %20Y needs 20 characters, more than a size of 8 allows, so the result is 0; the huge width
       that follows must also store nothing past the size, as the untouched x bytes 8 to 31 show. */
    CHECK_EQ(strftime(buf, 8, "%20Y", &tm), 0);
    CHECK_EQ(strftime(buf, 8, "ab%_100000000d", &tm), 0);
    CHECK_MEM(buf + 8, "xxxxxxxxxxxxxxxxxxxxxxxx", 24);
    /* "2023-07-01" is 10 characters, so a size of 10 leaves no room for the NUL and 11 is the
       least that succeeds. */
    CHECK_EQ(strftime(buf, 10, "%Y-%m-%d", &tm), 0);
    CHECK_EQ(strftime(buf, 11, "%Y-%m-%d", &tm), 10);
    CHECK_STR(buf, "2023-07-01");

    /* strptime: the date, and the weekday and day of the year from it. */
    struct tm read;
    memset(&read, 0, sizeof read);
    const char *text = "2024-02-29 23:59:60 rest";
    /* The returned pointer stops at " rest", 19 characters in; second 60 is accepted, and the
       weekday 4 (Thursday) and day of the year 59 are worked out from the date. */
    CHECK(strptime(text, "%Y-%m-%d %H:%M:%S", &read) == text + 19);
    CHECK_EQ(read.tm_year, 124);
    CHECK_EQ(read.tm_mon, 1);
    CHECK_EQ(read.tm_mday, 29);
    CHECK_EQ(read.tm_sec, 60);
    CHECK_EQ(read.tm_wday, 4);
    CHECK_EQ(read.tm_yday, 59);
    text = "  saturday, JULY 1st 12 am";
    /* Names match in any case, leading space in the text is matched by the format's space, and 12
       am gives hour 0. */
    CHECK(strptime(text, " %A, %B %dst %I %p", &read) == text + strlen(text));
    CHECK_EQ(read.tm_wday, 6);
    CHECK_EQ(read.tm_mon, 6);
    CHECK_EQ(read.tm_hour, 0);
    text = "1688212800 +05:30";
    /* %s fills the local fields for the current zone (14:00 CEST, zone name CEST); %z then sets
       only the offset, 5*3600 + 30*60 = 19800. */
    CHECK(strptime(text, "%s %z", &read) == text + strlen(text));
    CHECK_EQ(read.tm_hour, 14);
    CHECK_EQ(read.tm_gmtoff, 19800);
    CHECK_STR(read.tm_zone, "CEST");
    /* 2147483648 is one more than the 32-bit maximum, so %s fails. */
    CHECK(strptime("2147483648", "%s", &read) == NULL);
    /* 60 is too large for minutes, so only "6" is read and the "0" is left over. */
    CHECK(strptime("60", "%M", &read) != NULL);
    CHECK_EQ(read.tm_min, 6);
    CHECK(strptime("24", "%H", &read) == NULL);
    CHECK(strptime("x", "%q", &read) == NULL);
    /* %C 19 supplies the century, so the result is 1939 (tm_year 39); %y 39 alone would be read as
       2039. */
    CHECK(strptime("19 39", "%C %Oy", &read) != NULL);
    CHECK_EQ(read.tm_year, 39);
    /* Week 9 of 2023 counted from Monday, its Wednesday. */
    CHECK(strptime("2023 09 3", "%Y %W %w", &read) != NULL);
    /* Week 1 of 2023 counted from Monday starts on January 2, so week 9 starts on February 27 and
       its Wednesday is March 1. */
    CHECK_EQ(read.tm_mon, 2);
    CHECK_EQ(read.tm_mday, 1);

    /* A round trip through every conversion strptime shares. */
    memset(&read, 0, sizeof read);
    CHECK(strftime(buf, sizeof buf, "%c %z %j", &tm) > 0);
    /* The whole text must be consumed. The offset read back is 7200, and with tm_isdst set to -1,
       mktime must return the original time. */
    CHECK(strptime(buf, "%c %z %j", &read) == buf + strlen(buf));
    CHECK_EQ(read.tm_year, tm.tm_year);
    CHECK_EQ(read.tm_yday, tm.tm_yday);
    CHECK_EQ(read.tm_gmtoff, 7200);
    read.tm_isdst = -1;
    CHECK_EQ(mktime(&read), t);

    /* The program computes difftime itself. */
    CHECK(difftime(2147483647L, -2147483647L - 1) == 4294967295.0);
}

int main(void)
{
    /* environment_zone must come first, since it checks the TZ the process started with before the
       other checks change it. */
    environment_zone();
    table();
    zones_that_are_no_rule();
    range_ends();
    normalising();
    daylight_readings();
    texts();
    return check_done();
}

/* A tiny harness for test programs: one line per failed check, then
 * "N passed, N failed".  It writes with the write stub alone so that it works
 * whatever else of the library a test is checking. */
#ifndef TARN_TESTS_CHECK_H
#define TARN_TESTS_CHECK_H

#include <unistd.h>

static int check_passed, check_failed;

static inline void check_put(const char *s)
{
    const char *e = s;
    while (*e)
        e++;
    write(1, s, e - s);
}

static inline void check_put_number(long long v)
{
    char buf[24], *p = buf + sizeof buf;
    unsigned long long u = v < 0 ? 0 - (unsigned long long)v : (unsigned long long)v;
    *--p = 0;
    do {
        *--p = '0' + (char)(u % 10);
        u /= 10;
    } while (u);
    if (v < 0)
        *--p = '-';
    check_put(p);
}

static inline void check_put_hex(unsigned long long v)
{
    char buf[24], *p = buf + sizeof buf;
    *--p = 0;
    do {
        *--p = "0123456789abcdef"[v & 15];
        v >>= 4;
    } while (v);
    *--p = 'x';
    *--p = '0';
    check_put(p);
}

/* Counts a failure and starts its line: "FAIL file:line: what". */
static inline void check_fail(const char *what, const char *file, int line)
{
    check_failed++;
    check_put("FAIL ");
    check_put(file);
    check_put(":");
    check_put_number(line);
    check_put(": ");
    check_put(what);
}

static inline int check_report(int ok, const char *what, const char *file, int line)
{
    if (ok) {
        check_passed++;
        return 1;
    }
    check_fail(what, file, line);
    check_put("\n");
    return 0;
}

static inline int check_equal(long long got, long long want, const char *what, const char *file, int line)
{
    if (got == want) {
        check_passed++;
        return 1;
    }
    check_fail(what, file, line);
    check_put(": got ");
    check_put_number(got);
    check_put(" (");
    check_put_hex((unsigned long long)got);
    check_put("), want ");
    check_put_number(want);
    check_put("\n");
    return 0;
}

#define CHECK(cond) check_report(!!(cond), #cond, __FILE__, __LINE__)
#define CHECK_EQ(got, want) check_equal((long long)(got), (long long)(want), #got, __FILE__, __LINE__)

/* Ends main: prints the tally, returns the exit status. */
static inline int check_done(void)
{
    check_put_number(check_passed);
    check_put(" passed, ");
    check_put_number(check_failed);
    check_put(" failed\n");
    return check_failed != 0;
}

#endif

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

/* The comparisons behind CHECK_STR and CHECK_MEM, for tests that need the
 * answer without counting a check (a null string equals only null). */
static inline int check_same_string(const char *a, const char *b)
{
    if (!a || !b)
        return a == b;
    while (*a && *a == *b)
        a++, b++;
    return *a == *b;
}

static inline int check_same_bytes(const void *a, const void *b, unsigned long n)
{
    const unsigned char *x = (const unsigned char *)a, *y = (const unsigned char *)b;
    for (unsigned long i = 0; i < n; i++)
        if (x[i] != y[i])
            return 0;
    return 1;
}

/* Where a search result points from base, or -1 for a null result. */
static inline int check_offset(const void *found, const void *base)
{
    return found ? (int)((const char *)found - (const char *)base) : -1;
}

/* Quotes n bytes: printable ones as they are, others as \xHH. */
static inline void check_put_bytes(const void *p, unsigned long n)
{
    const unsigned char *s = (const unsigned char *)p;
    check_put("\"");
    for (unsigned long i = 0; i < n; i++) {
        char c[5] = {(char)s[i], 0};
        if (s[i] < 0x20 || s[i] >= 0x7f || s[i] == '"' || s[i] == '\\') {
            c[0] = '\\';
            c[1] = 'x';
            c[2] = "0123456789abcdef"[s[i] >> 4];
            c[3] = "0123456789abcdef"[s[i] & 15];
        }
        check_put(c);
    }
    check_put("\"");
}

/* Prints a string (at most 200 bytes of it) or "(null)". */
static inline void check_put_string(const char *s)
{
    unsigned long n = 0;
    if (!s) {
        check_put("(null)");
        return;
    }
    while (n < 200 && s[n])
        n++;
    check_put_bytes(s, n);
    if (s[n])
        check_put("...");
}

static inline int check_strings(const char *got, const char *want, const char *what, const char *file,
                                int line)
{
    if (check_same_string(got, want)) {
        check_passed++;
        return 1;
    }
    check_fail(what, file, line);
    check_put(": got ");
    check_put_string(got);
    check_put(", want ");
    check_put_string(want);
    check_put("\n");
    return 0;
}

/* A mismatch shows the first differing offset and up to 48 bytes of each
 * side from a little before it. */
static inline int check_memory(const void *got, const void *want, unsigned long n, const char *what,
                               const char *file, int line)
{
    const unsigned char *g = (const unsigned char *)got, *w = (const unsigned char *)want;
    unsigned long at = 0;
    while (at < n && g[at] == w[at])
        at++;
    if (at == n) {
        check_passed++;
        return 1;
    }
    unsigned long from = at > 8 ? at - 8 : 0, len = n - from > 48 ? 48 : n - from;
    check_fail(what, file, line);
    check_put(": differs at byte ");
    check_put_number((long long)at);
    check_put(" of ");
    check_put_number((long long)n);
    check_put("; from byte ");
    check_put_number((long long)from);
    check_put(" got ");
    check_put_bytes(g + from, len);
    check_put(", want ");
    check_put_bytes(w + from, len);
    check_put("\n");
    return 0;
}

/* got_n bytes against want_n bytes: the lengths and the bytes agree (a null
 * got fails). */
static inline int check_byte_runs(const void *got, unsigned long got_n, const void *want,
                                  unsigned long want_n, const char *what, const char *file, int line)
{
    if (got && got_n == want_n && check_same_bytes(got, want, want_n)) {
        check_passed++;
        return 1;
    }
    check_fail(what, file, line);
    check_put(": got ");
    if (got)
        check_put_bytes(got, got_n > 200 ? 200 : got_n);
    else
        check_put("(null)");
    check_put(", want ");
    check_put_bytes(want, want_n > 200 ? 200 : want_n);
    check_put("\n");
    return 0;
}

#define CHECK(cond) check_report(!!(cond), #cond, __FILE__, __LINE__)
#define CHECK_EQ(got, want) check_equal((long long)(got), (long long)(want), #got, __FILE__, __LINE__)
/* Strings compared up to their NUL, n bytes of memory: a failure prints both. */
#define CHECK_STR(got, want) check_strings((got), (want), #got, __FILE__, __LINE__)
#define CHECK_MEM(got, want, n) check_memory((got), (want), (n), #got, __FILE__, __LINE__)
/* Byte runs of their own lengths: both must agree. */
#define CHECK_BYTES(got, got_n, want, want_n) \
    check_byte_runs((got), (got_n), (want), (want_n), #got, __FILE__, __LINE__)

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

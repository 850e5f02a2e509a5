/* The memory and string functions that work in four-byte units or with the
 * string instructions, against plain byte-by-byte loops: every start offset
 * of both arguments within a four-byte unit, every length up to 64, the terminator, the
 * byte sought or the difference at every position, bytes of both halves
 * (0x80 to 0xFF above 0x7F), regions that end exactly at a page followed by
 * an inaccessible one (where reading a byte the loop would not read
 * crashes the test), long regions that cross pages at every distance
 * from the differences, and fills of every length class past 512 bytes. */
#include <stdint.h>
#include <string.h>
#include <sys/mman.h>

#include "check.h"

enum { PAGE = 4096, MAX_LEN = 64, OFFSETS = 4 };

/* ---- the byte-by-byte definitions ---------------------------------------- */

static size_t ref_strnlen(const char *s, size_t max)
{
    size_t i = 0;
    while (i < max && s[i])
        ++i;
    return i;
}

static const char *ref_strchr(const char *s, int c)
{
    for (;; ++s) {
        if (*s == (char)c)
            return s;
        if (!*s)
            return 0;
    }
}

static const char *ref_strrchr(const char *s, int c)
{
    const char *found = 0;
    for (; *s; ++s)
        if (*s == (char)c)
            found = s;
    return found;
}

static const void *ref_memchr(const void *s, int c, size_t n)
{
    const unsigned char *p = s;
    for (; n; --n, ++p)
        if (*p == (unsigned char)c)
            return p;
    return 0;
}

static int ref_memcmp(const void *a, const void *b, size_t n)
{
    const unsigned char *x = a, *y = b;
    for (size_t i = 0; i < n; ++i)
        if (x[i] != y[i])
            return x[i] - y[i];
    return 0;
}

static int ref_strncmp(const char *a, const char *b, size_t n)
{
    const unsigned char *x = (const unsigned char *)a, *y = (const unsigned char *)b;
    for (size_t i = 0; i < n; ++i)
        if (x[i] != y[i] || !x[i])
            return x[i] - y[i];
    return 0;
}

static void ref_swap(unsigned char *x, unsigned char *y, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        unsigned char t = x[i];
        x[i] = y[i];
        y[i] = t;
    }
}

/* ---- fixtures ------------------------------------------------------------ */

/* Two readable pages, each followed by an inaccessible one: regions placed
 * against guard_a / guard_b end exactly at a page boundary. */
static unsigned char *guard_a, *guard_b;
/* Six readable pages in a row, for regions that cross page boundaries. */
static unsigned char *wide;

static int map_fixtures(void)
{
    unsigned char *m = mmap(0, 4 * PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED || mprotect(m + PAGE, PAGE, PROT_NONE) || mprotect(m + 3 * PAGE, PAGE, PROT_NONE))
        return 0;
    guard_a = m + PAGE;
    guard_b = m + 3 * PAGE;
    wide = mmap(0, 6 * PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return wide != MAP_FAILED;
}

static uint32_t seed = 0x2545f491;
static uint32_t next_random(void)
{
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return seed;
}

/* Text of n bytes none of which is 0 or the byte `avoid` (-1: none),
 * taken from a table of random bytes, half of them from the upper half. */
static unsigned char random_text[2 * 6 * PAGE];

static void make_random_text(void)
{
    for (size_t i = 0; i < sizeof random_text; ++i) {
        unsigned char v = (unsigned char)(next_random() >> 7 | (i & 1) << 7);
        random_text[i] = v ? v : 0xA5;
    }
}

static void fill_text(unsigned char *p, size_t n, int avoid)
{
    const unsigned char *from = random_text + next_random() % (sizeof random_text - n);
    for (size_t i = 0; i < n; ++i)
        p[i] = from[i] == avoid ? (unsigned char)((avoid ^ 0x20) | 1) : from[i];
}

/* ---- reporting ----------------------------------------------------------- */

static int wrong;

/* Reports a mismatch (the first few in detail) and returns 1 if got differs
 * from want. */
static int differs(const char *what, long long got, long long want, size_t oa, size_t ob, size_t len,
                   size_t at)
{
    if (got == want)
        return 0;
    if (wrong++ < 8) {
        check_put("  ");
        check_put(what);
        check_put(": offsets ");
        check_put_number((long long)oa);
        check_put(", ");
        check_put_number((long long)ob);
        check_put(", length ");
        check_put_number((long long)len);
        check_put(", position ");
        check_put_number((long long)at);
        check_put(": got ");
        check_put_number(got);
        check_put(", want ");
        check_put_number(want);
        check_put("\n");
    }
    return 1;
}

static long long offset_in(const void *found, const void *base)
{
    return found ? (const char *)found - (const char *)base : -1;
}

/* The values c is given as: plain bytes of both halves, the terminator,
 * and ints whose low byte is the one sought. */
static const int searched[] = {'a', 0x80, 0xFF, 0x7F, 0, 0x141, -1, -128};

/* ---- one pointer: strlen, strnlen, strchr, strrchr, memchr --------------- */

static void check_scans(const char *s, size_t len, int c, size_t oa, size_t at)
{
    differs("strlen", (long long)strlen(s), (long long)ref_strnlen(s, SIZE_MAX), oa, 0, len, at);
    differs("strchr", offset_in(strchr(s, c), s), offset_in(ref_strchr(s, c), s), oa, 0, len, at);
    differs("strrchr", offset_in(strrchr(s, c), s), offset_in(ref_strrchr(s, c), s), oa, 0, len, at);
    const size_t limits[] = {0, at, at + 1, len, len + 1, len + 9, SIZE_MAX};
    for (size_t k = 0; k < sizeof limits / sizeof limits[0]; ++k) {
        const size_t n = limits[k];
        differs("strnlen", (long long)strnlen(s, n), (long long)ref_strnlen(s, n), oa, n, len, at);
        if (n <= len + 1)
            differs("memchr", offset_in(memchr(s, c, n), s), offset_in(ref_memchr(s, c, n), s), oa,
                    n, len, at);
    }
}

static void scans(void)
{
    static unsigned char buf[OFFSETS + MAX_LEN + 16];
    wrong = 0;
    for (size_t oa = 0; oa < OFFSETS; ++oa)
        for (size_t len = 0; len <= MAX_LEN; ++len)
            for (size_t k = 0; k < sizeof searched / sizeof searched[0]; ++k) {
                const int c = searched[k];
                /* c at every position, the terminator's included (where
                 * c's byte is 0 the terminator is c), and c absent. */
                for (size_t at = 0; at <= len + 1; ++at) {
                    char *s = (char *)buf + oa;
                    fill_text(buf, sizeof buf, (unsigned char)c);
                    s[len] = 0;
                    if (at < len)
                        s[at] = (char)c;
                    /* c once more after the first, for strrchr. */
                    if (at + 3 < len)
                        s[len - 1] = (char)c;
                    check_scans(s, len, c, oa, at);
                }
            }
    CHECK_EQ(wrong, 0);
}

/* Strings and regions that end exactly at a page followed by an
 * inaccessible one: each function stops where the byte loop stops. */
static void scans_at_guard(void)
{
    wrong = 0;
    for (size_t len = 1; len <= MAX_LEN; ++len) {
        char *s = (char *)guard_a - len;
        for (size_t k = 0; k < sizeof searched / sizeof searched[0]; ++k) {
            const int c = searched[k];
            if ((unsigned char)c == 0)
                continue;
            for (size_t at = 0; at <= len; ++at) {
                /* No terminator: c at `at` (or nowhere) is the last byte the
                 * loops read. */
                fill_text((unsigned char *)s, len, (unsigned char)c);
                if (at < len) {
                    s[at] = (char)c;
                    differs("strchr unterminated", offset_in(strchr(s, c), s), (long long)at, 0, 0, len, at);
                    differs("memchr past the page", offset_in(memchr(s, c, len + PAGE), s), (long long)at,
                            0, 0, len, at);
                }
                differs("memchr to the page end", offset_in(memchr(s, c, len), s),
                        at < len ? (long long)at : -1, 0, 0, len, at);
                differs("strnlen to the page end", (long long)strnlen(s, len), (long long)len, 0, 0, len, at);
                /* The terminator as the page's last byte. */
                s[len - 1] = 0;
                check_scans(s, len - 1, c, 0, at);
                differs("strnlen past the page", (long long)strnlen(s, len + PAGE), (long long)(len - 1), 0,
                        0, len, at);
            }
        }
    }
    CHECK_EQ(wrong, 0);
}

/* ---- two pointers: memcmp, strcmp, strncmp ------------------------------- */

/* Pairs of differing bytes: unsigned order across the halves, and a
 * terminator on one side. */
static const unsigned char pairs[][2] = {{0x80, 0x7F}, {0x01, 0xFF}, {0xFE, 0xFF}, {0, 0xC3}, {0x41, 0}};

static void check_compares(const char *a, const char *b, size_t len, size_t at, size_t oa, size_t ob)
{
    differs("memcmp", memcmp(a, b, len), ref_memcmp(a, b, len), oa, ob, len, at);
    differs("strcmp", strcmp(a, b), ref_strncmp(a, b, SIZE_MAX), oa, ob, len, at);
    const size_t limits[] = {0, at, at + 1, len, len + 1, SIZE_MAX};
    for (size_t k = 0; k < sizeof limits / sizeof limits[0]; ++k) {
        const size_t n = limits[k];
        differs("strncmp", strncmp(a, b, n), ref_strncmp(a, b, n), oa, ob, n, at);
        if (n <= len)
            differs("memcmp", memcmp(a, b, n), ref_memcmp(a, b, n), oa, ob, n, at);
    }
}

static void compares(void)
{
    static unsigned char abuf[OFFSETS + MAX_LEN + 16], bbuf[OFFSETS + MAX_LEN + 16];
    wrong = 0;
    for (size_t oa = 0; oa < OFFSETS; ++oa)
        for (size_t ob = 0; ob < OFFSETS; ++ob)
            for (size_t len = 0; len <= MAX_LEN; ++len)
                for (size_t at = 0; at <= len; ++at)
                    for (size_t p = 0; p < sizeof pairs / sizeof pairs[0]; ++p) {
                        /* The same text on both sides, terminated at len, and
                         * the same bytes past the terminator; at `at` < len
                         * the pair differs. */
                        char *a = (char *)abuf + oa, *b = (char *)bbuf + ob;
                        fill_text((unsigned char *)a, len + 12, -1);
                        memcpy(b, a, len + 12);
                        a[len] = b[len] = 0;
                        if (at < len) {
                            a[at] = (char)pairs[p][0];
                            b[at] = (char)pairs[p][1];
                        } else if (p > 0) {
                            break; /* equal strings: one pass is enough */
                        }
                        check_compares(a, b, len, at, oa, ob);
                        /* And the other way round. */
                        check_compares(b, a, len, at, ob, oa);
                    }
    CHECK_EQ(wrong, 0);
}

static void compares_at_guard(void)
{
    wrong = 0;
    for (size_t len = 1; len <= MAX_LEN; ++len)
        for (size_t before = 0; before < OFFSETS; ++before) {
            /* a ends at its page's end; b ends `before` bytes short of
             * its own. */
            char *a = (char *)guard_a - len, *b = (char *)guard_b - len - before;
            for (size_t at = 0; at <= len; ++at)
                for (size_t p = 0; p < sizeof pairs / sizeof pairs[0]; ++p) {
                    /* No terminator: the difference at `at` (or the end of
                     * the page) is where the loops stop. */
                    fill_text((unsigned char *)a, len, -1);
                    memcpy(b, a, len);
                    if (at < len) {
                        a[at] = (char)pairs[p][0];
                        b[at] = (char)pairs[p][1];
                        const int want = ref_memcmp(a, b, len);
                        differs("memcmp past the page", memcmp(a, b, len + PAGE), want, 0, before, len, at);
                        differs("memcmp past the page", memcmp(b, a, len + PAGE), -want, before, 0, len, at);
                        differs("strcmp unterminated", strcmp(a, b), want, 0, before, len, at);
                        differs("strcmp unterminated", strcmp(b, a), -want, before, 0, len, at);
                        differs("strncmp unterminated", strncmp(a, b, len + PAGE), want, 0, before, len, at);
                        differs("strncmp unterminated", strncmp(b, a, SIZE_MAX), -want, before, 0, len, at);
                    } else if (p > 0) {
                        break;
                    }
                    differs("memcmp to the page end", memcmp(a, b, len), ref_memcmp(a, b, len), 0,
                            before, len, at);
                    differs("strncmp to the page end", strncmp(a, b, len), ref_strncmp(a, b, len), 0,
                            before, len, at);
                    /* Both terminated with the page's last byte of a. */
                    if (at + 1 < len || at == len) {
                        a[len - 1] = b[len - 1] = 0;
                        check_compares(a, b, len - 1, at, 0, before);
                        check_compares(b, a, len - 1, at, before, 0);
                    }
                }
        }
    CHECK_EQ(wrong, 0);
}

/* ---- memmove, swap_bytes, memset ------------------------------------------ */

static void moves_and_swaps(void)
{
    static unsigned char area[3 * MAX_LEN], model[3 * MAX_LEN];
    wrong = 0;
    for (size_t len = 0; len <= MAX_LEN; ++len)
        for (size_t from = 0; from < OFFSETS; ++from)
            for (int shift = -(int)OFFSETS - 4; shift <= (int)OFFSETS + 4; ++shift) {
                /* memmove: source and destination overlapping by every
                 * amount up to 12 bytes of distance, either way. */
                const size_t src = MAX_LEN / 2 + from, dst = (size_t)((int)src + shift);
                fill_text(area, sizeof area, -1);
                memcpy(model, area, sizeof area);
                for (size_t i = 0; i < len; ++i) /* a byte loop in the safe direction */
                    if (dst < src)
                        model[dst + i] = model[src + i];
                    else
                        model[dst + len - 1 - i] = model[src + len - 1 - i];
                const long long r = offset_in(memmove(area + dst, area + src, len), area);
                differs("memmove result", r, (long long)dst, src, dst, len, 0);
                differs("memmove bytes", memcmp(area, model, sizeof area), 0, src, dst, len, 0);
                /* swap_bytes, overlapping regions included: the byte-by-byte
                 * exchange from the front. */
                fill_text(area, sizeof area, -1);
                memcpy(model, area, sizeof area);
                ref_swap(model + src, model + dst, len);
                swap_bytes(area + src, area + dst, len);
                differs("swap_bytes", memcmp(area, model, sizeof area), 0, src, dst, len, 0);
            }
    CHECK_EQ(wrong, 0);
}

static void moves_at_guard(void)
{
    wrong = 0;
    for (size_t len = 0; len <= MAX_LEN; ++len)
        for (size_t shift = 0; shift < OFFSETS; ++shift) {
            /* Both regions end at their page ends; then overlapping ones
             * where the higher ends there. */
            unsigned char *a = guard_a - len, *b = guard_b - len - shift;
            fill_text(a, len, -1);
            fill_text(b, len, -1);
            unsigned char want_a[MAX_LEN], want_b[MAX_LEN];
            memcpy(want_a, b, len);
            memcpy(want_b, a, len);
            swap_bytes(a, b, len);
            differs("swap_bytes at the page end", memcmp(a, want_a, len) | memcmp(b, want_b, len), 0, 0,
                    shift, len, 0);
            memmove(b, a, len);
            differs("memmove to the page end", memcmp(b, a, len), 0, 0, shift, len, 0);
            if (len > shift) {
                unsigned char *hi = guard_a - len, *lo = hi - shift;
                fill_text(lo, len + shift, -1);
                memcpy(want_a, hi, len);
                memmove(lo, hi, len);
                differs("memmove down to the page end", memcmp(lo, want_a, len), 0, shift, 0, len, 0);
                fill_text(lo, len + shift, -1);
                memcpy(want_a, lo, len);
                memmove(hi, lo, len);
                differs("memmove up to the page end", memcmp(hi, want_a, len), 0, shift, 0, len, 0);
            }
            memset(a, 0x9C, len);
            size_t k = 0;
            while (k < len && a[k] == 0x9C)
                ++k;
            differs("memset to the page end", (long long)k, (long long)len, 0, 0, len, 0);
        }
    CHECK_EQ(wrong, 0);
}

/* ---- long regions across pages ------------------------------------------- */

/* A position near one of the page boundaries that a region at p of n bytes
 * crosses, or anywhere in it. */
static size_t near_boundary(const unsigned char *p, size_t n)
{
    const size_t first = PAGE - ((uintptr_t)p & (PAGE - 1));
    const size_t crossing = first + PAGE * (next_random() % 3);
    size_t at = crossing + next_random() % 11 - 5;
    if (next_random() % 4 == 0 || at >= n)
        at = next_random() % n;
    return at;
}

static void long_regions(void)
{
    wrong = 0;
    for (int round = 0; round < 300; ++round) {
        const size_t len = 1 + next_random() % (3 * PAGE);
        unsigned char *a = wide + next_random() % (6 * PAGE - len);
        unsigned char *b = wide + next_random() % (6 * PAGE - len);
        const size_t oa = (uintptr_t)a & (PAGE - 1), ob = (uintptr_t)b & (PAGE - 1);
        const size_t at = near_boundary(a, len);
        const int c = searched[round % (sizeof searched / sizeof searched[0])];

        fill_text(a, len, (unsigned char)c);
        a[len - 1] = 0;
        if (at + 1 < len)
            a[at] = (char)c;
        check_scans((const char *)a, len - 1, c, oa, at);

        /* Comparisons: b a copy of a, then one difference; they may
         * overlap, so a is written again after b. */
        if (b + len <= a || a + len <= b) {
            fill_text(a, len, -1);
            memcpy(b, a, len);
            a[len - 1] = b[len - 1] = 0;
            const size_t d = near_boundary(b, len);
            if (d + 1 < len) {
                a[d] = (char)pairs[round % 5][0];
                b[d] = (char)pairs[round % 5][1];
            }
            check_compares((const char *)a, (const char *)b, len, d, oa, ob);
        }

        /* memmove over any distance, and swap_bytes of regions apart. */
        static unsigned char model[6 * PAGE];
        fill_text(wide, 6 * PAGE, -1);
        memcpy(model, wide, sizeof model);
        for (size_t i = 0; i < len; ++i)
            if (a < b)
                model[(size_t)(a - wide) + i] = model[(size_t)(b - wide) + i];
            else
                model[(size_t)(a - wide) + len - 1 - i] = model[(size_t)(b - wide) + len - 1 - i];
        memmove(a, b, len);
        differs("memmove long", memcmp(wide, model, sizeof model), 0, oa, ob, len, 0);
        ref_swap(model + (a - wide), model + (b - wide), len);
        swap_bytes(a, b, len);
        differs("swap_bytes long", memcmp(wide, model, sizeof model), 0, oa, ob, len, 0);
    }
    CHECK_EQ(wrong, 0);
}

/* ---- long fills ----------------------------------------------------------- */

/* memset past the lengths above: on each side of every 512-byte step
 * (where the fill changes method), at every start offset, with bytes of
 * both halves, then random lengths; the bytes around the region must stay. */
static void long_fills(void)
{
    static const size_t lengths[] = {
        255, 256, 257, 508, 511, 512, 513, 514, 515, 516, 517, 767, 1020,
        1023, 1024, 1025, 1027, 1535, 1536, 1539, 2047, 2048, 2051, 4093,
        4095, 4096, 4097, 4099, 3 * PAGE + 5,
    };
    static const int bytes[] = {0x00, 0x5A, 0x80, 0xFF, -2, 0x1C3};
    static unsigned char model[6 * PAGE];
    wrong = 0;
    for (size_t round = 0; round < 4 * (sizeof lengths / sizeof lengths[0]) + 60; ++round) {
        const size_t off = round % OFFSETS;
        const size_t len = round < 4 * (sizeof lengths / sizeof lengths[0])
                               ? lengths[round / OFFSETS]
                               : 1 + next_random() % (5 * PAGE);
        const int c = bytes[round % (sizeof bytes / sizeof bytes[0])];
        unsigned char *at = wide + 32 + off;
        fill_text(wide, 6 * PAGE, -1);
        memcpy(model, wide, sizeof model);
        for (size_t i = 0; i < len; ++i)
            model[32 + off + i] = (unsigned char)c;
        differs("memset long result", offset_in(memset(at, c, len), wide), 32 + (long long)off, off, 0,
                len, 0);
        differs("memset long", memcmp(wide, model, sizeof model), 0, off, 0, len, 0);
        if (len <= PAGE) {
            /* Ending at the page end: a store past it would crash. */
            unsigned char *a = guard_a - len;
            fill_text(a, len, (unsigned char)c);
            memset(a, c, len);
            size_t k = 0;
            while (k < len && a[k] == (unsigned char)c)
                ++k;
            differs("memset long to the page end", (long long)k, (long long)len, off, 0, len, 0);
        }
    }
    CHECK_EQ(wrong, 0);
}

int main(void)
{
    if (!CHECK(map_fixtures()))
        return check_done();
    make_random_text();
    scans();
    scans_at_guard();
    compares();
    compares_at_guard();
    moves_and_swaps();
    moves_at_guard();
    long_regions();
    long_fills();
    return check_done();
}

/* The memory functions: copies and fills at every alignment, overlapping
 * moves both ways, unsigned comparisons, searches that take only the low
 * byte of c, memmem's stepping against a plain search, and no reads past
 * the region given. */
#include <string.h>

#include "check.h"
#include "guard.h"

#define COUNT(a) (sizeof(a) / sizeof((a)[0]))

static unsigned char area[160], model[160];
static unsigned char big[320], big_model[320];

static void pattern_fill(unsigned char *p, size_t n, unsigned seed)
{
    for (size_t i = 0; i < n; ++i)
        p[i] = (unsigned char)(seed + i * 37 + (i >> 3));
}

/* memcpy and memset at each start offset: the bytes in range change, the
 * ones around them do not. */
static void copy_and_fill(void)
{
    static unsigned char src[64];
    pattern_fill(src, sizeof src, 11);
    for (size_t off = 0; off < 4; ++off)
        for (size_t soff = 0; soff < 4; ++soff)
            for (size_t n = 0; n <= 40; ++n) {
                pattern_fill(area, 64, 200);
                pattern_fill(model, 64, 200);
                for (size_t i = 0; i < n; ++i)
                    model[off + i] = src[soff + i];
                void *r = memcpy(area + off, src + soff, n);
                if (!CHECK(r == area + off) || !CHECK_MEM(area, model, 64))
                    return;
            }
    /* Every byte value, at lengths short and long, and ints with more than
     * a byte set. */
    static const size_t lengths[] = {0, 1, 3, 4, 5, 31, 127, 128, 129, 131, 255, 256, 259, 300};
    static const int wide[] = {0x141, -1, 0xFF00, -256};
    for (int v = -(int)COUNT(wide); v < 256; ++v) {
        const int c = v < 0 ? wide[-v - 1] : v;
        for (size_t off = 0; off < 4; ++off)
            for (size_t l = 0; l < COUNT(lengths); ++l) {
                const size_t n = lengths[l];
                pattern_fill(big, sizeof big, 5);
                pattern_fill(big_model, sizeof big, 5);
                for (size_t i = 0; i < n; ++i)
                    big_model[off + i] = (unsigned char)c;
                void *r = memset(big + off, c, n);
                if (!CHECK(r == big + off) || !CHECK_MEM(big, big_model, sizeof big)) {
                    check_put("  in memset with ");
                    check_put_hex((unsigned)c);
                    check_put(" of ");
                    check_put_number((long long)n);
                    check_put(" bytes\n");
                    return;
                }
            }
    }
}

static unsigned short fpu_status(void)
{
    unsigned short sw;
    __asm__ volatile("fnstsw %0" : "=m"(sw));
    return sw;
}

/* memset leaves a program's x87 state as it was found: the same top, no
 * exception or stack-fault flag raised, and floating point still works
 * after many calls. */
static void fill_leaves_fpu_alone(void)
{
    const unsigned short before = fpu_status();
    memset(big, 0xFF, sizeof big);
    CHECK_EQ(fpu_status() & 0x387F, before & 0x387F);
    for (int c = 0; c < 255; ++c)
        memset(big, c, sizeof big);
    CHECK_EQ(fpu_status() & 0x387F, before & 0x387F);
    volatile double x = 1.5;
    x = x * 2.0 + 0.25;
    CHECK(x == 3.25);
}

/* memmove against a copy made through a separate buffer, for the source
 * below, above and at the destination, overlapping by every amount. */
static void moves(void)
{
    static unsigned char tmp[80];
    static const int shifts[] = {-9, -4, -3, -1, 0, 1, 2, 4, 5, 40, -40};
    for (size_t s = 0; s < COUNT(shifts); ++s)
        for (size_t n = 0; n <= 48; n += 1 + n / 8) {
            const size_t src_at = 50;
            const size_t dst_at = (size_t)((int)src_at + shifts[s]);
            pattern_fill(area, sizeof area, 77);
            pattern_fill(model, sizeof model, 77);
            for (size_t i = 0; i < n; ++i)
                tmp[i] = model[src_at + i];
            for (size_t i = 0; i < n; ++i)
                model[dst_at + i] = tmp[i];
            void *r = memmove(area + dst_at, area + src_at, n);
            if (!CHECK(r == area + dst_at) || !CHECK_MEM(area, model, sizeof area)) {
                check_put("  in memmove by ");
                check_put_number(shifts[s]);
                check_put(" of ");
                check_put_number((long long)n);
                check_put(" bytes\n");
                return;
            }
        }
}

struct compare_case {
    const char *a, *b;
    size_t n;
    int want;
};

static void compares(void)
{
    static const struct compare_case cases[] = {
        {"\x80", "\x7f", 1, 1},     {"\x7f", "\x80", 1, -1},    {"a", "c", 1, -2},
        {"\xff", "\x00", 1, 255},   {"\x00", "\xff", 1, -255},  {"abc", "abd", 3, -1},
        {"abc", "abd", 2, 0},       {"x", "y", 0, 0},           {"ab\0c", "ab\0d", 4, -1},
        {"ab\0c", "ab\0c", 4, 0},
    };
    for (size_t i = 0; i < COUNT(cases); ++i)
        CHECK_EQ(memcmp(cases[i].a, cases[i].b, cases[i].n), cases[i].want);
}

struct search_case {
    const char *s;
    size_t n;
    int c;
    int want; /* offset, or -1 for null */
};

static void searches(void)
{
    static const struct search_case first[] = {
        {"abcabc", 6, 'c', 2}, {"abc", 2, 'c', -1},     {"abc\0d", 5, 0, 3},
        {"abcA", 4, 0x141, 3}, {"\xe9", 1, 0xe9, 0},    {"x\xe9", 2, -23, 1},
        {"", 0, 0, -1},        {"ab\0cd", 5, 'd', 4},
    };
    for (size_t i = 0; i < COUNT(first); ++i)
        CHECK_EQ(check_offset(memchr(first[i].s, first[i].c, first[i].n), first[i].s), first[i].want);

    static const struct search_case last[] = {
        {"abca", 4, 'a', 3}, {"abca", 3, 'a', 0},    {"abc", 3, 'x', -1}, {"abc", 0, 'a', -1},
        {"aAb", 3, 0x141, 1}, {"a\0b\0", 4, 0, 3},   {"\xe9x", 2, -23, 0},
    };
    for (size_t i = 0; i < COUNT(last); ++i)
        CHECK_EQ(check_offset(memrchr(last[i].s, last[i].c, last[i].n), last[i].s), last[i].want);
}

struct memccpy_case {
    const char *src;
    int c;
    size_t n;
    int want;      /* offset of the result in dst, or -1 for null */
    size_t copied; /* bytes written */
};

static void stop_copies(void)
{
    static const struct memccpy_case cases[] = {
        {"abcdef", 'c', 6, 3, 3}, {"abc", 'a', 3, 1, 1}, {"abc", 'x', 3, -1, 3},
        {"abc", 'c', 2, -1, 2},   {"abc", 'a', 0, -1, 0}, {"a\0b", 0, 3, 2, 2},
        {"xyA", 0x141, 3, 3, 3},
    };
    for (size_t i = 0; i < COUNT(cases); ++i) {
        char dst[8];
        memset(dst, '#', sizeof dst);
        void *r = memccpy(dst, cases[i].src, cases[i].c, cases[i].n);
        CHECK_EQ(check_offset(r, dst), cases[i].want);
        size_t k = 0;
        while (k < sizeof dst && dst[k] != '#')
            ++k;
        CHECK_EQ(k, cases[i].copied);
        CHECK_EQ(memcmp(dst, cases[i].src, cases[i].copied), 0);
    }
}

struct memmem_case {
    const char *h;
    size_t hlen;
    const char *n;
    size_t nlen;
    int want;
};

/* A plain search, for comparison. */
static int naive_find(const char *h, size_t hlen, const char *n, size_t nlen)
{
    if (nlen == 0)
        return -1;
    for (size_t i = 0; i + nlen <= hlen; ++i) {
        size_t k = 0;
        while (k < nlen && h[i + k] == n[k])
            ++k;
        if (k == nlen)
            return (int)i;
    }
    return -1;
}

static void text_of(char *out, unsigned bits, size_t len, const char *letters)
{
    for (size_t i = 0; i < len; ++i)
        out[i] = letters[(bits >> i) & 1];
    out[len] = 0;
}

static void finds(void)
{
    static const struct memmem_case cases[] = {
        {"aaab", 4, "ab", 2, 2},  {"aaaab", 5, "aab", 3, 2}, {"abc", 3, "", 0, -1},
        {"", 0, "a", 1, -1},      {"ab", 2, "abc", 3, -1},   {"abc", 3, "c", 1, 2},
        {"baab", 4, "aa", 2, 1},  {"abaa", 4, "aa", 2, 2},   {"xaa", 3, "aa", 2, 1},
        {"aab", 3, "ab", 2, 1},   {"xxab", 4, "ab", 2, 2},   {"abcabd", 6, "abd", 3, 3},
        {"a\0b\0c", 5, "\0c", 2, 3},
    };
    for (size_t i = 0; i < COUNT(cases); ++i) {
        const struct memmem_case *t = &cases[i];
        CHECK_EQ(check_offset(memmem(t->h, t->hlen, t->n, t->nlen), t->h), t->want);
    }

    /* Every haystack of up to 8 letters and needle of up to 4 over {a, b}:
     * memmem and strstr find what a plain search finds. */
    char h[9], n[5];
    int wrong = 0;
    for (size_t hl = 0; hl <= 8; ++hl)
        for (unsigned hb = 0; hb < (1u << hl); ++hb)
            for (size_t nl = 0; nl <= 4; ++nl)
                for (unsigned nb = 0; nb < (1u << nl); ++nb) {
                    text_of(h, hb, hl, "ab");
                    text_of(n, nb, nl, "ab");
                    const int want = naive_find(h, hl, n, nl);
                    if (check_offset(memmem(h, hl, n, nl), h) != want ||
                        check_offset(strstr(h, n), h) != want) {
                        if (wrong++ < 5) {
                            CHECK_EQ(check_offset(memmem(h, hl, n, nl), h), want);
                            CHECK_EQ(check_offset(strstr(h, n), h), want);
                        }
                    }
                }
    CHECK_EQ(wrong, 0);
}

static void swaps(void)
{
    char a[] = "abcdefg", b[] = "1234567";
    swap_bytes(a, b, 5);
    CHECK_EQ(memcmp(a, "12345fg", 8), 0);
    CHECK_EQ(memcmp(b, "abcde67", 8), 0);
    swap_bytes(a, b, 0);
    CHECK_EQ(memcmp(a, "12345fg", 8), 0);
}

/* Regions that end at an inaccessible page: nothing past them is read. */
static void bounds(void)
{
    char *p = at_guard("abcdefgh", 8);
    if (!CHECK(p != 0))
        return;
    CHECK(memchr(p, 'x', 8) == 0);
    CHECK(memchr(p, 'h', 8) == p + 7);
    CHECK(memrchr(p, 'x', 8) == 0);
    CHECK_EQ(memcmp(p, "abcdefgh", 8), 0);
    CHECK(memmem(p, 8, "hX", 2) == 0);
    CHECK(memmem(p, 8, "gh", 2) == p + 6);
    CHECK(memmem(p, 8, "hh", 2) == 0);
    char dst[8];
    CHECK(memccpy(dst, p, 'x', 8) == 0);
}

int main(void)
{
    copy_and_fill();
    fill_leaves_fpu_alone();
    moves();
    compares();
    searches();
    stop_copies();
    finds();
    swaps();
    bounds();
    return check_done();
}

/* Shared by the benchmark programs.  They build unchanged against tarn, glibc
 * and musl, so they use nothing but standard interfaces, and they print with
 * write() alone so that the output costs the same everywhere and does not
 * depend on the formatting functions some of them measure.
 *
 * Each program brackets the work it measures with region_begin() and
 * region_end(): two getppid() calls, which the counting plugin takes as the
 * bounds of the region it reports.  Set-up before and clean-up after do not
 * count.  The program ends by printing "checksum=HEX ops=N": the checksum
 * folds every result in, so that the compiler cannot drop a call and the
 * runner can check that all libraries computed the same; ops is the number
 * of library calls the region made. */
#ifndef BENCH_H
#define BENCH_H

#include <unistd.h>

static inline void region_begin(void) { getppid(); }
static inline void region_end(void) { getppid(); }

/* Makes the compiler forget what it knows of p and of memory, so that a call
 * to a function a header declares pure is made again on every iteration. */
#define launder(p) __asm__ volatile("" : "+r"(p) : : "memory")

/* A deterministic generator, the same sequence on every library. */
static unsigned int bench_seed = 2463534242u;
static inline unsigned int next_random(void)
{
    unsigned int x = bench_seed;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return bench_seed = x;
}

/* A value in [lo, hi]. */
static inline unsigned int random_between(unsigned int lo, unsigned int hi)
{
    return lo + next_random() % (hi - lo + 1);
}

static inline unsigned int fold(unsigned int sum, unsigned int v)
{
    return (sum ^ v) * 16777619u + 0x9e3779b9u;
}

static inline unsigned int fold_bytes(unsigned int sum, const char *p, unsigned int n)
{
    while (n--)
        sum = (sum ^ (unsigned char)*p++) * 16777619u;
    return sum;
}

static inline char *put_hex(char *p, unsigned int v)
{
    for (int shift = 28; shift >= 0; shift -= 4)
        *p++ = "0123456789abcdef"[(v >> shift) & 15];
    return p;
}

/* v in base 2 to 16, most significant digit first. */
static inline char *put_number(char *p, unsigned int v, unsigned int base)
{
    char digits[32];
    int n = 0;
    do
        digits[n++] = "0123456789abcdef"[v % base];
    while (v /= base);
    while (n)
        *p++ = digits[--n];
    return p;
}

static inline char *put_decimal(char *p, unsigned int v) { return put_number(p, v, 10); }

/* The helpers below call no library function but write(), so that a
 * program links as soon as the functions it measures exist. */
static inline char *put_text(char *p, const char *s)
{
    while (*s)
        *p++ = *s++;
    return p;
}

static inline void report(unsigned int checksum, unsigned int ops)
{
    char line[64], *p = line;
    p = put_hex(put_text(p, "checksum="), checksum);
    p = put_decimal(put_text(p, " ops="), ops);
    *p++ = '\n';
    write(1, line, (size_t)(p - line));
}

/* Programs take their variant as the first argument. */
static inline int is(const char *arg, const char *name)
{
    while (*arg && *arg == *name)
        ++arg, ++name;
    return *arg == *name;
}

static inline unsigned int to_number(const char *s)
{
    unsigned int v = 0;
    while (*s >= '0' && *s <= '9')
        v = v * 10 + (unsigned int)(*s++ - '0');
    return v;
}

static inline void usage(const char *text)
{
    const char *end = text;
    while (*end)
        ++end;
    write(2, text, (size_t)(end - text));
    _exit(2);
}

#endif

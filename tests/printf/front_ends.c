/* The formatted-output front-ends: real variadic calls, the string and
 * allocating front-ends, and the stream front-ends writing to descriptors
 * (pipes and a packet socket stand in for files). */
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include "check.h"

static int call_vsprintf(char *buf, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int n = vsprintf(buf, fmt, ap);
    va_end(ap);
    return n;
}

static int call_vasprintf(char **p, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int n = vasprintf(p, fmt, ap);
    va_end(ap);
    return n;
}

static int call_vfprintf(FILE *f, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int n = vfprintf(f, fmt, ap);
    va_end(ap);
    return n;
}

static int call_vprintf(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int n = vprintf(fmt, ap);
    va_end(ap);
    return n;
}

static void string_front_ends(void)
{
    char buf[64];
    for (unsigned i = 0; i < sizeof buf; i++)
        buf[i] = '#';
    CHECK_EQ(snprintf(buf, 4, "%d", 12345), 5);
    CHECK_STR(buf, "123");
    CHECK(buf[4] == '#');

    CHECK_EQ(sprintf(buf, "%s-%d", "ab", 7), 4);
    CHECK_STR(buf, "ab-7");

    /* Arguments as the compiler lays them out: 64-bit values between
     * 32-bit ones, with no padding. */
    CHECK_EQ(snprintf(buf, sizeof buf, "%d %lld %s %c %llx %u %jd", -1, -2LL, "s", 'c',
                      0x123456789abULL, 5u, (long long)-9223372036854775807LL - 1), 44);
    CHECK_STR(buf, "-1 -2 s c 123456789ab 5 -9223372036854775808");
    CHECK_EQ(call_vsprintf(buf, "%hhd|%5.2s|%-3c|%p", 0x1ff, "xyz", 'q', (void *)0x1234), 23);
    CHECK_STR(buf, "-1|   xy|q  |0x00001234");
}

static void allocating_front_ends(void)
{
    char *p = (char *)1;
    CHECK_EQ(asprintf(&p, "%d", 42), 2);
    CHECK_STR(p, "42");
    free(p);

    /* The list is walked twice; a 64-bit argument after a string keeps
     * its place on the second walk. */
    p = 0;
    CHECK_EQ(call_vasprintf(&p, "%s=%llu;", "key", 18446744073709551615ULL), 25);
    CHECK_STR(p, "key=18446744073709551615;");
    free(p);

    p = 0;
    CHECK_EQ(asprintf(&p, "%s", ""), 0);
    CHECK(p != 0 && p[0] == 0);
    free(p);
}

/* Captures what a stream front-end writes to descriptor fd through a pipe
 * (results must stay below the pipe's 64 KiB). */
struct capture {
    int fd, saved, pipe[2];
};

static void capture_start(struct capture *c, int fd)
{
    c->fd = fd;
    c->saved = dup(fd);
    if (c->saved < 0)
        dup2(2, fd); /* keeps the pipe off fd */
    pipe(c->pipe);
    dup2(c->pipe[1], fd);
    close(c->pipe[1]);
}

/* Restores the descriptor and returns the number of bytes captured. */
static int capture_end(struct capture *c, char *buf, int size)
{
    if (c->saved >= 0) {
        dup2(c->saved, c->fd);
        close(c->saved);
    } else {
        close(c->fd);
    }
    int n = 0, r;
    while (n < size && (r = read(c->pipe[0], buf + n, size - n)) > 0)
        n += r;
    close(c->pipe[0]);
    return n;
}

static char pattern[10001];
static char result[60000];

/* printf of 10000 + pad + 10000 characters, a number right-aligned in the
 * middle: every byte in place, whether the result fits the stack buffer
 * exactly (32768), just misses it, or goes far past it. */
static void check_long_printf(int line)
{
    static const int pads[] = {12768, 12769, 30000};
    for (int i = 0; i < 10000; i++)
        pattern[i] = (char)('a' + i % 23);
    for (unsigned k = 0; k < sizeof pads / sizeof pads[0]; k++) {
        int pad = pads[k], total = 20000 + pad;
        struct capture c;
        capture_start(&c, 1);
        errno = 0;
        int r = printf("%s%*d%s", pattern, pad, 42, pattern);
        int e = errno;
        int n = capture_end(&c, result, sizeof result);

        check_equal(r, total, "printf result", __FILE__, line);
        check_equal(n, total, "bytes written", __FILE__, line);
        check_equal(e, 0, "errno", __FILE__, line);
        int ok = n == total;
        for (int i = 0; ok && i < 10000; i++)
            ok = result[i] == pattern[i] && result[10000 + pad + i] == pattern[i];
        for (int i = 10000; ok && i < 10000 + pad - 2; i++)
            ok = result[i] == ' ';
        ok = ok && result[10000 + pad - 2] == '4' && result[10000 + pad - 1] == '2';
        check_report(ok, "the whole result in order", __FILE__, line);
    }
}

static void stream_front_ends(void)
{
    static char buf[64];
    struct capture c;

    capture_start(&c, 1);
    int r1 = printf("%d items\n", 17);
    int r2 = call_vprintf("[%s]", "v");
    int n = capture_end(&c, buf, sizeof buf);
    CHECK_EQ(r1, 9);
    CHECK_EQ(r2, 3);
    CHECK_EQ(n, 12);
    CHECK_MEM(buf, "17 items\n[v]", 12);

    capture_start(&c, 2);
    int r3 = fprintf(stderr, "err %x", 255);
    n = capture_end(&c, buf, sizeof buf);
    CHECK_EQ(r3, 6);
    CHECK_EQ(n, 6);
    CHECK_MEM(buf, "err ff", 6);

    capture_start(&c, 5);
    int r4 = call_vfprintf(fdopen(5, "w"), "five=%d", 5);
    n = capture_end(&c, buf, sizeof buf);
    CHECK_EQ(r4, 6);
    CHECK_EQ(n, 6);
    CHECK_MEM(buf, "five=5", 6);

    check_long_printf(__LINE__);

    /* Descriptor 1 closed: a failed write is -1 with the kernel's EBADF. */
    int saved = dup(1);
    close(1);
    errno = 0;
    int r5 = printf("lost %d\n", 1);
    int e5 = errno;
    dup2(saved, 1);
    close(saved);
    CHECK_EQ(r5, -1);
    CHECK_EQ(e5, EBADF);
}

/* %m is the text of errno as the call found it, from every front-end;
 * errno stays as it was. */
static void error_texts(void)
{
    char buf[64], *p = NULL;
    errno = EACCES;
    CHECK_EQ(snprintf(buf, sizeof buf, "open failed: %m"), 30);
    CHECK_STR(buf, "open failed: Permission denied");
    CHECK_EQ(errno, EACCES);
    errno = ENOENT;
    CHECK_EQ(call_vsprintf(buf, "%.7m|%d", 5), 9);
    CHECK_STR(buf, "No such|5");
    errno = 4095;
    CHECK_EQ(asprintf(&p, "%m"), 10);
    CHECK_STR(p, "error 4095");
    free(p);

    struct capture c;
    capture_start(&c, 1);
    errno = EIO;
    int r = printf("[%-11m]");
    int e = errno;
    int n = capture_end(&c, buf, sizeof buf);
    CHECK_EQ(r, 13);
    CHECK_EQ(e, EIO);
    CHECK_EQ(n, 13);
    CHECK_MEM(buf, "[I/O error  ]", 13);
}

/* With the heap exhausted, a long result goes out window by window; the
 * failed allocation sets ENOMEM on the way, but every window's %m is the
 * caller's errno. */
static void long_error_text(void)
{
    struct capture c;
    capture_start(&c, 1);
    errno = EACCES;
    int r = printf("%m%40000s%m", "");
    int n = capture_end(&c, result, sizeof result);
    CHECK_EQ(r, 40034);
    CHECK_EQ(n, 40034);
    CHECK_MEM(result, "Permission denied", 17);
    CHECK_MEM(result + 40017, "Permission denied", 17);
}

/* A result reaches the descriptor in one write, long results too: on a
 * packet socket every write is one packet. */
static void single_write(void)
{
    int sv[2];
    if (!CHECK(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, sv) == 0))
        return;
    for (int i = 0; i < 10000; i++)
        pattern[i] = (char)('a' + i % 23);
    CHECK_EQ(fprintf(fdopen(sv[0], "w"), "%d %s\n", 1, "short"), 8);
    CHECK_EQ(fprintf(fdopen(sv[0], "w"), "%s%30000d%s", pattern, 42, pattern), 50000);
    CHECK_EQ(read(sv[1], result, sizeof result), 8);
    CHECK_EQ(read(sv[1], result, sizeof result), 50000);
    close(sv[0]);
    close(sv[1]);
}

/* With the heap exhausted, the stream front-ends still write whole results
 * (through the stack buffer) and the allocating ones fail cleanly. */
static void **hoard;

static int exhaust_heap(void)
{
    int blocks = 0;
    for (size_t size = (size_t)1 << 30; size >= 16; size /= 2) {
        void **p;
        while ((p = malloc(size)) != 0) {
            *p = hoard;
            hoard = p;
            blocks++;
        }
    }
    return blocks;
}

static void release_heap(void)
{
    while (hoard) {
        void **p = hoard;
        hoard = *p;
        free(p);
    }
}

static void without_memory(void)
{
    int blocks = exhaust_heap();
    void *probe = malloc(16);
    char *p = (char *)1;
    errno = 0;
    int r = asprintf(&p, "%d", 42);
    int e = errno;
    check_long_printf(__LINE__);
    long_error_text();
    release_heap();

    CHECK(blocks > 0);
    CHECK(probe == 0);
    CHECK_EQ(r, -1);
    CHECK(p == 0);
    CHECK_EQ(e, ENOMEM);
}

/* Results longer than INT_MAX: -1 and EOVERFLOW from every front-end, the
 * bounded buffer still holding the true first characters, nothing allocated
 * or written.  The engine skips what lies outside its window, so each call
 * is quick however long the result. */
static void huge_results(void)
{
    const int M = 2147483647;
    char buf[16];
    long long total = 0;

    errno = 0;
    CHECK_EQ(snprintf(buf, 16, "%.*u%.*uabc", M, 1, M, 1), -1);
    CHECK_EQ(errno, EOVERFLOW);
    CHECK_STR(buf, "000000000000000");
    errno = 0;
    CHECK_EQ(snprintf(NULL, 0, "%.*u%.*u%.*u", M, 0, M, 0, M, 0), -1);
    CHECK_EQ(errno, EOVERFLOW);
    /* The count keeps every bit: %lln sees past 2^32. */
    CHECK_EQ(snprintf(buf, 16, "%.*u%.*u%.*u%lln", M, 0, M, 0, M, 0, &total), -1);
    CHECK_EQ(total, 3LL * M);
    /* Grouped digits are skipped, not walked, and laid out right. */
    errno = 0;
    CHECK_EQ(snprintf(buf, 16, "%'.*d", M, 5), -1);
    CHECK_EQ(errno, EOVERFLOW);
    CHECK_STR(buf, "0_000_000_000_0");
    /* INT_MAX itself is still a count. */
    CHECK_EQ(snprintf(buf, 4, "%.*u", M, 7), M);
    CHECK_STR(buf, "000");
    errno = 0;
    CHECK_EQ(snprintf(buf, 4, "x%.*u", M, 7), -1);
    CHECK_EQ(errno, EOVERFLOW);
    CHECK_STR(buf, "x00");

    char *p = (char *)1;
    errno = 0;
    CHECK_EQ(asprintf(&p, "%.*u%.*u", M, 1, M, 1), -1);
    CHECK(p == NULL);
    CHECK_EQ(errno, EOVERFLOW);

    struct capture c;
    capture_start(&c, 1);
    errno = 0;
    int r1 = printf("%.*u%.*u", M, 1, M, 1);
    int e1 = errno;
    int r2 = call_vfprintf(stdout, "head%.*u%.*u%.*u", M, 0, M, 0, M, 0);
    int n = capture_end(&c, result, sizeof result);
    CHECK_EQ(r1, -1);
    CHECK_EQ(e1, EOVERFLOW);
    CHECK_EQ(r2, -1);
    CHECK_EQ(n, 0);
}

/* A write that stops short after some bytes went out is an error too: a
 * non-blocking pipe with one page of room takes 4096 bytes of 5000. */
static void short_write(void)
{
    int p[2];
    if (!CHECK(pipe(p) == 0))
        return;
    fcntl(p[1], F_SETFL, O_NONBLOCK);
    while (write(p[1], result, sizeof result) > 0)
        ;
    read(p[0], result, 4096);
    for (int i = 0; i < 5000; i++)
        pattern[i] = 'p';
    pattern[5000] = 0;
    errno = 0;
    CHECK_EQ(fprintf(fdopen(p[1], "w"), "%s", pattern), -1);
    CHECK_EQ(errno, EAGAIN);
    /* The same for a result past the stack buffer, and for fputs. */
    read(p[0], result, 4096);
    errno = 0;
    CHECK_EQ(fprintf(fdopen(p[1], "w"), "%40000d", 1), -1);
    CHECK_EQ(errno, EAGAIN);
    read(p[0], result, 4096);
    errno = 0;
    CHECK_EQ(fputs(pattern, fdopen(p[1], "w")), EOF);
    CHECK_EQ(errno, EAGAIN);
    close(p[0]);
    close(p[1]);
}

int main(void)
{
    string_front_ends();
    allocating_front_ends();
    stream_front_ends();
    error_texts();
    long_error_text();
    single_write();
    without_memory();
    huge_results();
    short_write();
    return check_done();
}

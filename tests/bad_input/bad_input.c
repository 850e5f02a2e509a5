/* Bad and extreme input through the public functions: each call gives its
 * documented result or a clear error, and none crashes or hangs (the test's
 * time is the proof of the latter: every row runs in well under a second). */
#include <errno.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <getopt.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "check.h"

static char buf[32];

/* snprintf into a 16-byte buffer: the result, errno when it is -1, and the
 * stored prefix. */
static void check_format(int line, int want, const char *prefix, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    memset(buf, '#', sizeof buf);
    errno = 0;
    int got = vsnprintf(buf, 16, format, ap);
    va_end(ap);
    int ok = got == want && (want >= 0 || errno == EOVERFLOW) && check_same_string(buf, prefix);
    ok = ok && buf[16] == '#';
    check_report(ok, format, __FILE__, line);
}
#define FORMAT(want, prefix, ...) check_format(__LINE__, want, prefix, __VA_ARGS__)

static void formats(void)
{
    /* Huge widths and precisions: counted exactly, stored up to the buffer. */
    FORMAT(2147483647, "               ", "%2147483647d", 1);
    FORMAT(2147483647, "000000000000000", "%.2147483647d", 1);
    FORMAT(2147483647, "               ", "%99999999999d", 1);
    FORMAT(2147483647, "1              ", "%*d", -2147483647 - 1, 1);
    FORMAT(2147483647, "000_000_000_000", "%'.1610612736d", 5);
    FORMAT(3, "abc", "%.*s", 2147483647, "abc");
    FORMAT(2, "ab", "%.*s%.*s", -1, "ab", -5, "");
    FORMAT(-1, "               ", "%-2147483647s%-2147483647s", "", "");
    FORMAT(-1, "000000000000000", "%0*c%0*c", 2147483647, 'x', 2147483647, 'x');
    FORMAT(-1, "000000000000000", "%.*llu%.*llu%.*llu", 2147483647, 0ULL, 2147483647, 0ULL,
           2147483647, 0ULL);

    /* Formats cut off inside a directive: the directive is dropped. */
    FORMAT(3, "abc", "abc%");
    FORMAT(3, "abc", "abc%-");
    FORMAT(3, "abc", "abc%5.");
    FORMAT(3, "abc", "abc%ll");
    FORMAT(3, "abc", "abc%'#0*.*", 5, 5);
}

/* %n of every rank in both engines: exactly the rank's bytes are stored. */
static void counts(void)
{
    static const struct {
        const char *printf_format, *scanf_format;
        unsigned size;
    } ranks[] = {
        {"abc%hhn", "abc%hhn", 1}, {"abc%hn", "abc%hn", 2},   {"abc%n", "abc%n", 4},
        {"abc%ln", "abc%ln", 4},   {"abc%zn", "abc%zn", 4},   {"abc%tn", "abc%tn", 4},
        {"abc%lln", "abc%lln", 8}, {"abc%jn", "abc%jn", 8},   {"abc%qn", "abc%qn", 8},
        {"abc%hhhn", "abc%hhhn", 1}, {"abc%llln", "abc%llln", 8},
    };
    for (unsigned i = 0; i < sizeof ranks / sizeof ranks[0]; i++) {
        unsigned char target[12];
        for (int engine = 0; engine < 2; engine++) {
            memset(target, 0xEE, sizeof target);
            if (engine == 0)
                snprintf(buf, sizeof buf, ranks[i].printf_format, target);
            else
                sscanf("abc", ranks[i].scanf_format, target);
            int ok = target[0] == 3;
            for (unsigned b = 1; b < sizeof target; b++)
                ok = ok && target[b] == (b < ranks[i].size ? 0 : 0xEE);
            check_report(ok, ranks[i].printf_format, __FILE__, __LINE__);
        }
    }
}

static void scans(void)
{
    char word[8];
    int v = 7;
    /* A huge %c width reads to the end and fails there, the part kept. */
    memset(word, '#', sizeof word);
    CHECK_EQ(sscanf("ab", "%99999999999c", word), EOF);
    CHECK(word[0] == 'a' && word[1] == 'b' && word[2] == '#');
    /* Cut-off directives and sets have no effect. */
    CHECK_EQ(sscanf("5", "%", &v), 0);
    CHECK_EQ(sscanf("5", "%*", &v), 0);
    CHECK_EQ(sscanf("5", "%ll", &v), 0);
    CHECK_EQ(sscanf("ab", "%[^a-", word), 0);
    CHECK_EQ(v, 7);
}

/* fnmatch: its work is pattern length times string length, never more. */
static void patterns(void)
{
    enum { BIG = 1 << 20 };
    char *big = malloc(BIG + 1);
    if (!CHECK(big != NULL))
        return;
    memset(big, 'a', BIG);
    big[BIG] = 0;
    CHECK_EQ(fnmatch("*", big, 0), 0);
    CHECK_EQ(fnmatch("*b", big, 0), FNM_NOMATCH);
    CHECK_EQ(fnmatch("a*a?a", big, 0), 0);
    CHECK_EQ(fnmatch("*[!a]*", big, 0), FNM_NOMATCH);
    /* As a pattern: past 512 KiB a pattern matches nothing (its set of
     * live positions would not fit the stack). */
    CHECK_EQ(fnmatch(big + 1, big + 1, 0), FNM_NOMATCH);

    char stars[2 * 50 + 2];
    for (int i = 0; i < 50; i++)
        stars[2 * i] = '*', stars[2 * i + 1] = 'a';
    stars[100] = 'b';
    stars[101] = 0;
    big[4096] = 0;
    CHECK_EQ(fnmatch(stars, big, 0), FNM_NOMATCH);
    stars[100] = 0;
    CHECK_EQ(fnmatch(stars, big, 0), 0);
    free(big);
}

static void heap(void)
{
    errno = 0;
    CHECK(calloc(0x10000, 0x10001) == NULL);
    CHECK_EQ(errno, ENOMEM);
    errno = 0;
    CHECK(calloc(0xFFFFFFFFu, 0xFFFFFFFFu) == NULL);
    CHECK_EQ(errno, ENOMEM);
    errno = 0;
    CHECK(malloc(0xFFFFFFF0u) == NULL);
    CHECK_EQ(errno, ENOMEM);

    char *p = malloc(100);
    if (!CHECK(p != NULL))
        return;
    memset(p, 'k', 100);
    static const size_t huge[] = {0xFFFFFFFFu, 0xFFFFFFF0u, 0xFFFF0000u, 0xC0000000u};
    for (unsigned i = 0; i < sizeof huge / sizeof huge[0]; i++) {
        errno = 0;
        CHECK(realloc(p, huge[i]) == NULL);
        CHECK_EQ(errno, ENOMEM);
    }
    /* The block is untouched and still usable. */
    int kept = 1;
    for (int i = 0; i < 100; i++)
        kept = kept && p[i] == 'k';
    CHECK(kept);
    free(p);
}

/* Damaged gzip data: the reader says so, and never runs past its buffers. */
static char gz_path[32]; /* one per process: both images may run at once */
static unsigned char original[20000], packed[30000], unpacked[20000];

static int write_file(const unsigned char *data, int n)
{
    int fd = open(gz_path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int ok = fd >= 0 && write(fd, data, n) == n;
    close(fd);
    return ok;
}

/* Reads the whole file through gzread; returns the bytes and the error. */
static int gz_read_all(int *error)
{
    gzFile f = gzopen(gz_path, "rb");
    int total = 0, n;
    *error = Z_OK;
    if (f == NULL)
        return -1;
    while ((n = gzread(f, unpacked + total, sizeof unpacked - total)) > 0)
        total += n;
    gzerror(f, error);
    if (n < 0 && *error == Z_OK)
        *error = Z_ERRNO;
    gzclose(f);
    return total;
}

static void gzip_data(void)
{
    snprintf(gz_path, sizeof gz_path, "bad_input-%d.gz", (int)getpid());
    for (unsigned i = 0; i < sizeof original; i++)
        original[i] = (unsigned char)((i * 7) ^ (i >> 5));
    gzFile w = gzopen(gz_path, "wb");
    if (!CHECK(w != NULL))
        return;
    CHECK_EQ(gzwrite(w, original, sizeof original), (int)sizeof original);
    CHECK_EQ(gzclose(w), Z_OK);
    int fd = open(gz_path, O_RDONLY);
    int n = (int)read(fd, packed, sizeof packed);
    close(fd);
    if (!CHECK(n > 100 && n < (int)sizeof packed))
        return;

    int error;
    CHECK_EQ(gz_read_all(&error), (int)sizeof original);
    CHECK_EQ(error, Z_OK);

    /* Cut in the middle of the data, and just before the trailer's end. */
    static const int cuts[] = {20, 60, 4};
    for (unsigned i = 0; i < sizeof cuts / sizeof cuts[0]; i++) {
        int keep = i < 2 ? n * cuts[i] / 100 : n - cuts[i];
        write_file(packed, keep);
        int got = gz_read_all(&error);
        CHECK(got >= 0 && got <= (int)sizeof original);
        CHECK(error != Z_OK);
        CHECK(memcmp(unpacked, original, got) == 0);
    }

    /* Bytes of the compressed data flipped: a data error, not a crash. */
    packed[n / 2] ^= 0x55;
    packed[n / 2 + 1] ^= 0xAA;
    write_file(packed, n);
    CHECK(gz_read_all(&error) <= (int)sizeof original);
    CHECK(error != Z_OK);
    unlink(gz_path);

    /* inflate on a zlib stream: cut short, it never reports the end; with
     * its header or data damaged, Z_DATA_ERROR. */
    uLongf packed_length = sizeof packed;
    if (!CHECK(compress(packed, &packed_length, original, sizeof original) == Z_OK))
        return;
    for (int round = 0; round < 3; round++) {
        unsigned char copy[30000];
        memcpy(copy, packed, packed_length);
        uInt length = (uInt)packed_length;
        if (round == 0)
            length /= 2;
        else if (round == 1)
            copy[0] ^= 0x0F; /* the method nibble */
        else
            copy[length / 2] ^= 0xFF;
        z_stream s;
        memset(&s, 0, sizeof s);
        CHECK_EQ(inflateInit(&s), Z_OK);
        s.next_in = copy;
        s.avail_in = length;
        s.next_out = unpacked;
        s.avail_out = sizeof unpacked;
        int r = inflate(&s, Z_FINISH);
        if (round == 0)
            CHECK(r == Z_BUF_ERROR);
        else if (round == 1)
            CHECK_EQ(r, Z_DATA_ERROR);
        else
            CHECK(r == Z_DATA_ERROR || r == Z_BUF_ERROR);
        CHECK(s.total_out <= sizeof unpacked);
        inflateEnd(&s);
    }
}

/* fgets with no room or room for the NUL alone reads nothing. */
static void lines(void)
{
    int p[2];
    pipe(p);
    write(p[1], "xy", 2);
    close(p[1]);
    FILE *f = fdopen(p[0], "r");
    char line[4] = "###";
    CHECK(fgets(line, 0, f) == line);
    CHECK(line[0] == '#');
    CHECK(fgets(line, 1, f) == line);
    CHECK(line[0] == 0 && line[1] == '#');
    CHECK(fgets(line, -5, f) == line);
    CHECK(line[0] == 0 && line[1] == '#');
    CHECK(fgets(line, 4, f) == line);
    CHECK_STR(line, "xy");
    close(p[0]);
}

/* Shared memory names that are too long or leave /dev/shm/ are refused,
 * and nothing is created for them. */
static void shared_memory(void)
{
    static char long_name[301];
    memset(long_name, 'n', 300);
    static const struct {
        const char *name;
        int error;
    } names[] = {{long_name, ENAMETOOLONG}, {"../x", EINVAL}, {"/../x", EINVAL}, {"a/b", EINVAL}};
    struct stat st;
    int existed = stat("/dev/x", &st) == 0;
    for (unsigned i = 0; i < sizeof names / sizeof names[0]; i++) {
        errno = 0;
        int fd = shm_open(names[i].name, O_RDWR | O_CREAT, 0600);
        CHECK_EQ(fd, -1);
        CHECK_EQ(errno, names[i].error);
        if (fd >= 0)
            close(fd);
        errno = 0;
        CHECK_EQ(shm_unlink(names[i].name), -1);
        CHECK_EQ(errno, names[i].error);
    }
    CHECK_EQ(stat("/dev/x", &st) == 0, existed);
}

/* An argv of 10,000 entries: options, option arguments, an unknown letter,
 * a long option and operands, scanned to the end without permutation. */
static void long_argv(void)
{
    enum { ENTRIES = 10000 };
    static char *argv[ENTRIES + 1];
    static char cluster[] = "-ab", value[] = "-cv", unknown[] = "-z", operand[] = "x",
                verbose[] = "--verbose";
    argv[0] = operand;
    for (int i = 1; i < ENTRIES - 1; i++)
        argv[i] = i % 4 == 1 ? cluster : i % 4 == 2 ? value : i % 4 == 3 ? unknown : verbose;
    argv[ENTRIES - 1] = operand;
    static const struct option longs[] = {{"verbose", no_argument, 0, 'V'}, {0, 0, 0, 0}};
    unsigned counts[4] = {0, 0, 0, 0}, others = 0;
    int c;
    optind = 0;
    while ((c = getopt_long(ENTRIES, argv, "abc:", longs, 0)) != -1) {
        if (c == 'a' || c == 'b')
            counts[0]++;
        else if (c == 'c')
            counts[1] += optarg && optarg[0] == 'v' && optarg[1] == 0;
        else if (c == '?')
            counts[2]++;
        else if (c == 'V')
            counts[3]++;
        else
            others++;
    }
    /* 9,998 option entries in turn (2,500, 2,500, 2,499 and 2,499 of the
     * four kinds); the last entry is an operand, where the scan stops. */
    CHECK_EQ(counts[0], 2 * 2500);
    CHECK_EQ(counts[1], 2500);
    CHECK_EQ(counts[2], 2499);
    CHECK_EQ(counts[3], 2499);
    CHECK_EQ(others, 0);
    CHECK_EQ(optind, ENTRIES - 1);
}

int main(void)
{
    formats();
    counts();
    scans();
    patterns();
    heap();
    gzip_data();
    lines();
    shared_memory();
    long_argv();
    return check_done();
}

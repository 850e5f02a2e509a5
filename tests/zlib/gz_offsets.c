/* gzseek, gztell, gzoffset and the checksum combiners on files past 4 MiB
 * and offsets past 4 GiB, checked against what the host's gzip wrote.
 *   gz_offsets DATA DATA.gz SPARSE.gz APPEND.gz
 * DATA: the original (over 4 MiB); DATA.gz: the host's gzip of it;
 * SPARSE.gz: 5 GiB of hole, then DATA.gz; APPEND.gz: a 5 GiB hole that this
 * program appends a gzip stream to (the test script unpacks it after). */
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "check.h"

#define HOLE (5LL << 30)

static unsigned char *data;
static long long size;

static unsigned char *read_whole(const char *path, long long *length)
{
    struct stat st;
    int fd = open(path, O_RDONLY);
    if (fd < 0 || fstat(fd, &st) != 0)
        return NULL;
    unsigned char *buf = malloc((size_t)st.st_size + 1);
    long long got = 0;
    while (buf && got < st.st_size) {
        ssize_t n = read(fd, buf + got, (size_t)(st.st_size - got));
        if (n <= 0)
            return NULL;
        got += n;
    }
    close(fd);
    *length = st.st_size;
    return buf;
}

static unsigned long le32(const unsigned char *p)
{
    return p[0] | (unsigned long)p[1] << 8 | (unsigned long)p[2] << 16 | (unsigned long)p[3] << 24;
}

/* Reads up to 4096 bytes at the current position and compares them with the
 * original at offset want. */
static int reads_as_original(gzFile f, long long want)
{
    static unsigned char buf[4096];
    long long left = size - want;
    int n = gzread(f, buf, sizeof buf);
    int expect = left < (long long)sizeof buf ? (int)left : (int)sizeof buf;
    return n == expect && memcmp(buf, data + want, (size_t)n) == 0;
}

static void checksums(const unsigned char *gz, long long gz_size)
{
    /* The host's CRC-32 and length are the gzip trailer's. */
    unsigned long host_crc = le32(gz + gz_size - 8);
    CHECK_EQ(le32(gz + gz_size - 4), size);
    CHECK_EQ(crc32(0, data, (uInt)size), host_crc);

    unsigned long whole_adler = adler32(1, data, (uInt)size);
    /* The second part is longer than 4 MiB at the first split. */
    const long long splits[] = { 1, 4096, size / 2, size - (4 << 20) - 3, size - 1 };
    for (unsigned i = 0; i < sizeof splits / sizeof splits[0]; i++) {
        long long a = splits[i], b = size - a;
        unsigned long crc_a = crc32(0, data, (uInt)a), crc_b = crc32(0, data + a, (uInt)b);
        CHECK_EQ(crc32_combine(crc_a, crc_b, b), host_crc);
        CHECK_EQ(crc32_combine_op(crc_a, crc_b, crc32_combine_gen(b)), host_crc);
        unsigned long ad_a = adler32(1, data, (uInt)a), ad_b = adler32(1, data + a, (uInt)b);
        CHECK_EQ(adler32_combine(ad_a, ad_b, b), whole_adler);
    }
}

/* Seeks forward, backward and relative in a gzip stream that starts at
 * start in the file. */
static void seeks(gzFile f, long long start, long long gz_size)
{
    CHECK_EQ(gztell(f), 0);
    CHECK_EQ(gzoffset(f), start);

    static const long long positions[] = {
        (4 << 20) + 123, 1, 5 << 20, 0, (4 << 20) - 1, 3 << 20,
    };
    for (unsigned i = 0; i < sizeof positions / sizeof positions[0]; i++) {
        long long at = positions[i];
        if (at >= size)
            at = size - 1;
        if (!CHECK_EQ(gzseek(f, at, SEEK_SET), at))
            continue;
        CHECK_EQ(gztell(f), at);
        CHECK(reads_as_original(f, at));
    }

    CHECK_EQ(gzseek(f, 100, SEEK_SET), 100);
    CHECK_EQ(gzseek(f, (4 << 20) + 17, SEEK_CUR), (4 << 20) + 117);
    CHECK(reads_as_original(f, (4 << 20) + 117));
    CHECK_EQ(gztell(f), (4 << 20) + 117 + 4096);

    /* To the end: every byte read, all of the stream consumed. */
    CHECK_EQ(gzseek(f, size - 10, SEEK_SET), size - 10);
    CHECK(reads_as_original(f, size - 10));
    CHECK(gzeof(f));
    CHECK_EQ(gztell(f), size);
    CHECK_EQ(gzoffset(f), start + gz_size);
}

int main(int argc, char **argv)
{
    if (argc != 5) {
        CHECK(!"usage: gz_offsets DATA DATA.gz SPARSE.gz APPEND.gz");
        return check_done();
    }
    CHECK_EQ(sizeof(z_off_t), 8);

    long long gz_size = 0;
    data = read_whole(argv[1], &size);
    unsigned char *gz = read_whole(argv[2], &gz_size);
    if (!CHECK(data && gz && size > (4 << 20) && gz_size > 18))
        return check_done();
    checksums(gz, gz_size);

    /* By name, from the start of the file. */
    gzFile f = gzopen(argv[2], "rb");
    if (CHECK(f)) {
        seeks(f, 0, gz_size);
        CHECK_EQ(gzclose(f), Z_OK);
    }

    /* On a descriptor placed behind a 5 GiB hole: gzoffset counts the hole,
     * and rewinding goes back to where the stream starts, past 4 GiB. */
    int fd = open(argv[3], O_RDONLY);
    CHECK(fd >= 0);
    CHECK_EQ(lseek(fd, HOLE, SEEK_SET), HOLE);
    f = gzdopen(fd, "rb");
    if (CHECK(f)) {
        seeks(f, HOLE, gz_size);
        CHECK_EQ(gzclose(f), Z_OK);
    }

    /* Appending behind a 5 GiB hole: the text, 1000 zero bytes that a
     * forward seek writes, then a mark. */
    f = gzopen(argv[4], "ab9");
    if (CHECK(f)) {
        CHECK_EQ(gzoffset(f), HOLE);
        CHECK_EQ(gzwrite(f, data, 100000), 100000);
        CHECK_EQ(gztell(f), 100000);
        CHECK_EQ(gzseek(f, 1000, SEEK_CUR), 101000);
        CHECK_EQ(gzputs(f, "end\n"), 4);
        CHECK_EQ(gztell(f), 101004);
        CHECK_EQ(gzflush(f, Z_FINISH), Z_OK);
        /* Everything is written out now: gzoffset is where the file ends. */
        struct stat st;
        CHECK_EQ(stat(argv[4], &st), 0);
        CHECK(st.st_size > HOLE + 18);
        CHECK_EQ(gzoffset(f), st.st_size);
        CHECK_EQ(gzclose(f), Z_OK);
    }
    return check_done();
}

/* getline and getdelim, rewind, ftello and fseeko, ftell past 2 GiB. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "check.h"
#include "interrupt.h"

#define LONG_LINE (100 * 1024)

static FILE *file_with(const char *name, const char *data, size_t n)
{
    FILE *f = fopen(name, "w+");
    if (f && (fwrite_bytes(data, n, f) != n || fseek(f, 0, SEEK_SET) != 0))
        return NULL;
    return f;
}

int main(void)
{
    char name[64], other[64];
    support_name(name, "lines");
    support_name(other, "lines-high");

    /* Lines of every kind: empty, with a NUL inside, 100 KiB long, and a
     * last one without a newline. */
    size_t total = 2 + 4 + LONG_LINE + 1 + 4;
    char *data = malloc(total);
    memcpy(data, "\n" "a", 2);
    memcpy(data + 2, "\0b\nc", 4); /* "a\0b\n" then "c" */
    memset(data + 6, 'L', LONG_LINE);
    data[6 + LONG_LINE] = '\n';
    memcpy(data + 7 + LONG_LINE, "last", 4);
    FILE *f = file_with(name, data, total);
    CHECK(f != NULL);

    char *line = NULL;
    size_t size = 0;
    CHECK_EQ(getline(&line, &size, f), 1);
    CHECK(line && line[0] == '\n' && line[1] == 0 && size >= 2);
    CHECK_EQ(getline(&line, &size, f), 4);
    CHECK(memcmp(line, "a\0b\n", 5) == 0);
    CHECK_EQ(getline(&line, &size, f), LONG_LINE + 2); /* "c", the Ls, '\n' */
    CHECK(size > LONG_LINE + 2 && line[0] == 'c' && line[1] == 'L' && line[LONG_LINE] == 'L');
    CHECK(line[LONG_LINE + 1] == '\n' && line[LONG_LINE + 2] == 0);
    CHECK_EQ(getline(&line, &size, f), 4);
    CHECK(strcmp(line, "last") == 0);
    errno = 0;
    CHECK_EQ(getline(&line, &size, f), -1);
    CHECK_EQ(errno, 0); /* end of file is no error */
    CHECK_EQ(getline(&line, &size, f), -1);
    free(line);

    /* getdelim with another delimiter, into the caller's own small block;
     * nothing beyond the delimiter is taken from the descriptor. */
    rewind(f);
    CHECK(ftello(f) == 0);
    char *field = malloc(1);
    size_t field_size = 1;
    CHECK_EQ(getdelim(&field, &field_size, 'a', f), 2);
    CHECK(strcmp(field, "\na") == 0 && field_size >= 3);
    CHECK_EQ(ftello(f), 2);
    CHECK_EQ(getdelim(&field, &field_size, 0, f), 1);
    CHECK(field[0] == 0);
    CHECK_EQ(getdelim(&field, &field_size, 'L', f), 4);
    CHECK(strcmp(field, "b\ncL") == 0);
    CHECK_EQ(ftello(f), 7);
    /* A delimiter given as a negative char means the same byte. */
    char high[] = "x\xffy";
    FILE *g = file_with(other, high, 3);
    CHECK_EQ(getdelim(&field, &field_size, (char)0xff, g), 2);
    free(field);

    /* The errors: a null line or size, and a descriptor that is not open. */
    size_t s = 0;
    char *p = NULL;
    errno = 0;
    CHECK(getline(NULL, &s, f) == -1 && errno == EINVAL);
    errno = 0;
    CHECK(getline(&p, NULL, f) == -1 && errno == EINVAL);
    errno = 0;
    CHECK(getline(&p, &s, fdopen(99, "r")) == -1 && errno == EBADF);
    free(p);

    /* fseeko and ftello take the whole 64-bit offset; fseeko on a pipe
     * fails. */
    const off_t far = 5LL << 30;
    CHECK_EQ(fseeko(f, far, SEEK_SET), 0);
    CHECK_EQ(ftello(f), far);
    CHECK_EQ(fseeko(f, -1, SEEK_CUR), 0);
    CHECK_EQ(ftello(f), far - 1);
    /* ftell's long cannot hold such a position: -1 and EOVERFLOW, never
     * its low bits (4 GiB + 10 would read as 10, 3 GiB as negative), up to
     * LONG_MAX itself. */
    static const off_t too_far[] = {(4LL << 30) + 10, 3LL << 30, 0x80000000LL};
    for (unsigned i = 0; i < sizeof too_far / sizeof too_far[0]; i++) {
        CHECK_EQ(fseeko(f, too_far[i], SEEK_SET), 0);
        errno = 0;
        CHECK_EQ(ftell(f), -1);
        CHECK_EQ(errno, EOVERFLOW);
        CHECK_EQ(ftello(f), too_far[i]);
    }
    CHECK_EQ(fseeko(f, 0x7fffffff, SEEK_SET), 0);
    CHECK_EQ(ftell(f), 0x7fffffff);
    CHECK_EQ(fseeko(f, 0, SEEK_END), 0);
    CHECK_EQ(ftello(f), (off_t)total);
    errno = 0;
    CHECK_EQ(fseeko(f, -1, SEEK_SET), -1);
    CHECK_EQ(errno, EINVAL);
    rewind(f);
    CHECK_EQ(ftello(f), 0);
    CHECK_EQ(fgetc(f), '\n');
    int fds[2];
    CHECK(pipe(fds) == 0);
    errno = 0;
    CHECK(fseeko(fdopen(fds[0], "r"), 0, SEEK_SET) == -1 && errno == ESPIPE);
    errno = 0;
    CHECK(ftello(fdopen(fds[0], "r")) == -1 && errno == ESPIPE);
    /* rewind reports through errno only, and leaves it alone on success. */
    errno = 0;
    rewind(fdopen(fds[0], "r"));
    CHECK_EQ(errno, ESPIPE);
    errno = 7;
    rewind(f);
    CHECK_EQ(errno, 7);

    fclose(f);
    fclose(g);
    unlink(name);
    unlink(other);
    return check_done();
}

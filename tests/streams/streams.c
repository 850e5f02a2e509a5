/* Streams over descriptors: the fopen mode table by its effects, handles,
 * item counts, line splitting and positions. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "check.h"
#include "interrupt.h"

static char path[64];

static int text_length(const char *s)
{
    int n = 0;
    while (s[n])
        n++;
    return n;
}

static void put_file(const char *text)
{
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    write(fd, text, text_length(text));
    close(fd);
}

/* The file's bytes, zero-terminated, into buf; returns the length or -1. */
static int get_file(char *buf, int size)
{
    int fd = open(path, O_RDONLY);
    if (fd < 0)
        return -1;
    int n = (int)read(fd, buf, size - 1);
    close(fd);
    buf[n < 0 ? 0 : n] = 0;
    return n;
}

/* A pipe holding text, its write end closed: a stream that ends there. */
static FILE *pipe_with(const char *text)
{
    int p[2];
    pipe(p);
    write(p[1], text, text_length(text));
    close(p[1]);
    return fdopen(p[0], "r");
}

static const struct mode_case {
    const char *mode;
    int creates, truncates, appends, reads, writes, exclusive, cloexec;
} mode_cases[] = {
    {"r", 0, 0, 0, 1, 0},
    {"rb", 0, 0, 0, 1, 0},
    {"r+", 0, 0, 0, 1, 1},
    {"w", 1, 1, 0, 0, 1},
    {"w+", 1, 1, 0, 1, 1},
    {"a", 1, 0, 1, 0, 1},
    {"a+", 1, 0, 1, 1, 1},
    {"ab+", 1, 0, 1, 1, 1},
    {"wr", 0, 0, 0, 1, 0}, /* the last letter wins */
    {"rw", 1, 1, 0, 0, 1},
    {"+w", 1, 1, 0, 1, 1}, /* '+' counts wherever it stands */
    {"", 0, 0, 0, 1, 0},
    {"+", 0, 0, 0, 1, 1},
    {"bz?", 0, 0, 0, 1, 0}, /* unknown letters mean nothing */
    /* 'x' refuses an existing file (rather than truncating it), 'e' sets
     * close-on-exec; both wherever they stand. */
    {"wx", 1, 1, 0, 0, 1, 1, 0},
    {"w+x", 1, 1, 0, 1, 1, 1, 0},
    {"xa", 1, 0, 1, 0, 1, 1, 0},
    {"re", 0, 0, 0, 1, 0, 0, 1},
    {"ew+", 1, 1, 0, 1, 1, 0, 1},
    {"wxe", 1, 1, 0, 0, 1, 1, 1},
};

static void check_mode(const struct mode_case *c)
{
    /* Missing file: created (with 0666 less the umask), or ENOENT. */
    unlink(path);
    errno = 0;
    FILE *f = fopen(path, c->mode);
    struct stat st;
    if (c->creates) {
        if (CHECK(f != NULL)) {
            CHECK_EQ(fcntl(fileno(f), F_GETFD), c->cloexec ? FD_CLOEXEC : 0);
            fclose(f);
            CHECK_EQ(stat(path, &st), 0);
            CHECK_EQ(st.st_mode & 0777, 0644);
        }
    } else {
        CHECK(f == NULL);
        CHECK_EQ(errno, ENOENT);
        if (f)
            fclose(f);
    }

    /* Existing file: refused and kept; or truncated or not, readable,
     * writable, appending. */
    put_file("0123456789");
    errno = 0;
    f = fopen(path, c->mode);
    if (c->exclusive) {
        char kept[32];
        CHECK(f == NULL);
        CHECK_EQ(errno, EEXIST);
        CHECK_BYTES(kept, get_file(kept, sizeof kept), "0123456789", 10);
        return;
    }
    if (!CHECK(f != NULL))
        return;
    CHECK_EQ(fcntl(fileno(f), F_GETFD), c->cloexec ? FD_CLOEXEC : 0);
    CHECK_EQ(lseek(fileno(f), 0, SEEK_END), c->truncates ? 0 : 10);
    lseek(fileno(f), 0, SEEK_SET);

    errno = 0;
    int got = fgetc(f);
    if (!c->reads) {
        CHECK_EQ(got, EOF);
        CHECK_EQ(errno, EBADF);
    } else {
        CHECK_EQ(got, c->truncates ? EOF : '0');
        CHECK_EQ(errno, 0);
    }

    lseek(fileno(f), 0, SEEK_SET);
    errno = 0;
    got = fputc('X', f);
    CHECK_EQ(got, c->writes ? 'X' : EOF);
    CHECK_EQ(errno, c->writes ? 0 : EBADF);
    CHECK_EQ(fclose(f), 0);

    const char *want = !c->writes ? "0123456789"
                       : c->truncates ? "X"
                       : c->appends ? "0123456789X"
                                    : "X123456789";
    char buf[32];
    int n = get_file(buf, sizeof buf);
    if (!CHECK(n == text_length(want) && check_same_bytes(buf, want, n))) {
        check_put("  mode \"");
        check_put(c->mode);
        check_put("\" left \"");
        check_put(buf);
        check_put("\"\n");
    }
}

static void modes(void)
{
    for (unsigned i = 0; i < sizeof mode_cases / sizeof mode_cases[0]; i++) {
        int failed = check_failed;
        check_mode(&mode_cases[i]);
        if (check_failed != failed) {
            check_put("  in mode \"");
            check_put(mode_cases[i].mode);
            check_put("\"\n");
        }
    }
}

static void handles(void)
{
    /* The handle is the descriptor plus one. */
    put_file("abc");
    int fd = open(path, O_RDONLY);
    close(fd);
    FILE *f = fopen(path, "r");
    CHECK_EQ((unsigned long)f, fd + 1);
    CHECK_EQ(fileno(f), fd);
    CHECK_EQ(fgetc(f), 'a');
    CHECK_EQ(read(fd, &fd, 0), 0); /* the descriptor itself is open */
    CHECK_EQ(fclose(f), 0);
    errno = 0;
    CHECK_EQ(fclose(f), -1);
    CHECK_EQ(errno, EBADF);

    /* A failed open is the null handle. */
    unlink(path);
    errno = 0;
    CHECK(fopen(path, "r") == NULL);
    CHECK_EQ(errno, ENOENT);

    CHECK_EQ((unsigned long)stdin, 1);
    CHECK_EQ((unsigned long)stdout, 2);
    CHECK_EQ((unsigned long)stderr, 3);
    CHECK_EQ(fileno(stderr), 2);
    CHECK_EQ((unsigned long)fdopen(7, "w"), 8);
    CHECK(fdopen(-1, "r") == NULL);

    /* Nothing checks a handle: the kernel's EBADF comes back. */
    errno = 0;
    CHECK_EQ(fgetc(NULL), EOF);
    CHECK_EQ(errno, EBADF);
    errno = 0;
    CHECK_EQ(fputc('x', fdopen(-7, "w")), EOF);
    CHECK_EQ(errno, EBADF);
}

static void items(void)
{
    /* fread: a partly read last item stays in the buffer but is not counted. */
    char buf[16];
    for (int i = 0; i < 16; i++)
        buf[i] = '#';
    FILE *f = pipe_with("0123456789");
    CHECK_EQ(fread(buf, 4, 3, f), 2);
    CHECK_MEM(buf, "0123456789##", 12);
    CHECK_EQ(fread(buf, 4, 3, f), 0);
    fclose(f);

    put_file("0123456789");
    f = fopen(path, "r+");
    CHECK_EQ(fread(buf, 0, 5, f), 0); /* no division by zero, nothing read */
    CHECK_EQ(fread(buf, 5, 0, f), 0);
    CHECK_EQ(ftell(f), 0);
    CHECK_EQ(fread(buf, 5, 1, f), 1);
    CHECK_EQ(fwrite("abcdefghijkl", 4, 3, f), 3);
    CHECK_EQ(fwrite("abcd", 0, 4, f), 0);
    CHECK_EQ(ftell(f), 17);
    fclose(f);
    char back[32];
    CHECK_EQ(get_file(back, sizeof back), 17);
    CHECK_MEM(back, "01234abcdefghijkl", 17);

    /* fwrite into a non-blocking pipe: the first write fills it, the next
     * fails with EAGAIN; only whole items count, errno keeps the error. */
    static char big[100 * 1000];
    int p[2];
    pipe(p);
    fcntl(p[1], F_SETFL, O_NONBLOCK);
    int room = fcntl(p[1], F_GETPIPE_SZ);
    CHECK(room > 0 && room < (int)sizeof big);
    errno = 0;
    CHECK_EQ(fwrite(big, 1000, 100, fdopen(p[1], "w")), room / 1000);
    CHECK_EQ(errno, EAGAIN);
    close(p[1]);
    CHECK_EQ(fread_bytes(big, sizeof big, fdopen(p[0], "r")), room);
    close(p[0]);

    /* The primitives keep reading past short transfers until the end. */
    int q[2];
    pipe(q);
    write(q[1], "abc", 3);
    write(q[1], "de", 2);
    close(q[1]);
    errno = 0;
    CHECK_EQ(fread_bytes(buf, sizeof buf, fdopen(q[0], "r")), 5);
    CHECK_EQ(errno, 0);
    CHECK_MEM(buf, "abcde", 5);
    close(q[0]);
}

/* fgets line splitting: each row is an input and a size, then the lines a
 * "while (fgets(...))" loop sees, separated by '|'. */
static const struct lines_case {
    const char *input;
    int size;
    const char *lines;
} lines_cases[] = {
    {"abc\ndef", 3, "ab|c\n|de|f"},
    {"abc\ndef", 64, "abc\n|def"}, /* the last line has no newline and is kept */
    {"abc\ndef\n", 64, "abc\n|def\n"},
    {"abc\n", 4, "abc|\n"},
    {"abcd", 5, "abcd"},
    {"\n\nx", 2, "\n|\n|x"},
    {"", 64, ""},
};

static void lines(void)
{
    for (unsigned i = 0; i < sizeof lines_cases / sizeof lines_cases[0]; i++) {
        const struct lines_case *c = &lines_cases[i];
        FILE *f = pipe_with(c->input);
        char seen[128], buf[64];
        int n = 0;
        char *r;
        while ((r = fgets(buf, c->size, f)) != NULL) {
            if (!CHECK(r == buf))
                break;
            if (n)
                seen[n++] = '|';
            for (char *p = buf; *p && n < 120; p++)
                seen[n++] = *p;
        }
        seen[n] = 0;
        CHECK_EQ(buf[0], 0); /* the failing call still terminates buf */
        if (!CHECK(n == text_length(c->lines) && check_same_bytes(seen, c->lines, n))) {
            check_put("  fgets lines of row ");
            check_put_number(i);
            check_put(": \"");
            check_put(seen);
            check_put("\"\n");
        }
        fclose(f);
    }

    /* Size 1 stores only the terminator, size 0 nothing; neither reads. */
    FILE *f = pipe_with("xy");
    char buf[4] = "zzz";
    CHECK(fgets(buf, 1, f) == buf);
    CHECK(buf[0] == 0 && buf[1] == 'z');
    buf[0] = 'z';
    CHECK(fgets(buf, 0, f) == buf);
    CHECK_MEM(buf, "zzz", 4);
    CHECK_EQ(fgetc(f), 'x');
    fclose(f);

    /* An error before any byte is null. */
    errno = 0;
    CHECK(fgets(buf, 4, fdopen(-5, "r")) == NULL);
    CHECK_EQ(errno, EBADF);
}

static void characters(void)
{
    int p[2];
    pipe(p);
    FILE *w = fdopen(p[1], "w"), *r = fdopen(p[0], "r");
    CHECK_EQ(fputc(0x141, w), 0x41); /* the low byte only */
    CHECK_EQ(fputc(0xff, w), 0xff);
    CHECK_EQ(putc(-2, w), 0xfe);
    CHECK_EQ(fputs("", w), 0);
    CHECK_EQ(fputs("hello", w), 5);
    close(p[1]);
    CHECK_EQ(fgetc(r), 'A');
    CHECK_EQ(fgetc(r), 255); /* a byte 0xff is not EOF */
    CHECK_EQ(getc(r), 0xfe);
    char buf[8];
    CHECK_EQ(fread_bytes(buf, sizeof buf, r), 5);
    CHECK_MEM(buf, "hello", 5);
    errno = 0;
    CHECK_EQ(fgetc(r), EOF); /* end of file is no error */
    CHECK_EQ(errno, 0);
    close(p[0]);
}

/* puts, putchar and getchar use the standard descriptors: point them at
 * pipes for a moment. */
static void standard_streams(void)
{
    int out[2], in[2];
    pipe(out);
    pipe(in);
    write(in[1], "q", 1);
    close(in[1]);
    int saved_out = dup(1), saved_in = dup(0);
    dup2(out[1], 1);
    dup2(in[0], 0);
    int r_puts = puts("x");
    int r_putchar = putchar('Z');
    int r_getchar = getchar();
    int r_getchar_end = getchar();
    close(1);
    errno = 0;
    int r_puts_closed = puts("lost");
    int e_puts_closed = errno;
    errno = 0;
    int r_fputs_closed = fputs("lost", stdout);
    int e_fputs_closed = errno;
    dup2(saved_out, 1);
    dup2(saved_in, 0);
    close(saved_out);
    close(saved_in);
    close(out[1]);
    close(in[0]);

    CHECK_EQ(r_puts, 1);
    CHECK_EQ(r_putchar, 'Z');
    CHECK_EQ(r_getchar, 'q');
    CHECK_EQ(r_getchar_end, EOF);
    /* A failed write is EOF with the kernel's error. */
    CHECK_EQ(r_puts_closed, EOF);
    CHECK_EQ(e_puts_closed, EBADF);
    CHECK_EQ(r_fputs_closed, EOF);
    CHECK_EQ(e_fputs_closed, EBADF);
    char buf[8];
    CHECK_EQ(read(out[0], buf, sizeof buf), 3);
    CHECK_MEM(buf, "x\nZ", 3);
    close(out[0]);
}

static void positions(void)
{
    put_file("0123456789");
    FILE *f = fopen(path, "r");
    CHECK_EQ(fseek(f, 3, SEEK_SET), 0);
    CHECK_EQ(ftell(f), 3);
    CHECK_EQ(fgetc(f), '3');
    CHECK_EQ(fseek(f, 2, SEEK_CUR), 0);
    CHECK_EQ(ftell(f), 6);
    CHECK_EQ(fseek(f, -1, SEEK_END), 0);
    CHECK_EQ(fgetc(f), '9');
    errno = 0;
    CHECK_EQ(fseek(f, -20, SEEK_SET), -1);
    CHECK_EQ(errno, EINVAL);
    CHECK_EQ(ftell(f), 10);
    CHECK_EQ(fflush(f), 0);

    /* ferror is the stream's error indicator, not errno: end of file is no
     * error, a failed write is, and an unrelated failure is not the
     * stream's. */
    CHECK_EQ(fgetc(f), EOF);
    CHECK(feof(f) && !ferror(f));
    errno = EBADF;
    CHECK_EQ(ferror(f), 0);
    CHECK_EQ(fputc('x', f), EOF);
    CHECK(ferror(f) != 0);
    fclose(f);
}

int main(void)
{
    support_name(path, "streams");
    umask(022);
    modes();
    handles();
    items();
    lines();
    characters();
    standard_streams();
    positions();
    unlink(path);
    return check_done();
}

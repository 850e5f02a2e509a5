/* What a stream keeps, where the comparison with the host's library cannot
 * look: the state belongs to the descriptor (0 to 1023 only), every
 * function that starts a stream forgets it, and freopen and tmpfile work
 * on descriptors. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "check.h"
#include "interrupt.h"

static char path[64], other[64];

static void put_file(const char *name, const char *text)
{
    int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    write(fd, text, strlen(text));
    close(fd);
}

static int file_is(const char *name, const char *text)
{
    char buf[64];
    int fd = open(name, O_RDONLY);
    ssize_t n = read(fd, buf, sizeof buf);
    close(fd);
    return n == (ssize_t)strlen(text) && memcmp(buf, text, (size_t)n) == 0;
}

/* A stream with its error indicator set, and either at end of file or
 * with a byte pushed back (a push-back clears end of file, a read takes the
 * byte first: the two never meet). */
static FILE *worn(const char *name, int push)
{
    put_file(name, "a");
    FILE *f = fopen(name, "r");
    fgetc(f);
    fgetc(f);
    fputc('x', f);
    if (push)
        ungetc('p', f);
    CHECK(ferror(f) && (feof(f) == 0) == push);
    return f;
}

/* Descriptors up to 1023 keep state; above, a stream works but keeps none. */
static void table_bounds(void)
{
    struct rlimit limit;
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < 2048 && limit.rlim_max >= 2048) {
        limit.rlim_cur = 2048;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    put_file(path, "ab");
    int fd = open(path, O_RDONLY);
    static const int targets[] = {1023, 1024, 2000};
    for (unsigned i = 0; i < 3; i++) {
        int high = targets[i];
        if (!CHECK_EQ(dup2(fd, high), high))
            continue;
        lseek(high, 0, SEEK_SET);
        FILE *f = fdopen(high, "r");
        int keeps = high < 1024;
        CHECK_EQ(ungetc('z', f), keeps ? 'z' : EOF);
        CHECK_EQ(fgetc(f), keeps ? 'z' : 'a');
        CHECK_EQ(fgetc(f), keeps ? 'a' : 'b');
        if (keeps)
            fgetc(f);
        CHECK_EQ(fgetc(f), EOF);
        CHECK_EQ(feof(f) != 0, keeps);
        CHECK_EQ(fputc('x', f), EOF);
        CHECK_EQ(ferror(f) != 0, keeps);
        CHECK_EQ(ftell(f), 2);
        fclose(f);
    }
    close(fd);
    /* The null handle (descriptor -1) has no state either. */
    CHECK_EQ(ungetc('z', NULL), EOF);
    CHECK(!feof(NULL) && !ferror(NULL));
    clearerr(NULL);
}

/* fdopen, fopen and fclose start afresh (freopen below); ordinary reads
 * and writes, dprintf on the descriptor among them, do not. */
static void fresh_starts(void)
{
    for (int push = 0; push < 2; push++) {
        FILE *f = worn(path, push);
        CHECK(fdopen(fileno(f), "r") == f);
        CHECK(!feof(f) && !ferror(f));
        CHECK_EQ(fgetc(f), EOF); /* at end of file: no byte pushed back */
        fclose(f);

        /* The descriptor, opened again without a stream function, has no
         * trace of the stream fclose ended. */
        f = worn(path, push);
        int fd = fileno(f);
        CHECK_EQ(fclose(f), 0);
        CHECK_EQ(open(path, O_RDONLY), fd);
        CHECK(!feof(f) && !ferror(f));
        CHECK_EQ(fgetc(f), 'a');
        close(fd);
    }

    FILE *f = worn(path, 0);
    FILE *g = fopen(path, "r"); /* another descriptor: f keeps its state */
    CHECK(g != f && feof(f) && ferror(f) && !feof(g) && !ferror(g));
    fclose(g);
    close(fileno(f)); /* closed behind the stream's back: the state stays */
    CHECK(ferror(f) != 0);
    g = fopen(path, "r");
    CHECK(g == f && !feof(g) && !ferror(g));
    fclose(g);

    f = worn(path, 1);
    clearerr(f);
    CHECK(dprintf(fileno(f), "x") == -1 && ferror(f)); /* read-only */
    CHECK_EQ(fgetc(f), 'p');
    fclose(f);
}

static void reopening(void)
{
    /* A named file lands on the stream's own descriptor, even when open
     * gives another one. */
    put_file(path, "old");
    int hole = open("/", O_RDONLY);
    FILE *f = fopen(path, "r");
    int fd = fileno(f);
    close(hole); /* now the lowest free descriptor is below f's */
    fgetc(f);
    fputc('x', f);
    errno = 0;
    CHECK(freopen(other, "w+e", f) == f);
    CHECK_EQ(fileno(f), fd);
    CHECK(!ferror(f));
    CHECK_EQ(fcntl(fd, F_GETFD), FD_CLOEXEC);
    CHECK_EQ(fcntl(hole, F_GETFD), -1); /* the descriptor open gave is closed */
    CHECK(fputs("new", f) >= 0);
    CHECK(file_is(other, "new"));
    CHECK(file_is(path, "old"));

    /* A null path opens the same file again with the new mode, through
     * /proc; without /proc that fails and closes the stream. */
    if (access("/proc/self/fd", F_OK) == 0) {
        CHECK(freopen(NULL, "a", f) == f);
        CHECK_EQ(fcntl(fd, F_GETFD), 0);
        CHECK_EQ(fcntl(fd, F_GETFL) & (O_ACCMODE | O_APPEND), O_WRONLY | O_APPEND);
        lseek(fd, 0, SEEK_SET);
        CHECK_EQ(fputc('!', f), '!');
        CHECK(file_is(other, "new!"));
        CHECK(freopen(NULL, "r", f) == f);
        CHECK_EQ(fgetc(f), 'n');
    } else {
        CHECK(freopen(NULL, "r", f) == NULL);
        CHECK_EQ(fcntl(fd, F_GETFD), -1);
    }

    /* On failure the stream is closed. */
    unlink(path);
    errno = 0;
    CHECK(freopen(path, "r", f) == NULL);
    CHECK_EQ(errno, ENOENT);
    CHECK_EQ(fcntl(fd, F_GETFD), -1);
}

static void temporary_file(void)
{
    FILE *f = tmpfile();
    if (!CHECK(f != NULL))
        return;
    struct stat st;
    CHECK(fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 0);
    CHECK_EQ(st.st_mode & 0777, 0600);
    CHECK_EQ(fputs("scratch\n", f), 8);
    rewind(f);
    char buf[16];
    CHECK(fgets(buf, sizeof buf, f) == buf && strcmp(buf, "scratch\n") == 0);
    CHECK(fclose(f) == 0);
    FILE *g = tmpfile();
    CHECK(g != NULL && g == f); /* a fresh file on the freed descriptor */
    CHECK_EQ(fgetc(g), EOF);
    fclose(g);
}

/* The *_unlocked names, getc and putc are the very same functions. */
static void same_functions(void)
{
    CHECK((void *)getc == (void *)fgetc && (void *)getc_unlocked == (void *)fgetc);
    CHECK((void *)fgetc_unlocked == (void *)fgetc);
    CHECK((void *)getchar_unlocked == (void *)getchar);
    CHECK((void *)putc == (void *)fputc && (void *)putc_unlocked == (void *)fputc);
    CHECK((void *)fputc_unlocked == (void *)fputc);
    CHECK((void *)putchar_unlocked == (void *)putchar);
    CHECK((void *)fputs_unlocked == (void *)fputs && (void *)fgets_unlocked == (void *)fgets);
    CHECK((void *)fread_unlocked == (void *)fread && (void *)fwrite_unlocked == (void *)fwrite);
    CHECK((void *)feof_unlocked == (void *)feof && (void *)ferror_unlocked == (void *)ferror);
    CHECK((void *)clearerr_unlocked == (void *)clearerr);
    CHECK((void *)fileno_unlocked == (void *)fileno && (void *)fflush_unlocked == (void *)fflush);
    CHECK_EQ(fflush(NULL), 0);
}

int main(void)
{
    support_name(path, "state");
    support_name(other, "state-other");
    table_bounds();
    fresh_starts();
    reopening();
    temporary_file();
    same_functions();
    unlink(path);
    unlink(other);
    return check_done();
}

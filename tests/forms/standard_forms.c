/* The call forms everyday POSIX programs are written in, each used as such a
 * program uses it.  Built with -Wall -Werror against the public link map:
 * that it compiles and links is half the test; each form is also run. */
#include <fcntl.h>
#include <libgen.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <sys/types.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include "check.h"

static int print_to(int fd, const char *format, ...) __attribute__((format(printf, 2, 3)));
static int print_to(int fd, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vdprintf(fd, format, ap);
    va_end(ap);
    return n;
}

int main(void)
{
    /* usleep's result, as portable programs test it. */
    if (usleep(1000) != 0)
        CHECK(!"usleep returned non-zero");
    else
        CHECK(1);

    /* mremap with four arguments and with five. */
    char *p = mmap(NULL, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    CHECK(p != MAP_FAILED);
    p[0] = 'm';
    char *q = mremap(p, 4096, 8192, MREMAP_MAYMOVE);
    CHECK(q != MAP_FAILED && q[0] == 'm');
    q[8191] = 'e';
    char *r = mremap(q, 8192, 4096, 0, NULL);
    CHECK(r == q && r[0] == 'm');
    CHECK(munmap(r, 4096) == 0);

    /* ioctl with a pointer, an integer and no third argument. */
    int fds[2];
    CHECK(pipe(fds) == 0);
    int queued = -1;
    CHECK(ioctl(fds[0], FIONREAD, &queued) == 0 && queued == 0);
    CHECK(ioctl(fds[0], FIOCLEX, 0) == 0 && fcntl(fds[0], F_GETFD) == FD_CLOEXEC);
    CHECK(ioctl(fds[0], FIONCLEX) == 0 && fcntl(fds[0], F_GETFD) == 0);
    unsigned long zero = 0;
    CHECK(ioctl(fds[0], FIONBIO, &zero) == 0);

    /* st_mtim and st_mtime over the same record. */
    char name[] = "/tmp/tarn-formsXXXXXX";
    int fd = mkstemp(name);
    CHECK(fd >= 0);
    struct timeval times[2] = {{1000000000, 250000}, {1234567890, 123456}};
    CHECK(utimes(name, times) == 0);
    struct stat st;
    CHECK(stat(name, &st) == 0);
    CHECK_EQ(st.st_mtim.tv_sec, 1234567890);
    CHECK_EQ(st.st_mtim.tv_nsec, 123456000);
    CHECK_EQ(st.st_mtime, 1234567890);
    CHECK_EQ(st.st_atim.tv_sec, 1000000000);
    CHECK_EQ(st.st_atim.tv_nsec, 250000000);
    CHECK(st.st_ctim.tv_sec == st.st_ctime && st.st_ctime != 0);
    CHECK(makedev(major(st.st_dev), minor(st.st_dev)) == st.st_dev);

    /* The BSD type names. */
    u_char uc = 255;
    u_short us = 65535;
    u_int ui = 4000000000u;
    u_long ul = 4000000000ul;
    ushort sh = 1;
    uint in = 2;
    ulong lo = 3;
    CHECK(uc == 255 && us == 65535 && ui == 4000000000u && ul == 4000000000ul);
    CHECK(sizeof sh == 2 && sizeof in == 4 && sizeof lo == 4 && sh + in + lo == 6);

    /* The functions, called as small system programs call them. */
    struct rlimit rl;
    CHECK(getrlimit(RLIMIT_NOFILE, &rl) == 0 && rl.rlim_cur > 2);
    CHECK(setrlimit(RLIMIT_NOFILE, &rl) == 0);
    CHECK(getpagesize() == 4096 && sysconf(_SC_PAGESIZE) == 4096);
    struct timespec ts;
    CHECK(clock_gettime(CLOCK_MONOTONIC, &ts) == 0 && clock_getres(CLOCK_REALTIME, &ts) == 0);
    char text[64];
    CHECK(strerror_r(ENOENT, text, sizeof text) == 0 && strcmp(text, "No such file or directory") == 0);
    CHECK(abs(-3) == 3 && labs(-4L) == 4 && llabs(-5LL) == 5);
    div_t d = div(7, 2);
    CHECK(d.quot == 3 && d.rem == 1);
    CHECK(dprintf(fds[1], "%s %d\n", "line", 1) == 7);
    CHECK(print_to(fds[1], "%c", 'x') == 1);
    int more[2];
    CHECK(pipe2(more, O_CLOEXEC) == 0 && fcntl(more[0], F_GETFD) == FD_CLOEXEC);
    CHECK(dup3(fds[0], more[0], 0) == more[0] && fcntl(more[0], F_GETFD) == 0);
    FILE *in_stream = fdopen(more[0], "r");
    char *line = NULL;
    size_t size = 0;
    CHECK(getline(&line, &size, in_stream) == 7 && strcmp(line, "line 1\n") == 0);
    free(line);
    FILE *f = fdopen(fd, "r+");
    CHECK(fputs("abc", f) == 3);
    CHECK(ftello(f) == 3);
    CHECK(fseeko(f, 1, SEEK_SET) == 0 && fgetc(f) == 'b');
    rewind(f);
    CHECK(ftello(f) == 0 && fgetc(f) == 'a');
    char dir[] = "/tmp/tarn-formsXXXXXX";
    CHECK(mkdtemp(dir) == dir && rmdir(dir) == 0);
    char path[] = "/usr/lib/";
    CHECK(strcmp(basename(path), "lib") == 0);
    CHECK(strcmp(dirname(path), "/usr") == 0);
    struct termios t;
    memset(&t, 0, sizeof t);
    cfmakeraw(&t);
    CHECK(cfsetospeed(&t, B9600) == 0 && cfgetospeed(&t) == B9600);
    CHECK(tcgetattr(fds[0], &t) == -1 && errno == ENOTTY);
    CHECK(tcgetpgrp(fds[0]) == -1);

    unlink(name);
    return check_done();
}

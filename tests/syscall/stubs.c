/* The three shared entries through real kernel calls: argument mapping,
 * register preservation, the result test and errno's rules. */
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "check.h"

extern unsigned clobbered;
int call_registers(void *stub, int a1, int a2, int a3);
int call_stack_args(void *stub, int a1, int a2, int a3);

static void errors_and_errno(void)
{
    /* errno is zeroed first so that the EBADF seen next can only come from this close. */
    errno = 0;
    CHECK_EQ(close(-1), -1);
    CHECK_EQ(errno, EBADF);
    CHECK(getpid() > 0);
    CHECK_EQ(errno, EBADF); /* a successful call never clears errno */

    /* The shared result test: -4095 is the last error, -4096 a plain value. */
    extern void syscall_result(void);
    long r;
    errno = 0;
    /* syscall_result is called directly with a raw kernel return in eax: -4095 is inside the error
       range and becomes -1 with errno 4095, while -4096 falls outside it and comes back unchanged. */
    asm volatile("call syscall_result" : "=a"(r) : "a"(-4095L) : "memory", "cc");
    CHECK_EQ(r, -1);
    CHECK_EQ(errno, 4095);
    errno = 0;
    asm volatile("call syscall_result" : "=a"(r) : "a"(-4096L) : "memory", "cc");
    CHECK_EQ(r, -4096);
    CHECK_EQ(errno, 0);
    /* errno is not reset here: the store of 1 must overwrite the 0 left by the previous case. */
    asm volatile("call syscall_result" : "=a"(r) : "a"(-1L) : "memory", "cc");
    CHECK_EQ(r, -1);
    CHECK_EQ(errno, 1);
}

static void registers_preserved(void)
{
    /* The tests expect clobbered to read 0 after each call made through these helpers, on the
       success path and on the error path alike. */
    CHECK(call_registers((void *)getpid, 0, 0, 0) > 0);
    CHECK_EQ(clobbered, 0);
    CHECK_EQ(call_registers((void *)close, -1, 0, 0), -1); /* the error path */
    CHECK_EQ(clobbered, 0);

    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    CHECK_EQ(call_stack_args((void *)fcntl, fd, F_SETFD, FD_CLOEXEC), 0);
    CHECK_EQ(clobbered, 0);
    /* Reading FD_CLOEXEC back through the same stack-argument entry shows that the earlier F_SETFD
       reached this descriptor. */
    CHECK_EQ(call_stack_args((void *)fcntl, fd, F_GETFD, 0), FD_CLOEXEC);
    CHECK_EQ(call_registers((void *)socket, AF_INET, SOCK_DGRAM, 0) >= 0, 1);
    CHECK_EQ(clobbered, 0);
    /* -7 is no address family, so the register entry takes its error path. */
    CHECK_EQ(call_registers((void *)socket, -7, SOCK_DGRAM, 0), -1);
    CHECK_EQ(clobbered, 0);
    close(fd);
}

static void stack_argument_entry(void)
{
    int fd = socket(2, 1, 0); /* AF_INET, SOCK_STREAM through socketcall */
    CHECK(fd >= 0);
    /* A new socket has no FD_CLOEXEC, so F_GETFD reads 0 before the flag is set. */
    CHECK_EQ(fcntl(fd, F_GETFD), 0);
    CHECK_EQ(fcntl(fd, F_SETFD, FD_CLOEXEC), 0);
    CHECK_EQ(fcntl(fd, F_GETFD), FD_CLOEXEC);
    close(fd);

    char name[16] = {0};
    CHECK_EQ(prctl(PR_SET_NAME, (unsigned long)"tarn-stubs", 0, 0, 0), 0);
    CHECK_EQ(prctl(PR_GET_NAME, (unsigned long)name, 0, 0, 0), 0);
    /* 11 bytes covers the 10 letters and the NUL that PR_GET_NAME writes. */
    CHECK_MEM(name, "tarn-stubs", 11);

    /* openat takes its flags from the stack; O_LARGEFILE is forced in. */
    fd = openat(AT_FDCWD, "/", O_RDONLY | O_DIRECTORY);
    CHECK(fd >= 0);
    /* O_DIRECTORY shows in F_GETFL only if the flags taken from the stack reached the kernel. */
    CHECK(fd >= 0 && (fcntl(fd, F_GETFL) & O_DIRECTORY));
    close(fd);
}

static void socket_calls(void)
{
    /* socketpair has a fourth argument, sendto and recvfrom six: the array
     * carries the caller's stack words. */
    int sv[2] = {-1, -1};
    CHECK_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
    CHECK_EQ(write(sv[0], "ping", 4), 4);
    char buf[8];
    CHECK_EQ(read(sv[1], buf, sizeof buf), 4);
    close(sv[0]), close(sv[1]);

    int rx = socket(AF_INET, SOCK_DGRAM, 0), tx = socket(AF_INET, SOCK_DGRAM, 0);
    struct sockaddr_in at = {0};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(0x7f000001);
    /* sin_port is still 0, so the kernel picks a port, and getsockname reads it back into at so
       that sendto can aim at it. */
    CHECK_EQ(bind(rx, (struct sockaddr *)&at, sizeof at), 0);
    socklen_t len = sizeof at;
    CHECK_EQ(getsockname(rx, (struct sockaddr *)&at, &len), 0);
    CHECK(at.sin_port != 0);
    CHECK_EQ(sendto(tx, "hello", 5, 0, (struct sockaddr *)&at, sizeof at), 5);
    struct sockaddr_in from = {0};
    len = sizeof from;
    CHECK_EQ(recvfrom(rx, buf, sizeof buf, 0, (struct sockaddr *)&from, &len), 5);
    CHECK_MEM(buf, "hello", 5);
    /* recvfrom's sixth argument is written back with the sender's address size. */
    CHECK_EQ(len, sizeof from);
    CHECK_EQ(from.sin_addr.s_addr, htonl(0x7f000001));
    close(rx), close(tx);
}

static void large_offsets(void)
{
    /* 64-bit offsets travel as (low, high) pairs: a sparse file past 4 GiB. */
    static const char path[] = "/tmp/tarn-stubs-sparse";
    int fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0600);
    CHECK(fd >= 0);
    /* Unlinking at once leaves the file reachable through fd alone, so it goes away at close. */
    unlink(path);
    /* at is 4294979641: high word 1, low word 12345; dropping the high word would address byte
       12345, inside the hole. */
    const long long five_gib = 5LL << 30, at = (4LL << 30) + 12345;
    CHECK_EQ(ftruncate(fd, five_gib), 0);
    struct stat st;
    CHECK_EQ(fstat(fd, &st), 0);
    CHECK_EQ(st.st_size, five_gib);
    CHECK_EQ(pwrite(fd, "far away", 8, at), 8);
    char buf[8] = {0};
    CHECK_EQ(pread(fd, buf, 8, at), 8);
    CHECK_MEM(buf, "far away", 8);
    CHECK_EQ(pread(fd, buf, 8, at - (4LL << 30)), 8); /* the low word alone reads zeros */
    CHECK_EQ(buf[0], 0);
    /* Shrinking to at + 3 keeps only "far" and checks a 64-bit size through ftruncate and fstat. */
    CHECK_EQ(ftruncate(fd, at + 3), 0);
    CHECK_EQ(fstat(fd, &st), 0);
    CHECK_EQ(st.st_size, at + 3);
    close(fd);
}

/* Bit-at-a-time long division with 32-bit operations only: the reference. */
static unsigned long long slow_divide(unsigned long long n, unsigned long long d, unsigned long long *rem)
{
    unsigned long long q = 0, r = 0;
    /* One bit of n is shifted into r per step; carry keeps a bit shifted out of r's top, which
       happens only when d exceeds 2^63, and r - d then wraps to the true remainder. For n = 5, d =
       7, r never reaches 7, so q = 0 and r = 5. */
    for (int bit = 63; bit >= 0; bit--) {
        int carry = (int)(r >> 63);
        r = (r << 1) | ((n >> bit) & 1);
        q <<= 1;
        if (carry || r >= d) {
            r -= d;
            q |= 1;
        }
    }
    *rem = r;
    return q;
}

static void runtime_division(void)
{
    /* The compiler's 64-bit division helpers, fed through volatile so they are called. */
    static const struct {
        unsigned long long n, d;
    } cases[] = {
        {0, 1}, {12345678901234567ULL, 10}, {~0ULL, 1}, {~0ULL, 3}, {~0ULL, ~0ULL},
        {1ULL << 63, (1ULL << 32) + 1}, {0xFFFFFFFF00000000ULL, 0xFFFFFFFFULL},
        {0x123456789ABCDEF0ULL, 0x0000000100000000ULL}, {0x8000000000000000ULL, 0x8000000000000001ULL},
        {987654321987654321ULL, 123456789123ULL}, {5, 7}, {0xFFFFFFFFFFFFFFFEULL, 0xFFFFFFFFFFFFFFFFULL},
    };
    for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        volatile unsigned long long n = cases[i].n, d = cases[i].d;
        unsigned long long want_r, want_q = slow_divide(cases[i].n, cases[i].d, &want_r);
        CHECK(n / d == want_q);
        CHECK(n % d == want_r);
    }
    volatile long long a = -7, b = 2;
    /* Division truncates toward zero and the remainder takes the dividend's sign: -7 / 2 is -3,
       remainder -1. */
    CHECK_EQ(a / b, -3);
    CHECK_EQ(a % b, -1);
    b = -2;
    CHECK_EQ(a / b, 3);
    CHECK_EQ(a % b, -1);
    a = 7;
    CHECK_EQ(a / b, -3);
    CHECK_EQ(a % b, 1);
    volatile long long min = -0x7FFFFFFFFFFFFFFFLL - 1, ten = 10;
    /* min is -9223372036854775808; 10 × -922337203685477580 is -9223372036854775800, which leaves
       -8. */
    CHECK_EQ(min / ten, -922337203685477580LL);
    CHECK_EQ(min % ten, -8);
}

int main(void)
{
    errors_and_errno();
    registers_preserved();
    stack_argument_entry();
    socket_calls();
    large_offsets();
    runtime_division();
    return check_done();
}

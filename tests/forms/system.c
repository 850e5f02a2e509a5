/* sysconf, getpagesize, the clocks and the resource limits. */
#include <errno.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include "check.h"

int main(void)
{
    struct rlimit saved, rl;
    CHECK(getrlimit(RLIMIT_NOFILE, &saved) == 0);
    CHECK(saved.rlim_cur <= saved.rlim_max);

    /* The soft limit on descriptors is what the kernel enforces and what
     * sysconf reports. */
    rl.rlim_cur = 40;
    rl.rlim_max = saved.rlim_max;
    CHECK(setrlimit(RLIMIT_NOFILE, &rl) == 0);
    CHECK(getrlimit(RLIMIT_NOFILE, &rl) == 0 && rl.rlim_cur == 40 && rl.rlim_max == saved.rlim_max);
    CHECK_EQ(sysconf(_SC_OPEN_MAX), 40);
    errno = 0;
    CHECK(dup2(0, 45) == -1 && errno == EBADF);
    CHECK(dup2(0, 39) == 39 && close(39) == 0);
    /* A soft limit above the hard one is refused, and changes nothing. */
    if (saved.rlim_max != RLIM_INFINITY) {
        rl.rlim_cur = saved.rlim_max + 1;
        errno = 0;
        CHECK(setrlimit(RLIMIT_NOFILE, &rl) == -1 && errno == EINVAL);
    }
    CHECK(setrlimit(RLIMIT_NOFILE, &saved) == 0);
    CHECK(getrlimit(RLIMIT_NOFILE, &rl) == 0 && rl.rlim_cur == saved.rlim_cur);
    CHECK_EQ(sysconf(_SC_OPEN_MAX), (long)saved.rlim_cur);

    /* No limit reads as all ones in the 32-bit record, not the old call's
     * clamped 0x7fffffff. */
    CHECK(getrlimit(RLIMIT_CPU, &rl) == 0);
    CHECK(rl.rlim_max != 0x7fffffffUL);
    CHECK(RLIM_INFINITY == 0xffffffffUL);
    rl.rlim_cur = 0;
    CHECK(getrlimit(RLIMIT_CORE, &rl) == 0);
    rl.rlim_cur = 0;
    CHECK(setrlimit(RLIMIT_CORE, &rl) == 0);
    CHECK(getrlimit(RLIMIT_CORE, &rl) == 0 && rl.rlim_cur == 0);
    errno = 0;
    CHECK(getrlimit(99, &rl) == -1 && errno == EINVAL);
    errno = 0;
    CHECK(setrlimit(RLIMIT_CORE, (const struct rlimit *)8) == -1 && errno == EFAULT);

    /* sysconf: the names it knows, and -1 with EINVAL for the others. */
    CHECK_EQ(sysconf(_SC_PAGESIZE), 4096);
    CHECK_EQ(sysconf(_SC_PAGE_SIZE), 4096);
    CHECK_EQ(getpagesize(), 4096);
    CHECK_EQ(sysconf(_SC_CLK_TCK), 100);
    long cpus = sysconf(_SC_NPROCESSORS_ONLN);
    CHECK(cpus >= 1 && cpus <= 4096);
    /* _SC_ARG_MAX: arg_max.c */
    static const int unknown[] = {7, 8, 32, 9999, -1};
    for (unsigned i = 0; i < sizeof unknown / sizeof unknown[0]; i++) {
        errno = 0;
        CHECK_EQ(sysconf(unknown[i]), -1);
        CHECK_EQ(errno, EINVAL);
    }

    /* The clocks: nanoseconds in range, the real-time clock agrees with
     * time(), the monotonic one never goes back. */
    struct timespec a, b, res;
    time_t before = time(NULL);
    CHECK(clock_gettime(CLOCK_REALTIME, &a) == 0);
    time_t after = time(NULL);
    CHECK(a.tv_sec >= before && a.tv_sec <= after);
    CHECK(a.tv_nsec >= 0 && a.tv_nsec < 1000000000);
    CHECK(clock_gettime(CLOCK_MONOTONIC, &a) == 0);
    usleep(2000);
    CHECK(clock_gettime(CLOCK_MONOTONIC, &b) == 0);
    long long elapsed = (b.tv_sec - a.tv_sec) * 1000000000LL + (b.tv_nsec - a.tv_nsec);
    CHECK(elapsed >= 2000000);
    CHECK(clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &a) == 0 && a.tv_nsec < 1000000000);
    CHECK(clock_getres(CLOCK_MONOTONIC, &res) == 0);
    CHECK(res.tv_sec == 0 && res.tv_nsec > 0 && res.tv_nsec <= 1000000);
    CHECK(clock_getres(CLOCK_REALTIME, NULL) == 0);
    errno = 0;
    CHECK(clock_gettime(12345, &a) == -1 && errno == EINVAL);
    errno = 0;
    CHECK(clock_getres(100, &res) == -1 && errno == EINVAL);
    errno = 0;
    CHECK(clock_gettime(CLOCK_REALTIME, (struct timespec *)8) == -1 && errno == EFAULT);
    return check_done();
}

// sysconf(), getpagesize(): what a program may ask about the system it runs
// on, from the auxiliary vector, the resource limits and /sys.
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <tarn.h>
#include <unistd.h>

namespace {

// The unit of times() and of the kernel's clock-tick counts on i386.
constexpr long USER_HZ = 100;
// The kernel lets arguments and environment take a quarter of the stack
// limit, but never more than three quarters of its default 8 MiB stack and
// never less than 32 pages.
constexpr long ARG_MAX_CEILING = 8 * 1024 * 1024 / 4 * 3;
constexpr long ARG_MAX_FLOOR = 131072;

// What execve accepts for arguments and environment together.
long argument_space()
{
    struct rlimit limit;
    if (getrlimit(RLIMIT_STACK, &limit) != 0)
        return ARG_MAX_FLOOR;
    // rlim_t is 32 bits: an unlimited stack is its largest value.
    const unsigned long quarter = limit.rlim_cur / 4;
    if (quarter > static_cast<unsigned long>(ARG_MAX_CEILING))
        return ARG_MAX_CEILING;
    return quarter < static_cast<unsigned long>(ARG_MAX_FLOOR) ? ARG_MAX_FLOOR : static_cast<long>(quarter);
}

// "0-3,6,8-9": the online processors as a list of ranges.  A system where
// the list cannot be read still runs this program on one processor.
long online_processors()
{
    char text[256];
    int fd = open("/sys/devices/system/cpu/online", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 1;
    ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    if (n <= 0)
        return 1;
    text[n] = '\0';
    long count = 0;
    char *at = text;
    for (;;) {
        char *end;
        unsigned long first = strtoul(at, &end, 10), last = first;
        if (end == at)
            break;
        if (*end == '-') {
            at = end + 1;
            last = strtoul(at, &end, 10);
        }
        if (last >= first)
            count += static_cast<long>(last - first + 1);
        if (*end != ',')
            break;
        at = end + 1;
    }
    return count ? count : 1;
}

} // namespace

extern "C" int getpagesize(void)
{
    // No page size in the auxiliary vector: the heap assumes 4096 too.
    return page_size ? static_cast<int>(page_size) : 4096;
}

extern "C" long sysconf(int name)
{
    struct rlimit limit;
    switch (name) {
    case _SC_PAGESIZE:
        return getpagesize();
    case _SC_CLK_TCK:
        return USER_HZ;
    case _SC_OPEN_MAX:
        // No limit (RLIM_INFINITY) reads as -1: indeterminate.
        return getrlimit(RLIMIT_NOFILE, &limit) == 0 ? static_cast<long>(limit.rlim_cur) : -1;
    case _SC_ARG_MAX:
        return argument_space();
    case _SC_NPROCESSORS_ONLN:
        return online_processors();
    default:
        errno = EINVAL;
        return -1;
    }
}

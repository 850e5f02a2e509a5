// sysconf(), getpagesize(): what a program may ask about the system it runs
// on, from the auxiliary vector, the resource limits, sysinfo and /sys.
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <tarn.h>
#include <unistd.h>

#include "services/time/calendar.h"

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

// "0-3,6,8-9": the processors of a list in /sys/devices/system/cpu as
// ranges.  A system where the list cannot be read still runs this program
// on one processor.
long processors(const char *list)
{
    char text[256];
    int fd = open(list, O_RDONLY | O_CLOEXEC);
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

// A soft resource limit; RLIM_INFINITY reads as -1, no fixed limit.
long soft_limit(int resource)
{
    struct rlimit limit;
    return getrlimit(resource, &limit) == 0 ? static_cast<long>(limit.rlim_cur) : -1;
}

// Pages of memory in all, or free now, as the kernel counts them.
long memory_pages(bool free_only)
{
    struct sysinfo info;
    if (sysinfo(&info) != 0)
        return -1;
    const unsigned long long pages =
        static_cast<unsigned long long>(free_only ? info.freeram : info.totalram) * info.mem_unit /
        static_cast<unsigned>(getpagesize());
    return pages > LONG_MAX ? LONG_MAX : static_cast<long>(pages);
}

} // namespace

extern "C" int getpagesize(void)
{
    // No page size in the auxiliary vector: the heap assumes 4096 too.
    return page_size ? static_cast<int>(page_size) : 4096;
}

extern "C" long sysconf(int name)
{
    switch (name) {
    case _SC_PAGESIZE:
        return getpagesize();
    case _SC_CLK_TCK:
        return USER_HZ;
    case _SC_STREAM_MAX:
    case _SC_OPEN_MAX:
        return soft_limit(RLIMIT_NOFILE);
    case _SC_ARG_MAX:
        return argument_space();
    case _SC_NPROCESSORS_ONLN:
        return processors("/sys/devices/system/cpu/online");
    // Those that may come online, which per-processor tables must allow for.
    case _SC_NPROCESSORS_CONF:
        return processors("/sys/devices/system/cpu/possible");
    case _SC_PHYS_PAGES:
        return memory_pages(false);
    case _SC_AVPHYS_PAGES:
        return memory_pages(true);
    case _SC_CHILD_MAX:
        return soft_limit(RLIMIT_NPROC);
    case _SC_SIGQUEUE_MAX:
        return soft_limit(RLIMIT_SIGPENDING);
    case _SC_NGROUPS_MAX:
        return NGROUPS_MAX;
    case _SC_HOST_NAME_MAX:
        return HOST_NAME_MAX;
    case _SC_LOGIN_NAME_MAX:
        return LOGIN_NAME_MAX;
    case _SC_TTY_NAME_MAX:
        return TTY_NAME_MAX;
    case _SC_LINE_MAX:
        return LINE_MAX;
    case _SC_SYMLOOP_MAX:
        return SYMLOOP_MAX;
    case _SC_IOV_MAX:
        return IOV_MAX;
    case _SC_RTSIG_MAX:
        return RTSIG_MAX;
    // A size to start the reentrant user-database calls with.
    case _SC_GETPW_R_SIZE_MAX:
    case _SC_GETGR_R_SIZE_MAX:
        return 1024;
    case _SC_VERSION:
    case _SC_MONOTONIC_CLOCK:
        return _POSIX_VERSION;
    // The longest zone name TZ may give (longer ones make TZ invalid).
    case _SC_TZNAME_MAX:
        return sizeof(tarn::zone::name[0]) - 1;
    default:
        errno = EINVAL;
        return -1;
    }
}

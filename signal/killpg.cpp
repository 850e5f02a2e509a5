// killpg(): a signal to a process group, which kill() addresses by the
// group's number negated.  A negative group would turn into a single
// process's id, so it is refused.
#include <errno.h>
#include <signal.h>

extern "C" int killpg(pid_t group, int sig)
{
    if (group < 0) {
        errno = EINVAL;
        return -1;
    }
    return kill(-group, sig);
}

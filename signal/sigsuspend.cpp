// sigsuspend(): the kernel's call with the set size; it only ever returns
// -1 (EINTR after a handler has run).
#include <signal.h>
#include <sys/syscall.h>

extern "C" int sigsuspend(const sigset_t *mask)
{
    return sys_rt_sigsuspend(mask, sizeof(sigset_t));
}

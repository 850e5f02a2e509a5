// sigpending(): the kernel's call with the set size.
#include <signal.h>
#include <sys/syscall.h>

extern "C" int sigpending(sigset_t *set)
{
    return sys_rt_sigpending(set, sizeof(sigset_t));
}

// sigprocmask(): the kernel's call with the set size.
#include <signal.h>
#include <sys/syscall.h>

extern "C" int sigprocmask(int how, const sigset_t *set, sigset_t *old_set)
{
    return sys_rt_sigprocmask(how, set, old_set, sizeof(sigset_t));
}

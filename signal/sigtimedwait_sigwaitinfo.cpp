// sigtimedwait(), sigwaitinfo(): take a pending signal of the set, waiting
// for one; the kernel fills the siginfo record directly.
#include <signal.h>
#include <sys/syscall.h>

extern "C" int sigtimedwait(const sigset_t *set, siginfo_t *info, const struct timespec *timeout)
{
    return sys_rt_sigtimedwait(set, info, timeout, sizeof(sigset_t));
}

extern "C" int sigwaitinfo(const sigset_t *set, siginfo_t *info)
{
    return sigtimedwait(set, info, nullptr);
}

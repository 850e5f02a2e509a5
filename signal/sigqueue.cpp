// sigqueue(): a signal with a value, sent as the kernel's siginfo record.
#include <signal.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" int sigqueue(pid_t pid, int sig, const union sigval value)
{
    // The kernel takes the record as written, except that it refuses a
    // non-negative si_code from anyone but itself; the receiver reads the
    // sender from si_pid and si_uid.
    siginfo_t info;
    memset(&info, 0, sizeof info);
    info.si_signo = sig;
    info.si_code = SI_QUEUE;
    info.si_pid = getpid();
    info.si_uid = getuid();
    info.si_value = value;
    return sys_rt_sigqueueinfo(pid, sig, &info);
}

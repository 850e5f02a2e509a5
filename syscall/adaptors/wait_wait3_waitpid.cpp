// wait(), wait3(), waitpid(): wait4 with the arguments they leave out.
#include <sys/wait.h>

extern "C" pid_t wait(int *status)
{
    return wait4(-1, status, 0, nullptr);
}

extern "C" pid_t wait3(int *status, int options, struct rusage *usage)
{
    return wait4(-1, status, options, usage);
}

extern "C" pid_t waitpid(pid_t pid, int *status, int options)
{
    return wait4(pid, status, options, nullptr);
}

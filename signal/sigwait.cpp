// sigwait(): sigtimedwait without a limit, reporting as the threads
// interface does, by its result.
#include <errno.h>
#include <signal.h>

extern "C" int sigwait(const sigset_t *set, int *sig)
{
    const int saved = errno;
    int got;
    // The handler of a signal outside the set ends the kernel's wait with
    // EINTR; the caller asked for one of the set, so wait again.
    do
        got = sigtimedwait(set, nullptr, nullptr);
    while (got < 0 && errno == EINTR);
    if (got < 0) {
        const int error = errno;
        errno = saved;
        return error;
    }
    *sig = got;
    return 0;
}

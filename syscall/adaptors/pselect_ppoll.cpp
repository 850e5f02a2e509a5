// pselect(), ppoll(): the kernel calls want the signal-set size next to the
// mask.  The caller's timeout record goes to the kernel itself, so the time
// left is written back into it.
#include <poll.h>
#include <sys/select.h>
#include <sys/syscall.h>

namespace {
constexpr size_t sigset_size = sizeof(sigset_t);
static_assert(sigset_size == 8, "the kernel's signal set is two words");
} // namespace

extern "C" int pselect(int nfds, fd_set *readset, fd_set *writeset, fd_set *exceptset,
                       const struct timespec *timeout, const sigset_t *sigmask)
{
    // pselect6's sixth argument points at (mask, size) rather than carrying them.
    struct {
        const sigset_t *mask;
        size_t size;
    } mask_and_size = {sigmask, sigset_size};
    return sys_pselect6(nfds, readset, writeset, exceptset, const_cast<struct timespec *>(timeout),
                        &mask_and_size);
}

extern "C" int ppoll(struct pollfd *fds, nfds_t count, const struct timespec *timeout,
                     const sigset_t *sigmask)
{
    return sys_ppoll(fds, count, const_cast<struct timespec *>(timeout), sigmask, sigset_size);
}

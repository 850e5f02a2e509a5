// sigaction(): the caller's record goes to the kernel as it is.
//
// tarn-a4 supplies the return path itself: an action without SA_RESTORER is
// copied with SA_RESTORER and one of the library's trampolines set, and the
// caller's record is left alone.  A handler installed with SA_SIGINFO gets
// the real-time frame, which must return through rt_sigreturn; every other
// handler gets the legacy frame and sigreturn.  Issuing the wrong one of the
// two crashes, so each kind has its own trampoline.  Reading an action back
// hides SA_RESTORER again when the restorer is one of ours, so a program sees
// the flags it set.
#include <signal.h>
#include <sys/syscall.h>

#include "internal/variant.h"

#if TARN_OWN_SIGRETURN
extern "C" void sigreturn_trampoline();
extern "C" void rt_sigreturn_trampoline();

static bool is_trampoline(void (*restorer)())
{
    return restorer == sigreturn_trampoline || restorer == rt_sigreturn_trampoline;
}
#endif

extern "C" int sigaction(int sig, const struct sigaction *action, struct sigaction *old_action)
{
#if TARN_OWN_SIGRETURN
    struct sigaction copy;
    if (action && !(action->sa_flags & SA_RESTORER)) {
        copy = *action;
        copy.sa_flags |= SA_RESTORER;
        copy.sa_restorer = (copy.sa_flags & SA_SIGINFO) ? rt_sigreturn_trampoline : sigreturn_trampoline;
        action = &copy;
    }
    int result = sys_rt_sigaction(sig, action, old_action, sizeof(sigset_t));
    // Whatever the result: a failed call leaves the caller's old record as
    // it was, and that may hold a read-back of ours.
    if (old_action && is_trampoline(old_action->sa_restorer))
        old_action->sa_flags &= ~SA_RESTORER;
    return result;
#else
    return sys_rt_sigaction(sig, action, old_action, sizeof(sigset_t));
#endif
}

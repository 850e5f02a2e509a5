// bsd_signal(), sysv_signal() and signal(), which is bsd_signal: install a
// handler with exactly the given flags and an empty mask.  No SA_NODEFER, so
// the signal is blocked while its handler runs.
#include <signal.h>

// The new and the old action live in two records.  The kernel would read
// the new action before writing the old one, but the emulator these programs
// run under writes the old one first: a shared record would install the old
// handler again.  No SA_RESTORER here, so the restorer field is left unset
// (tarn-a4's sigaction fills in its own on a copy).
static sighandler_t signal_common(int sig, sighandler_t handler, unsigned long flags)
{
    struct sigaction action, old;
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    if (sigaction(sig, &action, &old) != 0)
        return SIG_ERR;
    return old.sa_handler;
}

extern "C" sighandler_t bsd_signal(int sig, sighandler_t handler)
{
    return signal_common(sig, handler, SA_RESTART);
}

extern "C" sighandler_t sysv_signal(int sig, sighandler_t handler)
{
    return signal_common(sig, handler, SA_RESETHAND);
}

// The restarting installer is what programs written for today's systems expect.
extern "C" sighandler_t signal(int sig, sighandler_t handler) __attribute__((alias("bsd_signal")));

// abort(): end the process with SIGABRT.  The signal is unblocked first, so
// a blocked SIGABRT still ends the process; when it is ignored, or a handler
// catches it and returns, the process ends with status 255.  The action of
// SIGABRT is left as it is and no exit handler runs.
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

extern "C" void abort(void)
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGABRT);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(SIGABRT);
    _exit(255);
}

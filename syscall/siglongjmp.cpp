// siglongjmp(): put back the mask recorded at byte 24, then jump.  The mask
// is restored every time: sigsetjmp always records one.
#include <setjmp.h>
#include <signal.h>

extern "C" void siglongjmp(sigjmp_buf env, int value)
{
    sigprocmask(SIG_SETMASK, reinterpret_cast<sigset_t *>(env + 6), nullptr);
    longjmp(env, value);
}

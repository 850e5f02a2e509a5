// sigemptyset(), sigfillset(): all 64 signals out, or all in.
#include <signal.h>

extern "C" int sigemptyset(sigset_t *set)
{
    set->__bits[0] = set->__bits[1] = 0;
    return 0;
}

extern "C" int sigfillset(sigset_t *set)
{
    set->__bits[0] = set->__bits[1] = ~0ul;
    return 0;
}

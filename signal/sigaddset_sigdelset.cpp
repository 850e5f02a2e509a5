// sigaddset(), sigdelset(): one signal in or out of a set.
#include "internal/sigset_bit.h"

extern "C" int sigaddset(sigset_t *set, int sig)
{
    unsigned word;
    unsigned long mask;
    if (!sigset_bit(sig, word, mask))
        return -1;
    set->__bits[word] |= mask;
    return 0;
}

extern "C" int sigdelset(sigset_t *set, int sig)
{
    unsigned word;
    unsigned long mask;
    if (!sigset_bit(sig, word, mask))
        return -1;
    set->__bits[word] &= ~mask;
    return 0;
}

// sigismember(): 1 when the signal is in the set, 0 when not.
#include "internal/sigset_bit.h"

extern "C" int sigismember(const sigset_t *set, int sig)
{
    unsigned word;
    unsigned long mask;
    if (!sigset_bit(sig, word, mask))
        return -1;
    return (set->__bits[word] & mask) != 0;
}

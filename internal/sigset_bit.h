/* Where signal n lives in a sigset_t: bit (n - 1) mod 32 of word (n - 1) / 32. */
#ifndef TARN_INTERNAL_SIGSET_BIT_H
#define TARN_INTERNAL_SIGSET_BIT_H

#include <errno.h>
#include <signal.h>

// Numbers outside 1 to 64 would reach past the two words: refuse them.
static inline bool sigset_bit(int sig, unsigned &word, unsigned long &mask)
{
    unsigned index = static_cast<unsigned>(sig) - 1;
    if (index >= 64) {
        errno = EINVAL;
        return false;
    }
    word = index / 32;
    mask = 1ul << (index % 32);
    return true;
}

#endif

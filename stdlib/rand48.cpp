// The 48-bit linear congruential generators: X' = (0x5DEECE66D X + 0xB) mod 2^48
// on three 16-bit words, lowest first.  The product is formed in 64 bits (three
// 32-bit multiplies, no helper call) and reduced by a mask.
#include <stdlib.h>

extern "C" {
// The process-wide generator and the buffer in which seed48 hands back the
// state it replaced.  Zero at start: an unseeded program begins at X = 0.
unsigned short rand48_state[3];
unsigned short seed48_previous[3];
}

namespace {

using u64 = unsigned long long;

constexpr u64 MULTIPLIER = 0x5DEECE66DULL;
constexpr u64 ADDEND = 0xB;
constexpr u64 MASK48 = (u64{1} << 48) - 1;

// One step on w; returns bits 47-16 of the new state.
inline unsigned int step(unsigned short w[3])
{
    u64 x = w[0] | static_cast<u64>(w[1]) << 16 | static_cast<u64>(w[2]) << 32;
    x = (MULTIPLIER * x + ADDEND) & MASK48;
    w[0] = static_cast<unsigned short>(x);
    w[1] = static_cast<unsigned short>(x >> 16);
    w[2] = static_cast<unsigned short>(x >> 32);
    return static_cast<unsigned int>(x >> 16);
}

} // namespace

extern "C" {

long jrand48(unsigned short xsubi[3]) { return static_cast<long>(step(xsubi)); }
long nrand48(unsigned short xsubi[3]) { return static_cast<long>(step(xsubi) >> 1); }
long mrand48(void) { return static_cast<long>(step(rand48_state)); }
long lrand48(void) { return static_cast<long>(step(rand48_state) >> 1); }

void srand48(long seedval)
{
    rand48_state[0] = 0x330E;
    rand48_state[1] = static_cast<unsigned short>(seedval);
    rand48_state[2] = static_cast<unsigned short>(static_cast<unsigned long>(seedval) >> 16);
}

unsigned short *seed48(unsigned short seed16v[3])
{
    // Read the new seed before saving the old state: a caller that hands back
    // the buffer an earlier call returned (to restore that state) would
    // otherwise get the current state reinstalled.
    unsigned short a = seed16v[0], b = seed16v[1], c = seed16v[2];
    seed48_previous[0] = rand48_state[0];
    seed48_previous[1] = rand48_state[1];
    seed48_previous[2] = rand48_state[2];
    rand48_state[0] = a;
    rand48_state[1] = b;
    rand48_state[2] = c;
    return seed48_previous;
}

} // extern "C"

// The 48-bit linear congruential generators: X' = (0x5DEECE66D X + 0xB) mod 2^48
// on three 16-bit words, lowest first.  No 64-bit helper is called: the step
// is written in 32-bit halves.
#include <stdlib.h>

extern "C" {
// The process-wide generator and the buffer in which seed48 hands back the
// state it replaced.  Zero at start: an unseeded program begins at X = 0.
unsigned short rand48_state[3];
unsigned short seed48_previous[3];
}

namespace {

using u32 = unsigned int;
using u64 = unsigned long long;

// The multiplier's two halves and the addend.
constexpr u32 MULTIPLIER_LOW = 0xDEECE66D;
constexpr u32 MULTIPLIER_HIGH = 0x5;
constexpr u32 ADDEND = 0xB;

// One step on w; returns bits 47-16 of the new state.  With X = high:low
// (16:32 bits), only the low 48 bits of the product are kept, so it takes
// one 32x32->64 multiply for low x MULTIPLIER_LOW and two truncated ones for
// the cross terms; the high product falls outside 48 bits entirely.
inline u32 step(unsigned short w[3])
{
    u32 low = w[0] | static_cast<u32>(w[1]) << 16;
    u32 high = w[2];
    u64 sum = static_cast<u64>(low) * MULTIPLIER_LOW + ADDEND;
    u32 new_low = static_cast<u32>(sum);
    u32 new_high = static_cast<u32>(sum >> 32) + low * MULTIPLIER_HIGH + high * MULTIPLIER_LOW;
    w[0] = static_cast<unsigned short>(new_low);
    w[1] = static_cast<unsigned short>(new_low >> 16);
    w[2] = static_cast<unsigned short>(new_high); // mod 2^48: the mask is this truncation
    return new_low >> 16 | new_high << 16;
}

} // namespace

extern "C" {

long jrand48(unsigned short xsubi[3]) { return static_cast<long>(step(xsubi)); }
// Bits 47-17: the same step shifted as an unsigned number, never negative.
long nrand48(unsigned short xsubi[3]) { return static_cast<long>(step(xsubi) >> 1); }
long mrand48(void) { return jrand48(rand48_state); }
long lrand48(void) { return nrand48(rand48_state); }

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

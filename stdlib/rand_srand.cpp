// rand(), srand(): the 48-bit generator on a state of its own, so that a
// program's rand sequence and its lrand48 sequence never disturb each other.
#include <stdlib.h>

namespace {
// srand(1)'s state: ISO C starts rand as if seeded with 1.
unsigned short rand_state[3] = {0x330E, 1, 0};
} // namespace

extern "C" int rand(void) { return static_cast<int>(nrand48(rand_state)); }

extern "C" void srand(unsigned int seed)
{
    // As srand48 seeds: the seed in the high 32 bits, 0x330E below.
    rand_state[0] = 0x330E;
    rand_state[1] = static_cast<unsigned short>(seed);
    rand_state[2] = static_cast<unsigned short>(seed >> 16);
}

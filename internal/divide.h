/* The processor's 64-by-32 division, for the 64-bit division helpers and the
 * formatting engine's digits.  The engine also compiles for the host, which
 * gets the same result from plain C. */
#ifndef TARN_INTERNAL_DIVIDE_H
#define TARN_INTERNAL_DIVIDE_H

#include <stdint.h>

namespace tarn {

// (high:low) / divisor; requires high < divisor so that the quotient fits.
inline uint32_t divide_64_by_32(uint32_t high, uint32_t low, uint32_t divisor, uint32_t *remainder)
{
#if defined(__i386__)
    uint32_t quotient, rest;
    asm("divl %4" : "=a"(quotient), "=d"(rest) : "a"(low), "d"(high), "rm"(divisor));
    *remainder = rest;
    return quotient;
#else
    uint64_t n = (static_cast<uint64_t>(high) << 32) | low;
    *remainder = static_cast<uint32_t>(n % divisor);
    return static_cast<uint32_t>(n / divisor);
#endif
}

} // namespace tarn

#endif

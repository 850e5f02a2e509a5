// The 64-bit division helpers GCC calls on i386.  With -mregparm=3 GCC passes
// the dividend in EAX:EDX and the divisor on the stack, which is exactly how
// these functions are compiled here, so the compiler's own helper library
// (built for the stack convention) cannot be used.  Applications get them too.
//
// Unsigned division uses the processor's 64/32 divide: directly when the
// divisor fits in 32 bits, otherwise on a normalised divisor, estimating the
// quotient from its top 32 bits and correcting it by at most one.
#include <tarn_runtime.h>

#include "internal/divide.h"

namespace {

using u32 = unsigned int;
using u64 = unsigned long long;
using tarn::divide_64_by_32;

u64 unsigned_divide(u64 n, u64 d, u64 *remainder)
{
    u32 d_high = static_cast<u32>(d >> 32), d_low = static_cast<u32>(d);
    u32 n_high = static_cast<u32>(n >> 32), n_low = static_cast<u32>(n);

    if (d_high == 0) {
        u32 r, q_high = 0;
        if (n_high >= d_low) {
            q_high = n_high / d_low;
            n_high %= d_low;
        }
        u32 q_low = divide_64_by_32(n_high, n_low, d_low, &r);
        if (remainder)
            *remainder = r;
        return (static_cast<u64>(q_high) << 32) | q_low;
    }

    int shift = __builtin_clz(d_high); // 0..31
    u32 d_top = static_cast<u32>((d << shift) >> 32);
    u64 half = n >> 1; // keeps the first estimate below 2^32
    u32 ignored;
    u32 estimate = divide_64_by_32(static_cast<u32>(half >> 32), static_cast<u32>(half),
                                   d_top, &ignored);
    u64 q = static_cast<u64>(estimate) >> (31 - shift);
    if (q != 0)
        --q;
    u64 r = n - q * d;
    if (r >= d) {
        ++q;
        r -= d;
    }
    if (remainder)
        *remainder = r;
    return q;
}

inline u64 magnitude(long long v) { return v < 0 ? 0 - static_cast<u64>(v) : static_cast<u64>(v); }

} // namespace

extern "C" {

unsigned long long __udivdi3(unsigned long long n, unsigned long long d)
{
    return unsigned_divide(n, d, nullptr);
}

unsigned long long __umoddi3(unsigned long long n, unsigned long long d)
{
    u64 r;
    unsigned_divide(n, d, &r);
    return r;
}

unsigned long long __udivmoddi4(unsigned long long n, unsigned long long d,
                                unsigned long long *remainder)
{
    return unsigned_divide(n, d, remainder);
}

long long __divdi3(long long n, long long d)
{
    u64 q = unsigned_divide(magnitude(n), magnitude(d), nullptr);
    return static_cast<long long>((n < 0) != (d < 0) ? 0 - q : q);
}

long long __moddi3(long long n, long long d)
{
    u64 r;
    unsigned_divide(magnitude(n), magnitude(d), &r);
    return static_cast<long long>(n < 0 ? 0 - r : r);
}

long long __divmoddi4(long long n, long long d, long long *remainder)
{
    u64 r;
    u64 q = unsigned_divide(magnitude(n), magnitude(d), &r);
    *remainder = static_cast<long long>(n < 0 ? 0 - r : r);
    return static_cast<long long>((n < 0) != (d < 0) ? 0 - q : q);
}

} // extern "C"

// abs(), labs(), llabs(), div(), ldiv(), lldiv().  C's division already
// truncates toward zero, which is what div promises.  The magnitude is taken
// in unsigned arithmetic, so the most negative value comes back unchanged
// instead of being undefined inside the library.
#include <stdlib.h>

namespace {

template <typename T, typename U> T magnitude(T n) { return n < 0 ? static_cast<T>(0 - static_cast<U>(n)) : n; }

} // namespace

extern "C" {

int abs(int n) { return magnitude<int, unsigned>(n); }
long labs(long n) { return magnitude<long, unsigned long>(n); }
long long llabs(long long n) { return magnitude<long long, unsigned long long>(n); }

div_t div(int numerator, int denominator) { return {numerator / denominator, numerator % denominator}; }
ldiv_t ldiv(long numerator, long denominator) { return {numerator / denominator, numerator % denominator}; }
// One call of the 64-bit division helper; the remainder follows from it.
lldiv_t lldiv(long long numerator, long long denominator)
{
    long long quotient = numerator / denominator;
    return {quotient, numerator - quotient * denominator};
}

} // extern "C"

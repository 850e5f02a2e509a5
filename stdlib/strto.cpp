// The standard text-to-integer functions: each is the engine with a fixed
// base or limit.  The 32-bit ones keep the low half of the 64-bit result, so
// they wrap instead of saturating, and none of them sets errno.
#include <inttypes.h>
#include <stdlib.h>

#include "internal/no_limit.h"

namespace {
using tarn::NO_LIMIT;
}

extern "C" {

long strtol(const char *text, char **end, int base)
{
    return static_cast<long>(strtoumax_bounded(text, end, base, NO_LIMIT));
}

unsigned long strtoul(const char *text, char **end, int base)
{
    return static_cast<unsigned long>(strtoumax_bounded(text, end, base, NO_LIMIT));
}

intmax_t strtoimax(const char *text, char **end, int base)
{
    return strtoimax_bounded(text, end, base, NO_LIMIT);
}

uintmax_t strtoumax(const char *text, char **end, int base)
{
    return strtoumax_bounded(text, end, base, NO_LIMIT);
}

// long long and intmax_t are the same 64-bit type here.
long long strtoll(const char *text, char **end, int base) __attribute__((alias("strtoimax")));
unsigned long long strtoull(const char *text, char **end, int base)
    __attribute__((alias("strtoumax")));

long long atoll(const char *text)
{
    return strtoimax_bounded(text, nullptr, 10, NO_LIMIT);
}

long atol(const char *text)
{
    return static_cast<long>(strtoumax_bounded(text, nullptr, 10, NO_LIMIT));
}

int atoi(const char *text)
{
    return static_cast<int>(strtoumax_bounded(text, nullptr, 10, NO_LIMIT));
}

} // extern "C"

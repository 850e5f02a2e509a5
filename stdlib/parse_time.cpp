// Seconds with an optional decimal fraction ("1.5") into the kernel's two
// time records.  The fraction is read by the engine with a limit of as many
// characters as the unit has digits, scaled up for the digits it did not get,
// and digits beyond the unit are skipped, not rounded in.  The sign belongs to
// the seconds only; the engine still takes one of its own after the '.', which
// is how "1.-5" gets a negative fraction.
#include <stdlib.h>
#include <time.h>

#include "internal/no_limit.h"

namespace {

using tarn::NO_LIMIT;

template <unsigned FractionDigits>
char *parse_seconds(const char *text, long *seconds, long *fraction)
{
    char *at;
    *seconds = static_cast<long>(strtoumax_bounded(text, &at, 10, NO_LIMIT));
    unsigned int part = 0;
    if (*at == '.') {
        const char *start = at + 1;
        part = static_cast<unsigned int>(strtoumax_bounded(start, &at, 10, FractionDigits));
        for (size_t taken = static_cast<size_t>(at - start); taken < FractionDigits; ++taken)
            part *= 10;
        while (static_cast<unsigned char>(*at - '0') <= 9)
            ++at;
    }
    *fraction = static_cast<long>(part);
    return at;
}

} // namespace

extern "C" {

char *parse_timespec(const char *text, struct timespec *ts)
{
    return parse_seconds<9>(text, &ts->tv_sec, &ts->tv_nsec);
}

char *parse_timeval(const char *text, struct timeval *tv)
{
    return parse_seconds<6>(text, &tv->tv_sec, &tv->tv_usec);
}

} // extern "C"

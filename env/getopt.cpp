// getopt: short options, scanned left to right up to the first operand.
#include <unistd.h>

#include "internal/option_scan.h"

namespace {
tarn::opt_state getopt_state;
}

extern "C" int getopt(int argc, char *const argv[], const char *optstring)
{
    const char *a = tarn::opt_argument(getopt_state, argc, argv, optstring);
    if (!a)
        return -1;
    if (a[1] == '-' && !a[2]) {
        tarn::opt_advance(getopt_state);
        return -1;
    }
    return tarn::opt_short(getopt_state, argc, argv, optstring, a);
}

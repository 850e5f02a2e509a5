// What getopt and getopt_long share.  optind, optarg and optopt are common
// to both; each function keeps its own scan state, so switching between them
// on the same vector restarts the scan.
#ifndef TARN_INTERNAL_OPTION_SCAN_H
#define TARN_INTERNAL_OPTION_SCAN_H

namespace tarn {

struct opt_state {
    const char *opt_saved_optstring; // the scan in progress
    char *const *opt_saved_argv;
    const char *opt_cursor; // next letter of a cluster such as -abc, or null
};

// Restarts the scan when asked to, then gives the argument to examine, or
// null when the options end here (optind then indexes the first operand).
const char *opt_argument(opt_state &s, int argc, char *const argv[], const char *optstring);

// The next letter of the short-option argument a.
int opt_short(opt_state &s, int argc, char *const argv[], const char *optstring, const char *a);

// Moves past the current argument.
void opt_advance(opt_state &s);

} // namespace tarn

#endif

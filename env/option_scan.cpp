// The option-scan state and the short-option rules that getopt and
// getopt_long both follow.
#include <string.h>
#include <unistd.h>

#include "internal/option_scan.h"

extern "C" {
int optind; // 0 until the first scan starts
char *optarg;
int optopt;
int opterr = 1;
}

namespace tarn {

const char *opt_argument(opt_state &s, int argc, char *const argv[], const char *optstring)
{
    if (optstring != s.opt_saved_optstring || argv != s.opt_saved_argv || optind <= 0 ||
        optind > argc) {
        s.opt_saved_optstring = optstring;
        s.opt_saved_argv = argv;
        s.opt_cursor = nullptr;
        optind = 1;
    }
    // argc bounds the reading as well as the null entry: a vector with
    // argc 0 has nothing at index 1.
    const char *a = optind < argc ? argv[optind] : nullptr;
    if (!a || a[0] != '-' || !a[1])
        return nullptr;
    return a;
}

void opt_advance(opt_state &s)
{
    optind++;
    s.opt_cursor = nullptr;
}

int opt_short(opt_state &s, int argc, char *const argv[], const char *optstring, const char *a)
{
    // A cluster goes on only inside the argument it began in (a program
    // may have moved optind meanwhile).
    const char *cursor = s.opt_cursor;
    if (!cursor || cursor < a || cursor >= a + strlen(a))
        cursor = a + 1;
    const signed char c = static_cast<signed char>(*cursor++);
    s.opt_cursor = cursor;
    const bool last = !*cursor;
    const char *letter = c == ':' ? nullptr : strchr(optstring, c);
    if (!letter) {
        optopt = c;
        if (last)
            opt_advance(s);
        return '?';
    }
    if (letter[1] == ':') {
        if (!last) {
            optarg = const_cast<char *>(cursor);
            opt_advance(s);
            return c;
        }
        // The next argument is the value whatever it looks like ("-x", "--").
        if (optind + 1 < argc && argv[optind + 1]) {
            optarg = argv[optind + 1];
            opt_advance(s);
            optind++;
            return c;
        }
        opt_advance(s);
        optopt = c;
        return optstring[0] == ':' ? ':' : '?';
    }
    if (last)
        opt_advance(s);
    return c;
}

} // namespace tarn

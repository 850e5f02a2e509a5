// getopt_long: short options as getopt takes them, and "--name",
// "--name=value" or "--name value" by exact name (no abbreviations).
#include <getopt.h>
#include <string.h>

#include "internal/option_scan.h"

namespace {
tarn::opt_state getopt_long_state;
}

extern "C" int getopt_long(int argc, char *const argv[], const char *optstring,
                           const struct option *longopts, int *longindex)
{
    tarn::opt_state &s = getopt_long_state;
    const char *a = tarn::opt_argument(s, argc, argv, optstring);
    if (!a)
        return -1;
    if (a[1] != '-')
        return tarn::opt_short(s, argc, argv, optstring, a);

    tarn::opt_advance(s);
    const char *name = a + 2;
    if (!*name)
        return -1; // "--" ends the options
    size_t len = 0;
    while (name[len] && name[len] != '=')
        len++;
    int i = 0;
    while (longopts[i].name && (strncmp(longopts[i].name, name, len) != 0 || longopts[i].name[len]))
        i++;
    const struct option &o = longopts[i];
    if (!o.name)
        return '?';
    // Stored before the checks, so a caller learns which option failed.
    if (longindex)
        *longindex = i;
    if (name[len] == '=') {
        if (o.has_arg == no_argument)
            return '?';
        optarg = const_cast<char *>(name + len + 1);
    } else if (o.has_arg == required_argument) {
        // An optional argument comes only after '='; a required one may be
        // the next argument, whatever it looks like.
        optarg = optind < argc ? argv[optind] : nullptr;
        if (!optarg)
            return '?';
        optind++;
    }
    if (o.flag) {
        *o.flag = o.val;
        return 0;
    }
    return o.val;
}

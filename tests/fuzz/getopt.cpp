// getopt and getopt_long against a model of the option rules written here.
// Input: a flags byte, then lines: the option string, the long option names
// (comma-separated; entry k takes has_arg k mod 3 and every third entry stores
// through a flag), then the arguments.  Each call's result, optind, optarg,
// optopt, *longindex and the flag are compared; a scan runs to -1 (or a
// bounded number of calls), then the vector is scanned again from optind 0.
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "guard.h"

// Both tarn_getopt_long and the model read this layout as an array ended by an entry whose name is
// null; a non-null flag means the option stores val there and returns 0.
struct tarn_option {
    const char *name;
    int has_arg;
    int *flag;
    int val;
};
extern "C" int tarn_getopt(int argc, char *const argv[], const char *optstring);
extern "C" int tarn_getopt_long(int argc, char *const argv[], const char *optstring,
                                const tarn_option *longopts, int *longindex);
extern "C" int tarn_optind, tarn_optopt;
extern "C" char *tarn_optarg;

namespace {

// The model's view of one scan: its own copies of the shared variables and
// of the state each function keeps.
struct model {
    // The model's shadow of tarn_optind, tarn_optarg and tarn_optopt; after every call they are
    // compared with the engine's globals.
    int optind = 0, optopt = 0;
    char *optarg = nullptr;
    const char *saved_optstring = nullptr;
    char *const *saved_argv = nullptr;
    // Together with cursor, this is the position inside a cluster such as "-abc"; cursor is
    // meaningful only while cursor_arg equals optind.
    int cursor_arg = -1; // the argument a cluster is in, -1 for none
    std::size_t cursor = 0;

    void restart_check(int argc, char *const argv[], const char *optstring)
    {
        // A new optstring or argv pointer, or optind outside 1..argc (the harness sets it to 0),
        // starts the scan over at argv[1].
        if (optstring != saved_optstring || argv != saved_argv || optind <= 0 || optind > argc) {
            saved_optstring = optstring;
            saved_argv = argv;
            optind = 1;
            cursor_arg = -1;
        }
    }

    const char *current(int argc, char *const argv[]) const
    {
        const char *a = optind < argc ? argv[optind] : nullptr;
        // Only an argument of "-" plus at least one character is an option; a plain word, a lone
        // "-" or the end of argv ends the scan, with nothing permuted.
        return a && a[0] == '-' && a[1] ? a : nullptr;
    }

    void next_argument()
    {
        ++optind;
        cursor_arg = -1;
    }

    int short_option(int argc, char *const argv[], const char *optstring, const char *a)
    {
        // Entering a new argument starts the cluster at index 1, just past the dash.
        if (cursor_arg != optind)
            cursor_arg = optind, cursor = 1;
        // Signed char: a byte above 0x7F makes optopt negative.
        const signed char c = static_cast<signed char>(a[cursor++]);
        const bool at_end = a[cursor] == 0;
        const char *in = nullptr;
        // ':' is never an option letter, even if optstring contains one.
        if (c != ':')
            for (const char *p = optstring; *p; ++p)
                if (*p == static_cast<char>(c)) {
                    in = p;
                    break;
                }
        if (!in) {
            optopt = c;
            if (at_end)
                next_argument();
            return '?';
        }
        if (in[1] != ':') {
            // Example: "-ab" with optstring "ab" returns 'a' and stays on the same argument, then
            // 'b' with at_end true, which moves optind on.
            if (at_end)
                next_argument();
            return c;
        }
        if (!at_end) {
            // Attached argument: "-ofile" gives optarg "file".
            optarg = const_cast<char *>(a + cursor);
            next_argument();
            return c;
        }
        // Detached argument: the next argument is taken whatever it looks like, even "-x", and
        // optind advances by two.
        if (optind + 1 < argc && argv[optind + 1]) {
            optarg = argv[optind + 1];
            next_argument();
            ++optind;
            return c;
        }
        next_argument();
        optopt = c;
        // A missing argument reports ':' only when optstring starts with ':'.
        return optstring[0] == ':' ? ':' : '?';
    }

    int getopt(int argc, char *const argv[], const char *optstring)
    {
        restart_check(argc, argv, optstring);
        const char *a = current(argc, argv);
        if (!a)
            return -1;
        // "--" is consumed, so optind ends up past it.
        if (std::strcmp(a, "--") == 0) {
            next_argument();
            return -1;
        }
        return short_option(argc, argv, optstring, a);
    }

    int getopt_long(int argc, char *const argv[], const char *optstring, const tarn_option *longs,
                    int *longindex)
    {
        restart_check(argc, argv, optstring);
        const char *a = current(argc, argv);
        if (!a)
            return -1;
        if (a[1] != '-')
            return short_option(argc, argv, optstring, a);
        // Every long form, including unknown ones, consumes its argument before any check.
        next_argument();
        if (a[2] == 0)
            return -1;
        const std::string given(a + 2, std::strcspn(a + 2, "="));
        const char *equals = std::strchr(a + 2, '=');
        int k = 0;
        // Only exact names match; no abbreviation of a long name is accepted.
        while (longs[k].name && given != longs[k].name)
            ++k;
        if (!longs[k].name)
            return '?';
        // longindex is written before the argument checks, so a '?' for a bad argument still
        // reports the index.
        if (longindex)
            *longindex = k;
        if (equals) {
            if (longs[k].has_arg == 0)
                return '?';
            optarg = const_cast<char *>(equals + 1);
        } else if (longs[k].has_arg == 1) {
            // has_arg 1 without '=' takes the next argument; has_arg 2 without '=' leaves optarg
            // untouched.
            optarg = optind < argc ? argv[optind] : nullptr;
            if (!optarg)
                return '?';
            ++optind;
        }
        if (longs[k].flag) {
            *longs[k].flag = longs[k].val;
            return 0;
        }
        return longs[k].val;
    }
};

std::vector<std::string> lines_of(const std::uint8_t *data, std::size_t size)
{
    // NUL bytes are dropped so each line stays one C string; the result always has at least one
    // line, and a trailing newline adds an empty one.
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else if (data[i] != 0)
            lines.back() += static_cast<char>(data[i]);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The cap keeps every line within the 4096 + 16 bytes of a region.
    if (size < 1 || size > 4096)
        return 0;
    const bool use_long = data[0] & 1, want_index = data[0] & 2;
    std::vector<std::string> lines = lines_of(data + 1, size - 1);
    while (lines.size() < 2)
        lines.emplace_back();

    // Every text in a region of its own that ends at a guard page.
    static std::deque<guarded_region> regions; // kept from input to input
    std::size_t used = 0;
    auto place = [&](const std::string &s) -> char * {
        if (used == regions.size())
            regions.emplace_back(4096 + 16);
        return regions[used++].string(s.data(), s.size());
    };
    const char *optstring = place(lines[0]);

    std::vector<std::string> names;
    // "x,y" gives "x" and "y"; a trailing comma adds an empty name, and an empty line gives none.
    for (std::size_t start = 0; start <= lines[1].size() && !lines[1].empty();) {
        std::size_t comma = lines[1].find(',', start);
        if (comma == std::string::npos)
            comma = lines[1].size();
        names.push_back(lines[1].substr(start, comma - start));
        start = comma + 1;
    }
    static int engine_flags[64], model_flags[64];
    std::vector<tarn_option> engine_longs, model_longs;
    for (std::size_t k = 0; k < names.size() && k < 64; ++k) {
        const char *name = place(names[k]);
        const int has_arg = static_cast<int>(k % 3), val = 'A' + static_cast<int>(k);
        // Engine and model write separate flag arrays, compared byte for byte after each call.
        engine_longs.push_back({name, has_arg, k % 3 == 2 ? &engine_flags[k] : nullptr, val});
        model_longs.push_back({name, has_arg, k % 3 == 2 ? &model_flags[k] : nullptr, val});
    }
    engine_longs.push_back({nullptr, 0, nullptr, 0});
    model_longs.push_back({nullptr, 0, nullptr, 0});

    std::vector<char *> argv{place("prog")};
    // argv[0] is "prog"; at most 199 more arguments follow, and argv ends with a null pointer.
    for (std::size_t i = 2; i < lines.size() && argv.size() < 200; ++i)
        argv.push_back(place(lines[i]));
    const int argc = static_cast<int>(argv.size());
    argv.push_back(nullptr);

    std::memset(engine_flags, 0, sizeof engine_flags);
    std::memset(model_flags, 0, sizeof model_flags);
    model m;
    tarn_optind = 0;
    tarn_optarg = nullptr;
    tarn_optopt = 0;
    for (int round = 0; round < 2; ++round) {
        // Setting optind to 0 forces a fresh scan in both, so round two checks that a restart
        // forgets the old cluster.
        tarn_optind = m.optind = 0; // restarts both
        // The cap stops a scan in which neither side returns -1.
        for (int call = 0; call < 4 * argc + 8; ++call) {
            // The sentinel -7 shows whether longindex was written at all; both sides must agree.
            int engine_index = -7, model_index = -7;
            const int got = use_long ? tarn_getopt_long(argc, argv.data(), optstring, engine_longs.data(),
                                                        want_index ? &engine_index : nullptr)
                                     : tarn_getopt(argc, argv.data(), optstring);
            const int want = use_long ? m.getopt_long(argc, argv.data(), optstring, model_longs.data(),
                                                      want_index ? &model_index : nullptr)
                                      : m.getopt(argc, argv.data(), optstring);
            if (got != want)
                fuzz_failure("result differs from the model");
            // optarg is compared as a pointer, so both must point at the same byte of argv.
            if (tarn_optind != m.optind || tarn_optarg != m.optarg || tarn_optopt != m.optopt)
                fuzz_failure("optind, optarg or optopt differs from the model");
            if (engine_index != model_index ||
                std::memcmp(engine_flags, model_flags, sizeof engine_flags) != 0)
                fuzz_failure("longindex or a flag differs from the model");
            if (got == -1)
                break;
        }
    }
    return 0;
}

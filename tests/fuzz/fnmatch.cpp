// fnmatch against the recursive model.  Input: one byte of flags, then the
// pattern, a NUL, and the string.  Both texts end at a guard page; the work
// the matcher counts must stay within a small multiple of
// (pattern length + 1) x (string length + 1).
#include <cstdint>
#include <cstring>

#include "../fnmatch/model.h"
#include "guard.h"

extern "C" int tarn_fnmatch(const char *pattern, const char *string, int flags);
extern "C" unsigned long long fnmatch_steps;
unsigned long long fnmatch_steps;

namespace {

// The model backtracks: each star may retry every remaining position, so its
// time grows as (string length) ^ (stars).  Compare with it only where that
// stays small; the work bound and the guard pages hold for every input.
bool model_affordable(const char *pattern, std::size_t string_length)
{
    double work = 1;
    for (const char *p = pattern; *p; ++p)
        if (*p == '*' && (work *= static_cast<double>(string_length + 1)) > 2e6)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static guarded_region pattern_area(1 << 16), string_area(1 << 16);
    if (size < 1)
        return 0;
    const int flags = data[0] & 0x17; // the three flags, and one bit that must be ignored
    const char *rest = reinterpret_cast<const char *>(data + 1);
    const std::size_t rest_size = size - 1;
    const void *nul = std::memchr(rest, 0, rest_size);
    const std::size_t pattern_length = nul ? static_cast<const char *>(nul) - rest : rest_size;
    const std::size_t string_length = nul ? rest_size - pattern_length - 1 : 0;
    const char *pattern = pattern_area.string(rest, pattern_length);
    const char *string = string_area.string(rest + pattern_length + (nul ? 1 : 0), string_length);
    if (!pattern || !string)
        return 0;
    // A NUL inside the string ends it early.
    const std::size_t real_string_length = std::strlen(string);

    fnmatch_steps = 0;
    const int got = tarn_fnmatch(pattern, string, flags);
    if (got != 0 && got != 1)
        fuzz_failure("result other than 0 or 1");
    const unsigned long long bound = 4ull * (pattern_length + 1) * (real_string_length + 1);
    if (fnmatch_steps > bound)
        fuzz_failure("work bound broken");
    if (model_affordable(pattern, real_string_length)) {
        const int want = fnmatch_model::match(reinterpret_cast<const unsigned char *>(pattern),
                                              reinterpret_cast<const unsigned char *>(string),
                                              flags & 7);
        if (got != want)
            fuzz_failure("differs from the model");
    }
    return 0;
}

// The bounded text-to-integer engine and the seconds parsers against the
// digit-by-digit model.  Input: a base selector, a limit, then the text.
// The text is copied so that it ends exactly where the engine must stop
// reading (at the limit, or just after the terminator), before a guard page.
#include <sys/time.h>

#include <cstdint>
#include <cstring>
#include <ctime>

#include "../stdlib/strto_model.h"
#include "guard.h"

extern "C" unsigned long long strtoumax_bounded(const char *text, char **end, int base,
                                                std::size_t limit);
extern "C" long long strtoimax_bounded(const char *text, char **end, int base, std::size_t limit);

// The library's time records are two longs, as the host's are on x86_64.
extern "C" char *parse_timespec(const char *text, struct timespec *ts);
extern "C" char *parse_timeval(const char *text, struct timeval *tv);

namespace {

using strto_model::u64;

const int bases[] = {0, 10, 16, 8, 2, 1, 36, 37, -1, 3, 7, 35, 2147483647, -2147483647 - 1};

void check_engine(const char *text, std::size_t length, int base, std::size_t limit)
{
    static guarded_region area(1 << 16);
    const std::size_t size = limit < length + 1 ? limit : length + 1;
    char *block = area.tail(size);
    if (!block)
        return;
    std::memcpy(block, text, size);
    std::size_t want_consumed;
    const u64 want = strto_model::model(reinterpret_cast<const unsigned char *>(block),
                                        size < limit ? size : limit, base, &want_consumed);
    char *end = nullptr, *end2 = nullptr;
    const u64 got = strtoumax_bounded(block, &end, base, limit);
    const u64 got2 = static_cast<u64>(strtoimax_bounded(block, &end2, base, limit));
    if (got != want || got2 != want)
        fuzz_failure("value differs from the model");
    if (end != block + want_consumed || end2 != end)
        fuzz_failure("end differs from the model");
}

// Seconds, then an optional '.' and a fraction of Digits digits: the
// fraction is read with a limit of Digits characters, scaled for the digits
// it lacks, and further digits are skipped.
template <unsigned Digits, typename Record>
void check_seconds(const char *text, char *(*parse)(const char *, Record *))
{
    std::size_t consumed;
    const auto *s = reinterpret_cast<const unsigned char *>(text);
    const long seconds = static_cast<long>(strto_model::model(s, SIZE_MAX, 10, &consumed));
    unsigned int part = 0;
    std::size_t at = consumed;
    if (s[at] == '.') {
        std::size_t taken;
        part = static_cast<unsigned int>(strto_model::model(s + at + 1, Digits, 10, &taken));
        for (std::size_t t = taken; t < Digits; ++t)
            part *= 10;
        at += 1 + taken;
        while (s[at] >= '0' && s[at] <= '9')
            ++at;
    }
    long got[2] = {-1, -1};
    static_assert(sizeof(Record) == sizeof got);
    const char *end = parse(text, reinterpret_cast<Record *>(got));
    if (got[0] != seconds || got[1] != static_cast<long>(part) || end != text + at)
        fuzz_failure("seconds parser differs from the model");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static guarded_region text_area(1 << 16);
    if (size < 2)
        return 0;
    const int base = data[0] < 0xE0 ? bases[data[0] % (sizeof bases / sizeof bases[0])]
                                    : static_cast<int>(data[0] & 0x1F) + 2;
    const std::size_t limit = data[1] == 0xFF ? SIZE_MAX : data[1];
    const char *text = text_area.string(data + 2, size - 2);
    if (!text)
        return 0;
    const std::size_t length = std::strlen(text);
    check_engine(text, length, base, limit);
    check_seconds<9>(text, parse_timespec);
    check_seconds<6>(text, parse_timeval);
    return 0;
}

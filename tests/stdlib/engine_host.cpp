// The engine built for the host, under AddressSanitizer and UBSan, checked
// against a plain step-by-step model on many generated inputs.  Each text is
// copied into a heap block that ends exactly at text + limit (or just after
// the terminator), so a read past the limit is caught by the sanitizer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "strto_model.h"

extern "C" unsigned long long strtoumax_bounded(const char *text, char **end, int base,
                                                size_t limit);
extern "C" long long strtoimax_bounded(const char *text, char **end, int base, size_t limit);

namespace {

using u64 = std::uint64_t;
using strto_model::model;

std::uint32_t rng_state = 12345;
std::uint32_t next()
{
    rng_state ^= rng_state << 13;
    rng_state ^= rng_state >> 17;
    rng_state ^= rng_state << 5;
    return rng_state;
}

const char alphabet[] = "0000111789aAfFgGzZxX+- \b\t\xa0\x80\xff\x07/:@[`{";
const int bases[] = {0, 0, 0, 10, 10, 16, 16, 8, 2, 1, 36, 37, 100, -1, -100, 2147483647,
                     -2147483647 - 1, 3, 7, 35};

int failures;

void run(const char *text, size_t length, int base, size_t limit)
{
    // The block holds exactly what the engine may read.
    size_t size = limit < length + 1 ? limit : length + 1;
    char *block = static_cast<char *>(std::malloc(size ? size : 1));
    std::memcpy(block, text, size);
    size_t want_consumed;
    u64 want = model(reinterpret_cast<const unsigned char *>(block), size < limit ? size : limit,
                     base, &want_consumed);
    char *end = nullptr;
    u64 got = strtoumax_bounded(block, &end, base, limit);
    char *end2 = nullptr;
    u64 got2 = static_cast<u64>(strtoimax_bounded(block, &end2, base, limit));
    if (got != want || got2 != want || end != block + want_consumed || end2 != end) {
        if (++failures <= 20)
            std::printf("FAIL base %d limit %zu text \"%.*s\": got %llu end %td, want %llu end %zu\n",
                        base, limit, static_cast<int>(length), text,
                        static_cast<unsigned long long>(got), end - block,
                        static_cast<unsigned long long>(want), want_consumed);
    }
    std::free(block);
}

} // namespace

int main()
{
    char text[48];
    int runs = 0;
    for (int round = 0; round < 300000; ++round) {
        size_t length = next() % 40;
        for (size_t i = 0; i < length; ++i)
            text[i] = alphabet[next() % (sizeof alphabet - 1)];
        text[length] = 0;
        // Long runs of digits exercise the change from 32- to 64-bit sums.
        if (next() % 4 == 0)
            for (size_t i = next() % 4; i < length; ++i)
                text[i] = "0123456789abcdefz"[next() % 17];
        int base = next() % 3 ? bases[next() % (sizeof bases / sizeof bases[0])]
                              : static_cast<int>(next() % 40);
        size_t limit = next() % 3 ? next() % (length + 2) : SIZE_MAX;
        run(text, length, base, limit);
        ++runs;
    }
    std::printf("%d passed, %d failed\n", runs - failures, failures);
    return failures != 0;
}

/* snprintf ints|strings|wide: formatting, each result into the next 128
 * bytes free of one large arena.
 *
 * ints     "%d %u %x %08X %5d %-6ld %i" of 32-bit values of every length;
 * strings  "%s %12s %-10s %.4s %c" of words of 1 to 15 letters;
 * wide     "%lld %llu %llx" of 64-bit values of every length, half of them
 *          small enough for 32 bits.
 *
 * The values are drawn before the region; after it the checksum folds every
 * result text, so all libraries must have printed the same. */
#include <stdio.h>

#include "bench.h"

enum { CALLS = 40000, POOL = 1024 };

/* A value of a random bit length, so that short and long numbers mix. */
static unsigned int random_bits32(void)
{
    unsigned int bits = 1 + next_random() % 32;
    unsigned int v = next_random();
    return bits == 32 ? v : v & ((1u << bits) - 1);
}

static unsigned long long random_bits64(void)
{
    unsigned int bits = 1 + next_random() % 64;
    unsigned long long v = (unsigned long long)next_random() << 32 | next_random();
    return bits == 64 ? v : v & ((1ull << bits) - 1);
}

static int ints[POOL];
static unsigned long long wides[POOL];
static char words[POOL][16];
static char arena[CALLS * 80 + 128];

int main(int argc, char **argv)
{
    if (argc != 2)
        usage("usage: snprintf ints|strings|wide\n");
    for (int i = 0; i < POOL; ++i) {
        ints[i] = (int)random_bits32();
        wides[i] = random_bits64();
        unsigned int n = random_between(1, 15);
        for (unsigned int k = 0; k < n; ++k)
            words[i][k] = (char)random_between('a', 'z');
        words[i][n] = 0;
    }

    char *out = arena;
    region_begin();
    if (is(argv[1], "ints")) {
        for (int i = 0; i < CALLS; ++i) {
            const int *v = &ints[(i * 7) % (POOL - 8)];
            out += 1 + snprintf(out, 128, "%d %u %x %08X %5d %-6ld %i", v[0], (unsigned)v[1],
                         (unsigned)v[2], (unsigned)v[3], v[4] >> 16, (long)v[5], -v[6]);
        }
    } else if (is(argv[1], "strings")) {
        for (int i = 0; i < CALLS; ++i) {
            int k = (i * 5) % (POOL - 8);
            out += 1 + snprintf(out, 128, "%s %12s %-10s %.4s %c", words[k], words[k + 1],
                         words[k + 2], words[k + 3], words[k + 4][0]);
        }
    } else if (is(argv[1], "wide")) {
        for (int i = 0; i < CALLS; ++i) {
            const unsigned long long *v = &wides[(i * 3) % (POOL - 4)];
            out += 1 + snprintf(out, 128, "%lld %llu %llx", (long long)v[0], v[1], v[2]);
        }
    } else {
        usage("snprintf: unknown variant\n");
    }
    region_end();
    report(fold_bytes(0, arena, (unsigned int)(out - arena)), CALLS);
    return 0;
}

/* sscanf ints|strings: reading fields back out of lines written before the
 * region.
 *
 * ints     "%d %u %x %i" of 32-bit values of every length (the %i field in
 *          decimal, 0x hexadecimal or octal);
 * strings  "%15s %15[a-z],%c" of words of 1 to 15 letters.
 *
 * Blanks in the format skip the input's blanks before every field, so all
 * libraries read the same fields; the checksum folds every value and
 * string. */
#include <stdio.h>

#include "bench.h"

enum { POOL = 1024, ROUNDS = 40 };

static char line[POOL][80];

static unsigned int fold_text(unsigned int sum, const char *s)
{
    unsigned int n = 0;
    while (s[n])
        ++n;
    return fold_bytes(sum, s, n);
}

static unsigned int random_bits32(void)
{
    unsigned int bits = 1 + next_random() % 31;
    return next_random() & ((1u << bits) - 1);
}

static char *put_word(char *p)
{
    unsigned int n = random_between(1, 15);
    while (n--)
        *p++ = (char)random_between('a', 'z');
    return p;
}

static void make_lines(int ints)
{
    for (int i = 0; i < POOL; ++i) {
        char *p = line[i];
        if (ints) {
            unsigned int v = random_bits32();
            if (next_random() & 1)
                *p++ = '-';
            p = put_number(p, v, 10);
            *p++ = ' ';
            p = put_number(p, random_bits32(), 10);
            p = put_text(p, "  ");
            p = put_number(p, random_bits32(), 16);
            *p++ = ' ';
            switch (next_random() % 3) {
            case 0: p = put_number(p, random_bits32(), 10); break;
            case 1: p = put_number(put_text(p, "0x"), random_bits32(), 16); break;
            default: p = put_number(put_text(p, "0"), random_bits32(), 8); break;
            }
        } else {
            p = put_word(p);
            *p++ = ' ';
            p = put_word(p);
            *p++ = ',';
            *p++ = (char)random_between('A', 'Z');
        }
        *p = 0;
    }
}

int main(int argc, char **argv)
{
    if (argc != 2 || !(is(argv[1], "ints") || is(argv[1], "strings")))
        usage("usage: sscanf ints|strings\n");
    int ints = is(argv[1], "ints");
    make_lines(ints);
    unsigned int sum = 0;
    region_begin();
    for (int r = 0; r < ROUNDS; ++r) {
        for (int i = 0; i < POOL; ++i) {
            if (ints) {
                int d = 0, k = 0;
                unsigned int u = 0, x = 0;
                int n = sscanf(line[i], "%d %u %x %i", &d, &u, &x, &k);
                sum = fold(fold(fold(fold(fold(sum, (unsigned int)n), (unsigned int)d), u), x),
                           (unsigned int)k);
            } else {
                char s[16], set[16], c = 0;
                int n = sscanf(line[i], "%15s %15[a-z],%c", s, set, &c);
                sum = fold(sum, (unsigned int)n);
                if (n == 3)
                    sum = fold(fold_text(fold_text(sum, s), set), (unsigned char)c);
            }
        }
    }
    region_end();
    report(sum, ROUNDS * POOL);
    return 0;
}

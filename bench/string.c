/* string FUNCTION SIZE [ROUNDS]: one memory or string function on regions
 * of SIZE bytes (16, 256 or 4096), each call made at the start offsets 0 to
 * 3 in turn, 4 MiB of work in each of ROUNDS rounds (default 1).  Strings are SIZE bytes long plus their
 * terminator; comparisons meet their one difference at the last byte and
 * strchr finds its byte there, so every call walks all SIZE bytes.
 * memmove moves overlapping regions, alternately up and down by 8 bytes. */
#include <string.h>

#include "bench.h"

#define MAX_SIZE 4096
static char a[MAX_SIZE + 64] __attribute__((aligned(64)));
static char b[MAX_SIZE + 64] __attribute__((aligned(64)));

static int sign(int v) { return (v > 0) - (v < 0); }

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4)
        usage("usage: string memcpy|memset|memmove|strlen|strchr|memcmp|strcmp SIZE [ROUNDS]\n");
    const char *f = argv[1];
    unsigned int size = to_number(argv[2]);
    if (size == 0 || size > MAX_SIZE)
        usage("string: SIZE must be 1 to 4096\n");
    unsigned int rounds = argc == 4 ? to_number(argv[3]) : 1;
    if (rounds == 0 || rounds > 1024)
        usage("string: ROUNDS must be 1 to 1024\n");
    unsigned int calls = rounds * ((1u << 20) / size); /* per offset */

    /* The same text in both, a terminator after SIZE bytes at every offset's
     * reach; the last byte differs for the comparisons. */
    for (unsigned int i = 0; i < sizeof a; ++i)
        a[i] = b[i] = (char)('a' + i % 23);

    unsigned int sum = 0, ops = 0;
    region_begin();
    for (unsigned int off = 0; off < 4; ++off) {
        char *x = a + off, *y = b + off;
        char saved_x = x[size], saved_y = y[size];
        char last = y[size - 1];
        if (is(f, "strchr"))
            y[size - 1] = 'Z'; /* found there and nowhere before */
        if (is(f, "strlen") || is(f, "strchr") || is(f, "strcmp")) {
            x[size] = 0;
            y[size] = 0;
        }
        if (is(f, "memcmp") || is(f, "strcmp"))
            y[size - 1] = (char)(last + 1);
        if (is(f, "memcpy")) {
            for (unsigned int i = 0; i < calls; ++i)
                sum = fold(sum, (unsigned int)((char *)memcpy(x, y, size) - a));
        } else if (is(f, "memset")) {
            for (unsigned int i = 0; i < calls; ++i)
                sum = fold(sum, (unsigned int)((char *)memset(x, (int)(i & 0x7f) + 1, size) - a));
            sum = fold(sum, (unsigned char)x[size - 1]);
        } else if (is(f, "memmove")) {
            for (unsigned int i = 0; i < calls; ++i) {
                char *r = (i & 1) ? (char *)memmove(x, x + 8, size) : (char *)memmove(x + 8, x, size);
                sum = fold(sum, (unsigned int)(r - a));
            }
        } else if (is(f, "strlen")) {
            for (unsigned int i = 0; i < calls; ++i) {
                launder(y);
                sum = fold(sum, (unsigned int)strlen(y));
            }
        } else if (is(f, "strchr")) {
            for (unsigned int i = 0; i < calls; ++i) {
                launder(y);
                sum = fold(sum, (unsigned int)(strchr(y, 'Z') - b));
            }
        } else if (is(f, "memcmp")) {
            for (unsigned int i = 0; i < calls; ++i) {
                launder(y);
                sum = fold(sum, (unsigned int)sign(memcmp(x, y, size)));
            }
        } else if (is(f, "strcmp")) {
            for (unsigned int i = 0; i < calls; ++i) {
                launder(y);
                sum = fold(sum, (unsigned int)sign(strcmp(x, y)));
            }
        } else {
            usage("string: unknown function\n");
        }
        ops += calls;
        x[size] = saved_x;
        y[size] = saved_y;
        y[size - 1] = last;
    }
    region_end();
    report(fold_bytes(sum, a, sizeof a), ops);
    return 0;
}

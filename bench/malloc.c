/* malloc lifo|random|realloc: three patterns of heap use.
 *
 * lifo     rounds of 64 blocks of 16 to 1039 bytes, freed newest first;
 * random   1,024 slots, filled before the region; each step frees a random
 *          slot and allocates 16 to 527 bytes there, or up to 16 KiB in one
 *          step of 16; the slots are freed after the region;
 * realloc  rounds of two buffers grown in turn by 16 to 79 bytes until both
 *          hold 4 KiB, with a small block allocated between them.
 *
 * Every block gets its first and last byte written and read back before it
 * is freed, and a growing buffer's are checked after each move: cheap
 * witnesses, folded into the checksum, that no library handed out
 * overlapping memory or lost data. */
#include <stdlib.h>

#include "bench.h"

static unsigned int sum, ops;

static char *take(unsigned int size)
{
    char *p = malloc(size);
    ++ops;
    if (!p)
        usage("malloc: out of memory\n");
    p[0] = (char)size;
    p[size - 1] = (char)(size >> 4);
    return p;
}

static void give(char *p, unsigned int size)
{
    sum = fold(sum, (unsigned char)p[0] ^ (unsigned int)(unsigned char)p[size - 1] << 8);
    free(p);
    ++ops;
}

static void lifo(void)
{
    char *block[64];
    unsigned int size[64];
    for (int round = 0; round < 2000; ++round) {
        for (int i = 0; i < 64; ++i)
            block[i] = take(size[i] = random_between(16, 1039));
        for (int i = 63; i >= 0; --i)
            give(block[i], size[i]);
    }
}

enum { SLOTS = 1024 };
static char *slot[SLOTS];
static unsigned int slot_size[SLOTS];

static unsigned int random_size(void)
{
    return (next_random() & 15) == 0 ? random_between(16, 16384) : random_between(16, 527);
}

static void random_steps(void)
{
    for (int i = 0; i < SLOTS; ++i)
        slot[i] = take(slot_size[i] = random_size());
    ops = 0;
    region_begin();
    for (int step = 0; step < 100000; ++step) {
        unsigned int i = next_random() % SLOTS;
        give(slot[i], slot_size[i]);
        slot[i] = take(slot_size[i] = random_size());
    }
    region_end();
    for (int i = 0; i < SLOTS; ++i)
        free(slot[i]);
}

/* Marks the first and the last byte a buffer has and checks them after the
 * move: a cheap witness that realloc kept the contents. */
static char *grow(char *p, unsigned int old, unsigned int size, unsigned char tag)
{
    if (p && ((unsigned char)p[0] != tag || (unsigned char)p[old - 1] != (unsigned char)old))
        usage("malloc: realloc lost data\n");
    char *q = realloc(p, size);
    ++ops;
    if (!q)
        usage("malloc: out of memory\n");
    q[0] = (char)tag;
    q[size - 1] = (char)size;
    sum = fold(sum, size);
    return q;
}

static void realloc_growth(void)
{
    for (int round = 0; round < 1000; ++round) {
        unsigned int la = random_between(16, 79), lb = random_between(16, 79);
        char *a = grow(0, 0, la, 1);
        char *small = take(16);
        char *b = grow(0, 0, lb, 2);
        while (la < 4096 || lb < 4096) {
            if (la < 4096) {
                unsigned int n = la + random_between(16, 79);
                a = grow(a, la, n, 1);
                la = n;
            }
            if (lb < 4096) {
                unsigned int n = lb + random_between(16, 79);
                b = grow(b, lb, n, 2);
                lb = n;
            }
        }
        give(a, la);
        give(small, 16);
        give(b, lb);
    }
}

int main(int argc, char **argv)
{
    if (argc != 2)
        usage("usage: malloc lifo|random|realloc\n");
    if (is(argv[1], "random")) {
        random_steps();
    } else {
        region_begin();
        if (is(argv[1], "lifo"))
            lifo();
        else if (is(argv[1], "realloc"))
            realloc_growth();
        else
            usage("malloc: unknown pattern\n");
        region_end();
    }
    report(sum, ops);
    return 0;
}

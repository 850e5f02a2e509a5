/* rand and srand: ISO C's generator.  Before any srand it runs as after
 * srand(1); a seed repeats its sequence; values cover 0 to RAND_MAX; and it
 * shares no state with the 48-bit functions. */
#include <stdlib.h>

#include "check.h"

#define DRAWS 4096

static int first[DRAWS];

int main(void)
{
    /* Unseeded, then seeded with 1: the same sequence. */
    for (int i = 0; i < DRAWS; i++)
        first[i] = rand();
    srand(1);
    int same = 0, high = 0, low = 0, outside = 0;
    for (int i = 0; i < DRAWS; i++) {
        int r = rand();
        same += r == first[i];
        outside += r < 0 || r > RAND_MAX;
        high += r > RAND_MAX / 4 * 3;
        low += r < RAND_MAX / 4;
    }
    CHECK_EQ(same, DRAWS);
    CHECK_EQ(outside, 0);
    /* Spread over the whole range: about a quarter in each end. */
    CHECK(high > DRAWS / 5 && low > DRAWS / 5);

    /* Another seed, another sequence; the seed's high bits count too. */
    srand(1u << 20);
    int differ = 0;
    for (int i = 0; i < 16; i++)
        differ += rand() != first[i];
    CHECK(differ >= 15);

    /* The 48-bit functions, seeded or drawn from in between, change
     * nothing of rand's sequence. */
    srand(12345);
    int a = rand(), b = rand(), c = rand();
    srand(12345);
    CHECK_EQ(rand(), a);
    srand48(12345);
    (void)lrand48();
    CHECK_EQ(rand(), b);
    unsigned short seed[3] = {1, 2, 3};
    seed48(seed);
    (void)mrand48();
    CHECK_EQ(rand(), c);
    /* ...nor does rand change theirs. */
    srand48(7);
    long x = lrand48();
    srand48(7);
    (void)rand();
    CHECK_EQ(lrand48(), x);
    return check_done();
}

/* The 48-bit generators: known sequences, the seeding functions, the state
 * words they leave, and the separation of caller and process state. */
#include <stdlib.h>

#include "check.h"

/* The library's process-wide state (internal names, from the full map). */
extern unsigned short rand48_state[3];
extern unsigned short seed48_previous[3];

static int state_is(const unsigned short *w, unsigned a, unsigned b, unsigned c)
{
    return w[0] == a && w[1] == b && w[2] == c;
}

/* Runs first: the process starts at X = 0. */
static void test_unseeded(void)
{
    CHECK(state_is(rand48_state, 0, 0, 0));
    CHECK_EQ(lrand48(), 0);
    CHECK(state_is(rand48_state, 0xB, 0, 0));
    CHECK_EQ(lrand48(), 2116118);
}

static void test_srand48(void)
{
    srand48(1);
    CHECK(state_is(rand48_state, 0x330E, 1, 0));
    CHECK_EQ(lrand48(), 89400484);
    srand48(1);
    CHECK_EQ(mrand48(), 178800969);
    srand48(0);
    mrand48();
    CHECK_EQ(mrand48(), -1074162815); /* bit 47 set: negative */
    srand48(-1);
    CHECK(state_is(rand48_state, 0x330E, 0xFFFF, 0xFFFF));
    srand48(0x12345678);
    CHECK(state_is(rand48_state, 0x330E, 0x5678, 0x1234));
}

/* Sequences from states whose high words make the 64-bit product carry. */
static void test_caller_state(void)
{
    static const struct {
        unsigned short seed[3];
        long j[3];           /* jrand48 values */
        unsigned short w[3]; /* state after the third step */
    } cases[] = {
        {{0x1234, 0xABCD, 0x8765}, {-1870773093, 1641902464, -1738086332}, {0x0801, 0xE844, 0x9866}},
        {{0xFFFF, 0xFFFF, 0xFFFF}, {-384749, 1159716813, 906991427}, {0x9488, 0x9743, 0x360F}},
    };
    srand48(77);
    unsigned short before[3] = {rand48_state[0], rand48_state[1], rand48_state[2]};
    for (unsigned i = 0; i < 2; i++) {
        unsigned short a[3] = {cases[i].seed[0], cases[i].seed[1], cases[i].seed[2]};
        unsigned short b[3] = {a[0], a[1], a[2]};
        for (int k = 0; k < 3; k++) {
            long j = jrand48(a);
            CHECK_EQ(j, cases[i].j[k]);
            /* nrand48 on an equal state: the same step, bits 47-17 */
            CHECK_EQ(nrand48(b), (long)((unsigned long)cases[i].j[k] >> 1));
        }
        CHECK(state_is(a, cases[i].w[0], cases[i].w[1], cases[i].w[2]));
        CHECK(state_is(b, cases[i].w[0], cases[i].w[1], cases[i].w[2]));
    }
    CHECK(state_is(rand48_state, before[0], before[1], before[2]));
}

static void test_seed48(void)
{
    unsigned short first[3] = {1, 2, 3}, second[3] = {4, 5, 6};
    srand48(9);
    unsigned short *old = seed48(first);
    CHECK(old == seed48_previous);
    CHECK(state_is(old, 0x330E, 9, 0));
    CHECK(state_is(rand48_state, 1, 2, 3));
    unsigned short *again = seed48(second);
    CHECK(again == old); /* one buffer, overwritten */
    CHECK(state_is(old, 1, 2, 3));
    CHECK(state_is(rand48_state, 4, 5, 6));

    /* The seeded state drives mrand48 like a caller's state drives jrand48. */
    unsigned short mine[3] = {4, 5, 6};
    CHECK_EQ(mrand48(), jrand48(mine));

    /* Handing the returned buffer back restores the state it held. */
    seed48(second);
    old = seed48(first);
    CHECK(state_is(old, 4, 5, 6));
    old = seed48(old);
    CHECK(state_is(rand48_state, 4, 5, 6));
    CHECK(state_is(old, 1, 2, 3));
}

int main(void)
{
    test_unseeded();
    test_srand48();
    test_caller_state();
    test_seed48();
    return check_done();
}

/* Randomized stress: 100,000 mixed malloc, calloc, realloc and free calls
 * with sizes drawn log-uniformly from 1 byte to 300 KiB.  Every block holds
 * a byte pattern of its own, checked before the block is freed or resized;
 * the heap checker runs at intervals and confirms that the blocks the test
 * holds are exactly the heap's blocks in use.  At the end everything is
 * freed and the heap must be empty: every mapping went back, small
 * remainders included. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "heap_check.h"

#define OPERATIONS 100000
#define SLOTS 64
#define CHECK_EVERY 2000

static struct slot {
    unsigned char *p;
    size_t size;
    unsigned char pattern;
} slots[SLOTS];

static uint32_t rng_state = 0x2545F491;

static uint32_t next_random(void)
{
    uint32_t x = rng_state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return rng_state = x;
}

/* log2 of the size is uniform from 0 to log2(300 KiB) = 18.17 (in steps of
 * 1/65536), with 2^f taken as 1 + f between powers of two. */
static size_t random_size(void)
{
    uint32_t l = next_random() % (18u * 65536 + 11264 + 1);
    uint32_t k = l >> 16, f = l & 0xFFFF;
    return ((size_t)1 << k) + (size_t)(((uint64_t)f << k) >> 16);
}

/* Whether n bytes at p all equal c. */
static int all_equal(const unsigned char *p, size_t n, unsigned char c)
{
    uint32_t word = c * 0x01010101u;
    while (n && ((uintptr_t)p & 3))
        if (n--, *p++ != c)
            return 0;
    const uint32_t *w = (const uint32_t *)p;
    for (; n >= 16; n -= 16, w += 4)
        if ((w[0] ^ word) | (w[1] ^ word) | (w[2] ^ word) | (w[3] ^ word))
            return 0;
    for (p = (const unsigned char *)w; n; n--)
        if (*p++ != c)
            return 0;
    return 1;
}

static unsigned char next_pattern = 1;

static int allocate(struct slot *s, size_t size, int zeroed)
{
    if (zeroed) {
        size_t nmemb = 1 + next_random() % 8;
        size = (size + nmemb - 1) / nmemb;
        s->p = calloc(nmemb, size);
        size *= nmemb;
        if (!CHECK(s->p != NULL) || !CHECK(all_equal(s->p, size, 0)))
            return 0;
    } else {
        s->p = malloc(size);
        if (!CHECK(s->p != NULL))
            return 0;
    }
    if (!CHECK(((uintptr_t)s->p & 15) == 0) || !CHECK(block_of(s->p)->size >= size + 16))
        return 0;
    s->size = size;
    s->pattern = next_pattern++ | 1;
    memset(s->p, s->pattern, size);
    return 1;
}

static int release(struct slot *s)
{
    if (!CHECK(all_equal(s->p, s->size, s->pattern)))
        return 0;
    free(s->p);
    s->p = NULL;
    return 1;
}

static int resize(struct slot *s, size_t size)
{
    unsigned char *r = realloc(s->p, size);
    if (!CHECK(r != NULL) || !CHECK(((uintptr_t)r & 15) == 0))
        return 0;
    size_t kept = size < s->size ? size : s->size;
    if (!CHECK(all_equal(r, kept, s->pattern)) || !CHECK(block_of(r)->size >= size + 16))
        return 0;
    if (size > kept)
        memset(r + kept, s->pattern, size - kept);
    s->p = r;
    s->size = size;
    return 1;
}

/* The heap's blocks in use are exactly the slots' blocks. */
static int heap_matches_slots(void)
{
    struct heap_census c;
    unsigned live = 0;
    if (!heap_check(&c))
        return 0;
    for (unsigned i = 0; i < SLOTS; i++) {
        if (!slots[i].p)
            continue;
        live++;
        struct block_header *b = block_of(slots[i].p);
        if (!CHECK(b->kind == BLOCK_IN_USE) || !CHECK(b->addr_next->addr_prev == b))
            return 0;
    }
    return CHECK_EQ(c.blocks - c.free_blocks, live);
}

int main(void)
{
    int ok = 1;
    for (unsigned op = 0; ok && op < OPERATIONS; op++) {
        uint32_t r = next_random();
        struct slot *s = &slots[r % SLOTS];
        unsigned choice = (r >> 16) % 8;
        if (!s->p)
            ok = allocate(s, random_size(), choice == 0);
        else if (choice < 4)
            ok = release(s);
        else
            ok = resize(s, random_size());
        if (ok && op % CHECK_EVERY == 0)
            ok = heap_matches_slots();
    }
    CHECK(ok);
    if (ok)
        ok = heap_matches_slots();

    for (unsigned i = 0; ok && i < SLOTS; i++)
        if (slots[i].p)
            ok = release(&slots[i]);
    struct heap_census c;
    if (ok && heap_check(&c)) {
        CHECK_EQ(c.blocks, 0);
        CHECK(heap_is_empty());
    }
    return check_done();
}

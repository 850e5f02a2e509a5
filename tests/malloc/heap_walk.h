/* The walk over both of the heap's lists that checks every invariant, with
 * no output and no system calls of its own: the i386 heap tests (through
 * heap_check.h) and the host-built heap fuzzer share it.  Valid C and C++. */
#ifndef TARN_TESTS_HEAP_WALK_H
#define TARN_TESTS_HEAP_WALK_H

#include <stdint.h>

#include "internal/heap_block.h"

struct heap_census {
    unsigned blocks, free_blocks;
    unsigned long long in_use_bytes, free_bytes;
};

static inline uintptr_t block_end(const struct block_header *b)
{
    return (uintptr_t)b + b->size;
}

/* Mixes an address so that two lists holding the same blocks give the same
 * sum, and lists holding different ones almost surely do not. */
static inline uint32_t block_mix(const struct block_header *b)
{
    uint32_t x = (uint32_t)(uintptr_t)b * 0x9E3779B1u;
    x ^= (uint32_t)((uint64_t)(uintptr_t)b >> 32);
    return x ^ (x >> 15);
}

#define HEAP_WALK_REQUIRE(cond) \
    do {                        \
        if (!(cond))            \
            return #cond;       \
    } while (0)

/* Walks the address list and the free list that run through head, checking
 * every invariant of the heap; fills *census when it is given.  Returns NULL
 * when all hold, else the text of the first broken one. */
static inline const char *heap_walk(const struct block_header *head, struct heap_census *census)
{
    struct heap_census c = {0, 0, 0, 0};
    uint32_t addr_mix = 0, free_mix = 0;
    const unsigned limit = 1u << 22; /* far more blocks than any test makes */
    unsigned on_free_list = 0;
    const struct block_header *b;

    HEAP_WALK_REQUIRE(head->kind == BLOCK_HEAD && head->size == 0);
    for (b = head->addr_next; b != head; b = b->addr_next) {
        const struct block_header *n = b->addr_next;
        HEAP_WALK_REQUIRE(++c.blocks < limit);
        HEAP_WALK_REQUIRE(b->kind == BLOCK_IN_USE || b->kind == BLOCK_FREE);
        HEAP_WALK_REQUIRE(((uintptr_t)b & (HEAP_ALIGN - 1)) == 0);
        HEAP_WALK_REQUIRE(b->size % HEAP_ALIGN == 0);
        HEAP_WALK_REQUIRE(b->size >= MIN_BLOCK);
        HEAP_WALK_REQUIRE(n->addr_prev == b);
        /* Ascending and disjoint: a block ends at or below the next one. */
        HEAP_WALK_REQUIRE(n == head || (unsigned long long)(uintptr_t)b + b->size <= (uintptr_t)n);
        if (b->kind == BLOCK_FREE) {
            c.free_blocks++;
            c.free_bytes += b->size;
            addr_mix += block_mix(b);
            /* No two free neighbours. */
            HEAP_WALK_REQUIRE(!(n->kind == BLOCK_FREE && block_end(b) == (uintptr_t)n));
            /* No free block stands alone: free() gives such a block back. */
            HEAP_WALK_REQUIRE((b->addr_prev != head && block_end(b->addr_prev) == (uintptr_t)b) ||
                              (n != head && block_end(b) == (uintptr_t)n));
        } else {
            c.in_use_bytes += b->size;
        }
    }
    HEAP_WALK_REQUIRE(head->addr_next->addr_prev == head);

    for (b = head->free_next; b != head; b = b->free_next) {
        /* More entries than free blocks: a stray block or a loop. */
        HEAP_WALK_REQUIRE(++on_free_list <= c.free_blocks);
        HEAP_WALK_REQUIRE(b->kind == BLOCK_FREE);
        HEAP_WALK_REQUIRE(b->free_next->free_prev == b);
        free_mix += block_mix(b);
    }
    HEAP_WALK_REQUIRE(head->free_next->free_prev == head);
    HEAP_WALK_REQUIRE(on_free_list == c.free_blocks);
    HEAP_WALK_REQUIRE(free_mix == addr_mix);
    if (census)
        *census = c;
    return 0;
}

#undef HEAP_WALK_REQUIRE

#endif

/* A checker that walks both of the heap's lists.  The record layout comes
 * from the library's own internal header; tests link against the full
 * symbol map to reach heap_head. */
#ifndef TARN_TESTS_HEAP_CHECK_H
#define TARN_TESTS_HEAP_CHECK_H

#include <stdint.h>
#include <sys/wait.h>
#include <tarn.h>
#include <unistd.h>

#include "check.h"
#include "child.h"
#include "internal/heap_block.h"

extern struct block_header heap_head;

static inline struct block_header *block_of(const void *ptr)
{
    return (struct block_header *)((uintptr_t)ptr - BLOCK_HEADER_SIZE);
}

static inline uintptr_t block_end(const struct block_header *b)
{
    return (uintptr_t)b + b->size;
}

static inline int heap_is_empty(void)
{
    return heap_head.addr_next == &heap_head && heap_head.addr_prev == &heap_head &&
           heap_head.free_next == &heap_head && heap_head.free_prev == &heap_head;
}

struct heap_census {
    unsigned blocks, free_blocks;
    unsigned long long in_use_bytes, free_bytes;
};

/* A block of at least HEAP_GRANULE whole pages that free() would give back;
 * none may remain after a free. */
static inline int holds_returnable_pages(const struct block_header *b)
{
    uintptr_t head, tail;
    return heap_returnable_pages((uintptr_t)b, b->size, page_size ? page_size : 4096, &head, &tail);
}

/* Mixes an address so that two lists holding the same blocks give the same
 * sum, and lists holding different ones almost surely do not. */
static inline uint32_t block_mix(const struct block_header *b)
{
    uint32_t x = (uint32_t)(uintptr_t)b * 0x9E3779B1u;
    return x ^ (x >> 15);
}

/* Walks the address list and the free list, checking every invariant of
 * the heap; fills *census when it is given.  Returns 1 when all hold, else
 * reports the first broken one and returns 0. */
static inline int heap_check(struct heap_census *census)
{
    struct heap_census c = {0, 0, 0, 0};
    uint32_t addr_mix = 0, free_mix = 0;
    const unsigned limit = 1u << 22; /* far more blocks than any test makes */

    if (!CHECK(heap_head.kind == BLOCK_HEAD && heap_head.size == 0))
        return 0;
    for (struct block_header *b = heap_head.addr_next; b != &heap_head; b = b->addr_next) {
        struct block_header *n = b->addr_next;
        if (!CHECK(++c.blocks < limit))
            return 0;
        if (!CHECK(b->kind == BLOCK_IN_USE || b->kind == BLOCK_FREE) ||
            !CHECK(((uintptr_t)b & 15) == 0) || !CHECK(b->size % 16 == 0) ||
            !CHECK(b->size >= MIN_BLOCK) || !CHECK(n->addr_prev == b))
            return 0;
        /* Ascending and disjoint: a block ends at or below the next one. */
        if (n != &heap_head &&
            !CHECK((unsigned long long)(uintptr_t)b + b->size <= (uintptr_t)n))
            return 0;
        if (b->kind == BLOCK_FREE) {
            c.free_blocks++;
            c.free_bytes += b->size;
            addr_mix += block_mix(b);
            if (!CHECK(!(n->kind == BLOCK_FREE && block_end(b) == (uintptr_t)n)))
                return 0; /* two free neighbours */
        } else {
            c.in_use_bytes += b->size;
        }
    }
    if (!CHECK(heap_head.addr_next->addr_prev == &heap_head))
        return 0;

    unsigned on_free_list = 0;
    for (struct block_header *b = heap_head.free_next; b != &heap_head; b = b->free_next) {
        /* More entries than free blocks: a stray block or a loop. */
        if (!CHECK(++on_free_list <= c.free_blocks))
            return 0;
        if (!CHECK(b->kind == BLOCK_FREE) || !CHECK(b->free_next->free_prev == b))
            return 0;
        free_mix += block_mix(b);
    }
    if (!CHECK(heap_head.free_next->free_prev == &heap_head) ||
        !CHECK_EQ(on_free_list, c.free_blocks) || !CHECK(free_mix == addr_mix))
        return 0;
    if (census)
        *census = c;
    return 1;
}

/* Whether the byte at p is mapped: the kernel copies it into a pipe, or
 * fails with EFAULT. */
static inline int readable(uintptr_t p)
{
    static int fds[2] = {-1, -1};
    char c;
    if (fds[0] < 0 && pipe(fds) != 0)
        return -1;
    if (write(fds[1], (const void *)p, 1) != 1)
        return 0;
    read(fds[0], &c, 1);
    return 1;
}

#endif

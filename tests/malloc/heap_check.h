/* The heap tests' checker: the walk of heap_walk.h over the image's own
 * heap_head, reached through the full symbol map. */
#ifndef TARN_TESTS_HEAP_CHECK_H
#define TARN_TESTS_HEAP_CHECK_H

#include <stdint.h>
#include <sys/wait.h>
#include <tarn.h>
#include <unistd.h>

#include "check.h"
#include "child.h"
#include "heap_walk.h"

extern struct block_header heap_head;

static inline struct block_header *block_of(const void *ptr)
{
    return (struct block_header *)((uintptr_t)ptr - BLOCK_HEADER_SIZE);
}

static inline int heap_is_empty(void)
{
    return heap_head.addr_next == &heap_head && heap_head.addr_prev == &heap_head &&
           heap_head.free_next == &heap_head && heap_head.free_prev == &heap_head;
}

/* Checks every invariant of the heap (heap_walk.h); fills *census when it
 * is given.  Returns 1 when all hold, else reports the first broken one and
 * returns 0. */
static inline int heap_check(struct heap_census *census)
{
    const char *broken = heap_walk(&heap_head, census);
    return check_report(!broken, broken ? broken : "", __FILE__, __LINE__);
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

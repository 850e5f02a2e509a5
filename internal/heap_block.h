/* The heap's block record and its constants.  The library's allocator is
 * built on them, and the heap tests include this header to walk the lists,
 * so a change of layout breaks their build instead of silently diverging.
 * Valid C and C++. */
#ifndef TARN_INTERNAL_HEAP_BLOCK_H
#define TARN_INTERNAL_HEAP_BLOCK_H

#include <stddef.h>
#include <stdint.h>

/* A block's kind; heap_head, which both lists run through, is BLOCK_HEAD. */
static const uint32_t BLOCK_IN_USE = 0, BLOCK_FREE = 1, BLOCK_HEAD = 2;

static const size_t BLOCK_HEADER_SIZE = 16;
/* The least block: a header plus room for the two free-list links. */
static const size_t MIN_BLOCK = 32;
/* An edge piece of 1 to FRAGMENT_LIMIT bytes beside pages that go back could
 * not stand as a block: such an edge keeps one page more. */
static const uintptr_t FRAGMENT_LIMIT = 31;
/* Memory is mapped in multiples of this, and given back only in runs of at
 * least this many bytes of whole pages. */
static const size_t HEAP_GRANULE = 0x10000;

/* The caller's memory is read and written through this type, so it may
 * alias anything. */
struct __attribute__((may_alias)) block_header {
    uint32_t kind;
    uint32_t size; /* the whole block, header included */
    struct block_header *addr_next;
    struct block_header *addr_prev;
    struct block_header *free_next; /* these two exist only while the block is free */
    struct block_header *free_prev;
};

/* The rule for giving pages back: of a free block at start, size bytes long,
 * the head bytes before its first and the tail bytes after its last page
 * boundary stay behind (an edge of 1 to FRAGMENT_LIMIT bytes takes a page
 * more with it); the rest is returned when it is at least HEAP_GRANULE.
 * Returns whether it is; page is the page size. */
static inline int heap_returnable_pages(uintptr_t start, size_t size, uintptr_t page,
                                        uintptr_t *head, uintptr_t *tail)
{
    uintptr_t h = -start & (page - 1);
    if (h - 1 < FRAGMENT_LIMIT)
        h += page;
    uintptr_t t = (start + size) & (page - 1);
    if (t - 1 < FRAGMENT_LIMIT)
        t += page;
    *head = h;
    *tail = t;
    return size >= h + t + HEAP_GRANULE;
}

#endif

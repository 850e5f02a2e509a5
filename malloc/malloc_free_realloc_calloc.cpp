// The heap: malloc, free, realloc, calloc.
//
// Memory comes from anonymous private mappings in multiples of HEAP_GRANULE.
// Every block of every mapping sits on one circular, address-ordered list;
// the free blocks also sit on a second circular list whose links live in the
// caller's area, so a block in use costs only its header (16 bytes on i386).  Both lists
// run through heap_head, which is set up in the image's data: the heap needs
// no initialisation call.
//
// malloc takes the first free block that fits, walking from the most recently
// freed one, and hands out its lower end.  free merges with both neighbours at
// once and gives whole pages back to the kernel as soon as a free block holds
// HEAP_GRANULE of them, keeping every piece left behind either empty or big
// enough to be a block.  A free block that no other block adjoins is all that
// is left of the memory it came from, and its edges are page boundaries (the
// start or end of a mapping, or of pages given back): it goes back whole,
// whatever its size, so a heap whose blocks are all freed is empty again.
#include <errno.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <tarn.h>

#include "internal/heap_block.h"

namespace {

// The largest request whose need and mapping length both fit in a size_t:
// need_for() stays at or below the last granule boundary, so rounding it up
// to the granule does not wrap.  Larger ones fail with ENOMEM rather than
// wrap into a small block.
constexpr size_t MAX_REQUEST = (SIZE_MAX - HEAP_GRANULE + 1) - BLOCK_HEADER_SIZE;

// The block a request of size bytes (1 to MAX_REQUEST) takes: the header and
// the request, rounded up to the alignment.  It is never below MIN_BLOCK.
inline size_t need_for(size_t size)
{
    return HEAP_ROUND_UP(size + BLOCK_HEADER_SIZE);
}

#ifdef __i386__
static_assert(MAX_REQUEST == 0xFFFEFFF0, "i386: need and mapping length fit in 32 bits");
#endif

inline block_header *at(uintptr_t address)
{
    return reinterpret_cast<block_header *>(address);
}

inline uintptr_t addr(const block_header *b)
{
    return reinterpret_cast<uintptr_t>(b);
}

inline block_header *header_of(void *ptr)
{
    return at(reinterpret_cast<uintptr_t>(ptr) - BLOCK_HEADER_SIZE);
}

inline void *user_of(block_header *b)
{
    return reinterpret_cast<char *>(b) + BLOCK_HEADER_SIZE;
}

} // namespace

static block_header heap_head = {BLOCK_HEAD, 0, &heap_head, &heap_head, &heap_head, &heap_head};

namespace {

// Puts n on the free list between prev and next.
inline void free_list_link(block_header *n, block_header *prev, block_header *next)
{
    n->free_next = next;
    n->free_prev = prev;
    next->free_prev = n;
    prev->free_next = n;
}

inline void free_list_unlink(block_header *b)
{
    block_header *next = b->free_next, *prev = b->free_prev;
    prev->free_next = next;
    next->free_prev = prev;
}

inline void addr_list_unlink(block_header *b)
{
    block_header *next = b->addr_next, *prev = b->addr_prev;
    prev->addr_next = next;
    next->addr_prev = prev;
}

// Puts n into the address list right after b.
inline void addr_list_insert_after(block_header *b, block_header *n)
{
    block_header *next = b->addr_next;
    n->addr_prev = b;
    n->addr_next = next;
    next->addr_prev = n;
    b->addr_next = n;
}

// Hands out the lower end of the free block b (b->size >= need).  A remainder
// of MIN_BLOCK or more becomes a free block that takes b's place on the free
// list; a smaller one stays with the caller's block.
inline void *carve_block(block_header *b, size_t need)
{
    size_t rest = b->size - need;
    if (rest < MIN_BLOCK) {
        free_list_unlink(b);
    } else {
        block_header *r = at(addr(b) + need);
        block_header *next = b->free_next, *prev = b->free_prev;
        r->kind = BLOCK_FREE;
        r->size = rest;
        addr_list_insert_after(b, r);
        free_list_link(r, prev, next);
        b->size = need;
    }
    b->kind = BLOCK_IN_USE;
    return user_of(b);
}

// Makes b free, merged with the free blocks that touch it in memory, and
// returns the block that now contains it.  A block that merges into its lower
// neighbour keeps that neighbour's place on the free list; otherwise it goes
// to the front.
inline block_header *release_block(block_header *b)
{
    block_header *p = b->addr_prev, *n = b->addr_next;
    if (p->kind == BLOCK_FREE && addr(p) + p->size == addr(b)) {
        p->size += b->size;
        p->addr_next = n;
        n->addr_prev = p;
        b = p;
    } else {
        block_header *first = heap_head.free_next;
        b->kind = BLOCK_FREE;
        free_list_link(b, &heap_head, first);
    }
    if (n->kind == BLOCK_FREE && addr(b) + b->size == addr(n)) {
        b->size += n->size;
        free_list_unlink(n);
        addr_list_unlink(n);
    }
    return b;
}

// No free block fits: map enough new memory, add it to the heap and carve
// the request from it.
__attribute__((noinline)) void *grow_heap(size_t need)
{
    size_t length = (need + HEAP_GRANULE - 1) & ~(HEAP_GRANULE - 1);
    void *m = sys_mmap2(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, 0, 0);
    if (m == MAP_FAILED)
        return nullptr;
    block_header *b = static_cast<block_header *>(m);
    b->kind = BLOCK_FREE;
    b->size = length;
    // Mappings tend to come at falling addresses: search from the top.
    block_header *p = heap_head.addr_prev;
    while (p != &heap_head && addr(p) > addr(b))
        p = p->addr_prev;
    addr_list_insert_after(p, b);
    return carve_block(release_block(b), need);
}

} // namespace

extern "C" void *malloc(size_t size)
{
    if (size - 1 >= MAX_REQUEST) {
        if (size != 0)
            errno = ENOMEM;
        return nullptr;
    }
    size_t need = need_for(size);
    // heap_head ends the walk by fitting for a moment; nothing else reads it
    // in between.
    heap_head.size = need;
    block_header *b = heap_head.free_next;
    while (b->size < need)
        b = b->free_next;
    heap_head.size = 0;
    if (b == &heap_head)
        return grow_heap(need);
    return carve_block(b, need);
}

// Gives the whole pages of the free block b back to the kernel when there
// are at least HEAP_GRANULE of them.  The pieces before the first and after
// the last page boundary stay behind as free blocks; one that would be 1 to
// FRAGMENT_LIMIT bytes long takes a page more with it.
__attribute__((noinline)) static void return_pages(block_header *b)
{
    // page_size is 0 only when the kernel gave none; 4096 is every i386 page.
    uintptr_t page = page_size ? page_size : 4096;
    uintptr_t start = addr(b);
    size_t size = b->size;
    uintptr_t head, tail;
    if (!heap_returnable_pages(start, size, page, &head, &tail))
        return;
    size_t middle = size - head - tail;
    if (tail) {
        block_header *t = at(start + head + middle);
        block_header *prev = b->free_prev;
        t->kind = BLOCK_FREE;
        t->size = tail;
        addr_list_insert_after(b, t);
        free_list_link(t, prev, b);
    }
    if (head) {
        b->size = head;
    } else {
        free_list_unlink(b);
        addr_list_unlink(b);
    }
    munmap(reinterpret_cast<void *>(start + head), middle);
}

// The free block b stands alone: nothing of the heap lies right before or
// after it.
__attribute__((noinline)) static void return_block(block_header *b)
{
    free_list_unlink(b);
    addr_list_unlink(b);
    munmap(b, b->size);
}

// Whether no other block adjoins the free block b.  heap_head, of size 0,
// ends no block; a mapping might end right where it lies, so it is no upper
// neighbour either.
static inline bool stands_alone(const block_header *b)
{
    const block_header *p = b->addr_prev, *n = b->addr_next;
    return addr(p) + p->size != addr(b) && (addr(b) + b->size != addr(n) || n == &heap_head);
}

extern "C" void free(void *ptr)
{
    if (!ptr)
        return;
    block_header *b = release_block(header_of(ptr));
    // A block standing alone has page boundaries for edges: return_pages
    // gives all of one this large back.  Below HEAP_GRANULE no edges can
    // leave that many whole pages.
    if (b->size >= HEAP_GRANULE)
        return_pages(b);
    else if (stands_alone(b))
        return_block(b);
}

extern "C" void *realloc(void *ptr, size_t size)
{
    if (!ptr)
        return malloc(size);
    if (size - 1 >= MAX_REQUEST) {
        if (size == 0)
            free(ptr);
        else
            errno = ENOMEM;
        return nullptr;
    }
    size_t need = need_for(size);
    size_t old = header_of(ptr)->size;
    // Growth always moves; shrinking moves only below a quarter of the block.
    if (need <= old && need >= old / 4)
        return ptr;
    void *moved = malloc(need);
    if (!moved)
        return nullptr;
    memcpy(moved, ptr, old - BLOCK_HEADER_SIZE < need ? old - BLOCK_HEADER_SIZE : need);
    free(ptr);
    return moved;
}

extern "C" void *calloc(size_t nmemb, size_t size)
{
    size_t total;
    if (__builtin_mul_overflow(nmemb, size, &total)) {
        errno = ENOMEM;
        return nullptr;
    }
    void *p = malloc(total);
    if (p)
        memset(p, 0, total);
    return p;
}

/* The heap's exact layout: where blocks land, when they split, when memory
 * is mapped and when it goes back to the kernel.  Each case runs in a child
 * of its own, on an empty heap. */
#include <errno.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "heap_check.h"

static uintptr_t page(void)
{
    return page_size ? page_size : 4096;
}

/* Two malloc(1) blocks at the start of a fresh 64 KiB mapping, freed in
 * either order: the heap ends empty with the mapping unmapped. */
static void first_blocks(int free_second_first)
{
    char *p = malloc(1), *q = malloc(1);
    struct block_header *b = block_of(p), *rest = block_of(q + 32);
    uintptr_t map = (uintptr_t)b;

    CHECK(p != NULL && map % page() == 0);
    CHECK(heap_head.addr_next == b && b->kind == BLOCK_IN_USE && b->size == 32);
    CHECK(q == p + 32 && block_of(q)->kind == BLOCK_IN_USE && block_of(q)->size == 32);
    CHECK(b->addr_next == block_of(q) && block_of(q)->addr_next == rest);
    CHECK(rest->kind == BLOCK_FREE && rest->size == 65536 - 64 && rest->addr_next == &heap_head);
    CHECK(heap_head.free_next == rest && rest->free_next == &heap_head);
    heap_check(NULL);

    free(free_second_first ? q : p);
    if (free_second_first) /* merged with the rest of the mapping, which stays */
        CHECK(block_of(q)->kind == BLOCK_FREE && block_of(q)->size == 65536 - 32 &&
              block_of(q)->addr_next == &heap_head);
    else /* no free neighbour: a block of its own at the front of the free list */
        CHECK(b->kind == BLOCK_FREE && b->size == 32 && heap_head.free_next == b &&
              b->free_next == rest);
    CHECK(readable(map));
    heap_check(NULL);

    free(free_second_first ? p : q);
    CHECK(heap_is_empty());
    CHECK(!readable(map) && !readable(map + 65535));
}

static void first_blocks_in_order(void)
{
    first_blocks(0);
}

static void first_blocks_reversed(void)
{
    first_blocks(1);
}

/* A request of 65,520 takes a whole mapping as one block; one byte more
 * needs a second granule. */
static void granule_sizes(void)
{
    static const struct {
        size_t request, block, mapping;
    } cases[] = {
        {65520, 65536, 65536},
        {65521, 65552, 131072},
        {131040, 131072, 131072},
        {200000, 200016, 262144},
    };
    for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        char *p = malloc(cases[i].request);
        struct block_header *b = block_of(p);
        uintptr_t map = (uintptr_t)b;
        if (!CHECK(p != NULL))
            continue;
        CHECK_EQ(b->size, cases[i].block);
        CHECK(heap_head.addr_next == b);
        if (cases[i].block == cases[i].mapping) {
            CHECK(b->addr_next == &heap_head && heap_head.free_next == &heap_head);
        } else {
            struct block_header *rest = b->addr_next;
            CHECK((uintptr_t)rest == map + cases[i].block && rest->kind == BLOCK_FREE);
            CHECK_EQ(rest->size, cases[i].mapping - cases[i].block);
            CHECK(rest->addr_next == &heap_head && heap_head.free_next == rest);
        }
        CHECK(readable(map + cases[i].mapping - 1));
        heap_check(NULL);
        free(p);
        CHECK(heap_is_empty());
        CHECK(!readable(map) && !readable(map + cases[i].mapping - 1));
    }
}

/* A free block is split only when at least 32 bytes would remain: a 48-byte
 * hole is handed out whole for a need of 32, a 64-byte one is split. */
static void split_threshold(void)
{
    static const struct {
        size_t hole_request, hole, handed_out;
    } cases[] = {
        {17, 48, 48},
        {32, 48, 48},
        {33, 64, 32},
        {100, 128, 32},
    };
    for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        char *before = malloc(1), *hole = malloc(cases[i].hole_request), *after = malloc(1);
        struct block_header *h = block_of(hole);
        CHECK_EQ(h->size, cases[i].hole);
        free(hole);
        CHECK(heap_head.free_next == h && h->kind == BLOCK_FREE);
        char *again = malloc(1);
        CHECK(again == hole);
        CHECK_EQ(h->size, cases[i].handed_out);
        CHECK(h->kind == BLOCK_IN_USE);
        if (cases[i].handed_out == cases[i].hole) {
            CHECK(h->addr_next == block_of(after));
        } else {
            struct block_header *r = h->addr_next;
            CHECK((uintptr_t)r == (uintptr_t)h + cases[i].handed_out && r->kind == BLOCK_FREE);
            CHECK_EQ(r->size, cases[i].hole - cases[i].handed_out);
            CHECK(r->addr_next == block_of(after) && heap_head.free_next == r);
        }
        heap_check(NULL);
        free(before);
        free(again);
        free(after);
        CHECK(heap_is_empty());
    }
}

/* First fit from the front of the free list (the most recently freed block
 * first), not best fit; a split-off remainder takes the split block's place
 * on the free list. */
static void first_fit(void)
{
    char *a = malloc(1), *h1 = malloc(100), *b = malloc(1), *h2 = malloc(17), *c = malloc(1);
    struct block_header *rest = block_of(c)->addr_next;
    free(h1);
    free(h2);
    CHECK(heap_head.free_next == block_of(h2) && block_of(h2)->free_next == block_of(h1));
    char *p = malloc(80); /* need 96: h2's 48 bytes are too few */
    struct block_header *r = (struct block_header *)((uintptr_t)block_of(h1) + 96);
    CHECK(p == h1 && block_of(p)->size == 96);
    CHECK(r->kind == BLOCK_FREE && r->size == 32 && block_of(p)->addr_next == r);
    CHECK(heap_head.free_next == block_of(h2) && block_of(h2)->free_next == r && r->free_next == rest);
    char *q = malloc(1); /* the front block fits: it is taken, whole */
    CHECK(q == h2 && block_of(q)->size == 48);
    CHECK(heap_head.free_next == r);
    heap_check(NULL);
    free(p);
    free(q);
    free(a);
    free(b);
    free(c);
    CHECK(heap_is_empty());
}

/* Mappings join the address list in address order, wherever the kernel
 * puts them. */
static void mappings_in_order(void)
{
    static const size_t sizes[4] = {65520, 100000, 150000, 200000};
    char *p[4];
    for (int i = 0; i < 4; i++)
        p[i] = malloc(sizes[i]);
    struct heap_census c;
    if (heap_check(&c))
        CHECK_EQ(c.blocks - c.free_blocks, 4);
    for (int i = 0; i < 4; i++)
        free(p[i ^ 2]);
    CHECK(heap_is_empty());
}

static void fill(char *p, size_t n, unsigned seed)
{
    for (size_t i = 0; i < n; i++)
        p[i] = (char)(seed + i * 7);
}

static int holds(const char *p, size_t n, unsigned seed)
{
    for (size_t i = 0; i < n; i++)
        if (p[i] != (char)(seed + i * 7))
            return 0;
    return 1;
}

/* realloc keeps the block when the new need fits and is at least a quarter
 * of it, and otherwise moves, copying min(old - 16, need) bytes. */
static void realloc_thresholds(void)
{
    static const struct {
        size_t first, block, resize;
        int keeps;
        size_t copied, new_block;
    } cases[] = {
        {100, 128, 112, 1, 0, 0},
        {100, 128, 10, 1, 0, 0},
        {100, 128, 1, 1, 0, 0},
        {100, 128, 113, 0, 112, 160},    /* growth always moves */
        {1008, 1024, 240, 1, 0, 0},      /* need 256: a quarter exactly */
        {1008, 1024, 224, 0, 240, 256},  /* need 240: below a quarter */
        {1008, 1024, 1008, 1, 0, 0},
        {1008, 1024, 1009, 0, 1008, 1056},
    };
    for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        char *p = malloc(cases[i].first);
        /* A free neighbour right after p: growth still does not use it. */
        CHECK(block_of(p)->addr_next->kind == BLOCK_FREE);
        CHECK_EQ(block_of(p)->size, cases[i].block);
        fill(p, cases[i].block - 16, i);
        char *r = realloc(p, cases[i].resize);
        if (cases[i].keeps) {
            CHECK(r == p && block_of(p)->size == cases[i].block && block_of(p)->kind == BLOCK_IN_USE);
            CHECK(holds(p, cases[i].block - 16, i));
        } else if (CHECK(r != NULL && r != p)) {
            CHECK_EQ(block_of(r)->size, cases[i].new_block);
            CHECK(holds(r, cases[i].copied, i));
            /* Nothing past the copied span came along. */
            CHECK(cases[i].copied == cases[i].block - 16 || r[cases[i].copied] != (char)(i + cases[i].copied * 7));
        }
        heap_check(NULL);
        free(r);
        CHECK(heap_is_empty());
    }
}

static void null_and_zero(void)
{
    errno = 1234;
    CHECK(malloc(0) == NULL);
    CHECK(calloc(0, 8) == NULL && calloc(8, 0) == NULL);
    free(NULL);
    CHECK_EQ(errno, 1234);
    CHECK(heap_is_empty());

    char *p = realloc(NULL, 100);
    CHECK(p != NULL && heap_head.addr_next == block_of(p) && block_of(p)->size == 128);
    errno = 1234;
    CHECK(realloc(p, 0) == NULL);
    CHECK(heap_is_empty());
    CHECK_EQ(errno, 1234);
}

/* Requests too large to be represented fail with ENOMEM, without a mapping
 * and without a small block in their place, even while free blocks exist. */
static void oversized(void)
{
    static const size_t sizes[] = {
        0xFFFFFFFF, 0xFFFFFFF0, 0xFFFFFFE1, /* need wraps */
        0xFFFFFFE0, 0xFFFF0000, 0xFFFEFFF1, /* mapping length wraps */
        0xFFFEFFF0, 0xF0000000,             /* the kernel has no room */
    };
    static const struct {
        size_t nmemb, size;
    } products[] = {
        {0x10000, 0x10000}, /* 2^32: wraps to 0 */
        {3, 0x55555556},    /* wraps to 2 */
        {0xFFFFFFFF, 2},
        {2, 0x80000001},
    };
    char *guard = malloc(1);
    fill(guard, 16, 9);
    struct heap_census before, after;
    heap_check(&before);
    for (unsigned i = 0; i < sizeof sizes / sizeof sizes[0]; i++) {
        errno = 0;
        CHECK(malloc(sizes[i]) == NULL);
        CHECK_EQ(errno, ENOMEM);
        errno = 0;
        CHECK(realloc(guard, sizes[i]) == NULL);
        CHECK_EQ(errno, ENOMEM);
    }
    for (unsigned i = 0; i < sizeof products / sizeof products[0]; i++) {
        errno = 0;
        CHECK(calloc(products[i].nmemb, products[i].size) == NULL);
        CHECK_EQ(errno, ENOMEM);
    }
    heap_check(&after);
    CHECK(after.blocks == before.blocks && after.free_bytes == before.free_bytes);
    CHECK(holds(guard, 16, 9) && block_of(guard)->kind == BLOCK_IN_USE);
}

/* calloc zeroes every byte, also when it reuses a dirty block. */
static void calloc_zeroes(void)
{
    char *guard = malloc(1);
    char *p = malloc(1000);
    memset(p, 0xA5, 1000);
    free(p);
    unsigned *z = calloc(250, 4);
    CHECK((char *)z == p);
    int zero = 1;
    for (int i = 0; i < 250; i++)
        zero &= z[i] == 0;
    CHECK(zero);
    free(z);
    free(guard);
    CHECK(heap_is_empty());
}

/* Whole pages go back once a free block holds 64 KiB of them; an edge piece
 * of 16 bytes is not left behind but takes a page more with it. */
static void tail_piece(void)
{
    char *x = malloc(73728), *g = malloc(1);
    uintptr_t m = (uintptr_t)block_of(x);
    CHECK_EQ(block_of(x)->size, 73744); /* ends 16 bytes into a page */
    free(x);
    struct block_header *t = (struct block_header *)(m + 69632);
    CHECK(heap_head.addr_next == t && t->kind == BLOCK_FREE && t->size == 4112);
    CHECK(t->addr_next == block_of(g) && heap_head.free_next == t);
    CHECK(t->free_next == block_of(g)->addr_next);
    CHECK(!readable(m) && !readable(m + 69631) && readable(m + 69632));
    heap_check(NULL);

    /* The merged remainder holds fewer than 64 KiB of pages, but no other
     * block adjoins it: it is all that is left of the mapping, and goes. */
    free(g);
    CHECK(heap_is_empty());
    CHECK(!readable(m + 69632) && !readable(m + 131071));
}

static void head_piece(void)
{
    char *a = malloc(65521);
    uintptr_t m = (uintptr_t)block_of(a);
    char *g = malloc(65000);
    CHECK((uintptr_t)block_of(g) == m + 65552);
    /* 65,552 bytes from a page boundary: its 16-byte tail takes a page, and
     * then fewer than 64 KiB of pages are left. */
    free(a);
    CHECK(heap_head.addr_next == block_of(a) && block_of(a)->size == 65552);
    CHECK(readable(m));

    char *h = malloc(4049); /* 4080 bytes: the rest starts 16 bytes short of a page */
    CHECK(h == a && block_of(h)->size == 4080);
    free(g);
    struct block_header *f = (struct block_header *)(m + 4080);
    CHECK(block_of(h)->addr_next == f && f->kind == BLOCK_FREE && f->size == 4112);
    CHECK(f->addr_next == &heap_head && heap_head.free_next == f && f->free_next == &heap_head);
    CHECK(readable(m + 8191) && !readable(m + 8192) && !readable(m + 131071));
    heap_check(NULL);
    /* Two pages, standing alone: they go back too. */
    free(h);
    CHECK(heap_is_empty());
    CHECK(!readable(m) && !readable(m + 8191));
}

/* A free block that another block adjoins stays, however small; once
 * nothing adjoins it, it goes back whatever its size: a granule's last
 * blocks, and the few pages left of a mapping whose other pages went back. */
static void standing_alone(void)
{
    char *a = malloc(131056), *b = malloc(1), *c = malloc(131056);
    uintptr_t ma = (uintptr_t)block_of(a), mc = (uintptr_t)block_of(c);
    /* a and c fill mappings of 128 KiB, b has a granule of its own. */
    CHECK_EQ(block_of(a)->size, 131072);
    free(a);
    free(c);
    CHECK(!readable(ma) && !readable(mc));
    /* b and the rest of its granule stay: they adjoin each other. */
    CHECK(readable((uintptr_t)b) && heap_check(NULL));
    free(b);
    CHECK(heap_is_empty());
    CHECK(!readable((uintptr_t)b));

    /* y shares x's mapping: freeing x returns 96 KiB of pages and leaves
     * the last 1,712 bytes of x, y and the rest of the mapping, 32 KiB in
     * all once y is freed too. */
    char *x = malloc(100000), *y = malloc(5000), *z = malloc(100000);
    uintptr_t mx = (uintptr_t)block_of(x);
    CHECK((uintptr_t)block_of(y) == mx + 100016);
    free(x);
    CHECK(!readable(mx) && readable(mx + 98304));
    free(z);
    heap_check(NULL);
    free(y);
    CHECK(heap_is_empty());
    CHECK(!readable(mx + 98304) && !readable(mx + 131071));
}

/* On 32 bits the address space runs out: pairs of a 56 MiB block and a
 * 16-byte one until malloc fails, all freed, must leave room for the 1 GiB
 * block that fitted at the start. */
static void address_space_comes_back(void)
{
    static void *blocks[256];
    void *gib = malloc(1u << 30);
    CHECK(gib != NULL);
    free(gib);
    unsigned n = 0;
    while (n < 256 && (blocks[n] = malloc(56u << 20)) != NULL && (n++, 1) &&
           (blocks[n] = malloc(16)) != NULL)
        n++;
    CHECK(n > 2 && n < 256);
    for (unsigned i = 0; i < n; i++)
        free(blocks[i]);
    CHECK(heap_is_empty());
    gib = malloc(1u << 30);
    CHECK(gib != NULL);
    free(gib);
    CHECK(heap_is_empty());
}

/* A free block 16 bytes short of a page at both ends: both edge pieces take
 * a page, and the tail piece goes on the free list just before the head. */
static void both_pieces(void)
{
    char *a = malloc(65521);
    uintptr_t m = (uintptr_t)block_of(a);
    char *g = malloc(16368), *guard = malloc(1);
    CHECK((uintptr_t)block_of(g) == m + 65552 && (uintptr_t)block_of(guard) == m + 81936);
    free(a);
    char *h = malloc(4049);
    CHECK(h == a);
    struct block_header *f = block_of(h)->addr_next, *rest = block_of(guard)->addr_next;
    free(g);
    struct block_header *t = (struct block_header *)(m + 77824);
    CHECK((uintptr_t)f == m + 4080 && f->kind == BLOCK_FREE && f->size == 4112);
    CHECK(f->addr_next == t && t->kind == BLOCK_FREE && t->size == 4112);
    CHECK(t->addr_next == block_of(guard));
    CHECK(heap_head.free_next == t && t->free_next == f && f->free_next == rest);
    CHECK(readable(m + 8191) && !readable(m + 8192) && !readable(m + 77823) && readable(m + 77824));
    heap_check(NULL);
}

/* Without a page size from the kernel, free() works in 4096-byte pages. */
static void without_page_size(void)
{
    page_size = 0;
    first_blocks(0);
    tail_piece();
}

int main(void)
{
    static const struct {
        const char *name;
        void (*fn)(void);
    } cases[] = {
        {"first blocks, freed in order", first_blocks_in_order},
        {"first blocks, freed in reverse", first_blocks_reversed},
        {"granule sizes", granule_sizes},
        {"split threshold", split_threshold},
        {"first fit", first_fit},
        {"mappings in order", mappings_in_order},
        {"realloc thresholds", realloc_thresholds},
        {"null and zero", null_and_zero},
        {"oversized requests", oversized},
        {"calloc zeroes", calloc_zeroes},
        {"tail piece", tail_piece},
        {"head piece", head_piece},
        {"both pieces", both_pieces},
        {"standing alone", standing_alone},
        {"address space comes back", address_space_comes_back},
        {"without page size", without_page_size},
    };
    CHECK(heap_is_empty());
    for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++)
        check_in_child(cases[i].name, cases[i].fn);
    return check_done();
}

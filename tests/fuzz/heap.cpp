// Fuzzer for the heap, built for the host over a fake mapping layer.
//
// The input is a page size and then a sequence of malloc, free, realloc and
// calloc calls on numbered slots.  A model records which bytes each live
// block holds: every block must be aligned, lie in memory the heap mapped,
// overlap no other, keep its contents across realloc and until free, and
// come zeroed from calloc.  After every call the invariant walk of the i386
// heap tests runs over the heap's lists.
//
// The fake layer hands out pages of one reserved arena at falling addresses,
// as the kernel tends to.  Every munmap must cover pages the heap mapped and
// still owns; returned pages become inaccessible, so a later touch faults.
// The blocks must always tile exactly the pages the heap holds; once the
// input is done everything is freed, and none may be left in use (free
// blocks too small to give back may stay).  Each input starts from the empty
// heap.
#include <errno.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstring>

#include "guard.h"
#include "tests/malloc/heap_walk.h"

extern "C" {
void *tarn_malloc(size_t size);
void tarn_free(void *ptr);
void *tarn_realloc(void *ptr, size_t size);
void *tarn_calloc(size_t nmemb, size_t size);
const block_header *fuzz_heap_head();
void fuzz_heap_reset();

unsigned long fake_page_size;
void *fake_sys_mmap2(void *address, size_t length, int protection, int flags, int fd,
                     unsigned long page_offset);
int fake_munmap(void *address, size_t length);
}

namespace {

constexpr size_t ARENA = size_t(32) << 20;
constexpr size_t UNIT = 4096; // the host's page, the arena's bookkeeping unit
constexpr size_t UNITS = ARENA / UNIT;

char *arena;
bool owned[UNITS];
size_t owned_units;
size_t mapping_page; // the page size the heap is told (or 4096 for 0)
int mmap_failures;   // maps refused during the current call

void arena_setup()
{
    // Aligned to the largest page size tried, so every page of the arena is
    // a page for the heap too.
    void *m = mmap(nullptr, ARENA + 0x10000, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                   -1, 0);
    if (m == MAP_FAILED)
        fuzz_failure("cannot reserve the arena");
    arena = reinterpret_cast<char *>((reinterpret_cast<uintptr_t>(m) + 0xFFFF) & ~uintptr_t(0xFFFF));
}

bool all_owned(uintptr_t start, size_t length)
{
    if (start < uintptr_t(arena) || length > ARENA || start - uintptr_t(arena) > ARENA - length)
        return false;
    for (size_t u = (start - uintptr_t(arena)) / UNIT, e = u + length / UNIT; u < e; u++)
        if (!owned[u])
            return false;
    return true;
}

void set_owned(size_t first, size_t count, bool on)
{
    for (size_t u = first; u < first + count; u++)
        owned_units += on - owned[u], owned[u] = on;
    char *p = arena + first * UNIT;
    if (on) {
        if (mprotect(p, count * UNIT, PROT_READ | PROT_WRITE) != 0)
            fuzz_failure("mprotect");
    } else if (madvise(p, count * UNIT, MADV_DONTNEED) != 0 || mprotect(p, count * UNIT, PROT_NONE) != 0) {
        fuzz_failure("mprotect");
    }
}

} // namespace

extern "C" void *fake_sys_mmap2(void *address, size_t length, int protection, int flags, int fd,
                                unsigned long page_offset)
{
    if (address || protection != (PROT_READ | PROT_WRITE) || flags != (MAP_PRIVATE | MAP_ANONYMOUS) ||
        fd != 0 || page_offset != 0 || length == 0 || length % mapping_page)
        fuzz_failure("the heap asked for a mapping of an unexpected kind");
    size_t want = length / UNIT, step = mapping_page / UNIT;
    if (length <= ARENA) {
        // The highest free run, at a page boundary.
        for (size_t first = (UNITS - want) / step * step;; first -= step) {
            size_t u = 0;
            while (u < want && !owned[first + u])
                u++;
            if (u == want) {
                set_owned(first, want, true);
                return arena + first * UNIT;
            }
            if (first < step)
                break;
        }
    }
    mmap_failures++;
    return MAP_FAILED;
}

extern "C" int fake_munmap(void *address, size_t length)
{
    uintptr_t start = reinterpret_cast<uintptr_t>(address);
    if (length == 0 || start % mapping_page || length % mapping_page || !all_owned(start, length))
        fuzz_failure("munmap of memory the heap does not own");
    set_owned((start - uintptr_t(arena)) / UNIT, length / UNIT, false);
    return 0;
}

namespace {

struct slot {
    unsigned char *p;
    size_t size;
    unsigned char seed;
};

constexpr unsigned SLOTS = 48;
slot slots[SLOTS];

// A block's contents: the bytes of `reference` from its seed on.  The
// reference never repeats within a block, so a shifted copy shows too; zeros
// is for calloc.
constexpr size_t LARGEST = size_t(1) << 18;            // of one size read
constexpr size_t LARGEST_BLOCK = LARGEST * 16;          // calloc's count is below 17
unsigned char reference[LARGEST_BLOCK + 256], zeros[LARGEST_BLOCK];

void make_reference()
{
    for (size_t i = 0; i < sizeof reference; i++)
        reference[i] = static_cast<unsigned char>(i * 7 + (i >> 8) + (i >> 16) * 3);
}

void fill(slot &s, size_t from = 0)
{
    std::memcpy(s.p + from, reference + s.seed + from, s.size - from);
}

void expect_contents(const unsigned char *p, size_t from, size_t n, unsigned char seed)
{
    if (std::memcmp(p + from, reference + seed + from, n - from) != 0)
        fuzz_failure("a live block's contents changed");
}

void expect_contents(const slot &s)
{
    expect_contents(s.p, 0, s.size, s.seed);
}

size_t usable(const void *p)
{
    auto b = reinterpret_cast<const block_header *>(static_cast<const char *>(p) - BLOCK_HEADER_SIZE);
    return b->size - BLOCK_HEADER_SIZE;
}

// A block just handed out for size bytes: aligned, in owned memory, in use,
// large enough, and clear of every other live block.
void expect_new_block(const unsigned char *p, size_t size, unsigned self)
{
    if (reinterpret_cast<uintptr_t>(p) % HEAP_ALIGN)
        fuzz_failure("a block is not aligned");
    auto b = reinterpret_cast<const block_header *>(p - BLOCK_HEADER_SIZE);
    uintptr_t start = uintptr_t(b);
    if (!all_owned(start & ~(UNIT - 1), ((start + b->size + UNIT - 1) & ~(UNIT - 1)) - (start & ~(UNIT - 1))))
        fuzz_failure("a block lies outside the heap's mappings");
    if (b->kind != BLOCK_IN_USE || usable(p) < size)
        fuzz_failure("a block is too small or not marked in use");
    uintptr_t end = start + b->size;
    for (unsigned i = 0; i < SLOTS; i++) {
        if (i == self || !slots[i].p)
            continue;
        auto o = reinterpret_cast<const block_header *>(slots[i].p - BLOCK_HEADER_SIZE);
        if (uintptr_t(o) < end && start < uintptr_t(o) + o->size)
            fuzz_failure("two live blocks overlap");
    }
}

heap_census census;

void expect_sound_heap()
{
    const block_header *head = fuzz_heap_head();
    if (const char *broken = heap_walk(head, &census)) {
        std::fprintf(stderr, "broken: %s\n", broken);
        fuzz_failure("the heap's invariants do not hold");
    }
    // The blocks tile the mappings: no page is lost, none counted twice.
    if (census.in_use_bytes + census.free_bytes != owned_units * UNIT)
        fuzz_failure("the blocks do not cover exactly the mapped pages");
}

// After a free of the block at `where`: the free block that now holds it
// keeps no run of HEAP_GRANULE whole pages.  (A block carved from a new
// mapping merged with a free neighbour may hold such a run until its next
// free; only free() gives pages back.)
void expect_pages_given_back(uintptr_t where)
{
    const block_header *head = fuzz_heap_head();
    for (const block_header *b = head->addr_next; b != head; b = b->addr_next) {
        if (where < uintptr_t(b) || where - uintptr_t(b) >= b->size)
            continue;
        uintptr_t h, t;
        if (b->kind == BLOCK_FREE && heap_returnable_pages(uintptr_t(b), b->size, mapping_page, &h, &t))
            fuzz_failure("a free kept pages it should have given back");
        return;
    }
}

struct reader {
    const uint8_t *data;
    size_t left;

    unsigned byte()
    {
        if (!left)
            return 0;
        left--;
        return *data++;
    }

    // Mostly small sizes, some spanning pages and granules, a few at the
    // very top of the range.
    size_t size()
    {
        unsigned kind = byte();
        unsigned v = byte() | byte() << 8;
        switch (kind >> 5) {
        case 0: case 1: case 2: return v & 0x3F;
        case 3: case 4: return v & 0x3FF;
        case 5: return v & 0x3FFF;
        case 6: return (size_t(v) << 2) | (kind & 3); // up to LARGEST
        default: return SIZE_MAX - (v & 0x1FFFF);      // refused: too large
        }
    }
};

// A request the heap must refuse (with ENOMEM) without trying to map it.
bool too_large(size_t size)
{
    return size > SIZE_MAX - HEAP_GRANULE - BLOCK_HEADER_SIZE;
}

void expect_refused(const void *p, size_t size)
{
    if (p)
        fuzz_failure("a request too large to map was granted");
    if (size && errno != ENOMEM)
        fuzz_failure("a refused request left errno other than ENOMEM");
}

// A request that could not be granted must be one the heap refuses or one the
// fake layer could not map.
void expect_failure_explained(size_t size)
{
    if (!too_large(size) && !mmap_failures)
        fuzz_failure("an allocation failed with room to map it");
    if (errno != ENOMEM && size)
        fuzz_failure("a failed allocation left errno other than ENOMEM");
}

void drop(slot &s)
{
    if (!s.p)
        return;
    expect_contents(s);
    tarn_free(s.p);
    expect_pages_given_back(uintptr_t(s.p));
    s.p = nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const unsigned long page_sizes[] = {4096, 0, 8192, 65536};
    if (!arena) {
        arena_setup();
        make_reference();
    }
    fuzz_heap_reset();
    if (owned_units)
        set_owned(0, UNITS, false);
    reader in{data, size};
    fake_page_size = page_sizes[in.byte() & 3];
    mapping_page = fake_page_size ? fake_page_size : 4096;
    unsigned char seed = 0;

    while (in.left) {
        unsigned op = in.byte();
        slot &s = slots[(op >> 2) % SLOTS];
        unsigned self = unsigned(&s - slots);
        mmap_failures = 0;
        errno = 0;
        switch (op & 3) {
        case 0: // malloc
        case 1: { // calloc
            drop(s);
            size_t n = in.size(), m = 1, total = n;
            if (op & 1) {
                m = in.byte() % 17;
                if (__builtin_mul_overflow(n, m, &total))
                    total = SIZE_MAX;
            }
            void *p = op & 1 ? tarn_calloc(n, m) : tarn_malloc(n);
            if (too_large(total) || (op & 1 && total == SIZE_MAX && n && m)) {
                expect_refused(p, total);
                break;
            }
            if (!p) {
                // malloc(0) may answer either way; nothing else fails unasked.
                if (total)
                    expect_failure_explained(total);
                break;
            }
            expect_new_block(static_cast<unsigned char *>(p), total, self);
            s.p = static_cast<unsigned char *>(p);
            s.size = total;
            if (op & 1 && std::memcmp(s.p, zeros, total) != 0)
                fuzz_failure("calloc gave memory that is not zeroed");
            s.seed = ++seed;
            fill(s);
            break;
        }
        case 2: // free
            drop(s);
            break;
        case 3: { // realloc
            size_t n = in.size();
            if (s.p)
                expect_contents(s);
            void *p = tarn_realloc(s.p, n);
            if (s.p && p != s.p && (p || n == 0))
                expect_pages_given_back(uintptr_t(s.p));
            if (n == 0 && s.p) {
                if (p)
                    fuzz_failure("realloc to 0 bytes returned a block");
                s.p = nullptr;
                break;
            }
            if (too_large(n)) {
                expect_refused(p, n);
                break; // the old block stays as it was
            }
            if (!p) {
                if (n)
                    expect_failure_explained(n);
                break;
            }
            auto q = static_cast<unsigned char *>(p);
            expect_new_block(q, n, self);
            size_t kept = s.p ? (s.size < n ? s.size : n) : 0;
            expect_contents(q, 0, kept, s.seed);
            s.p = q;
            s.size = n;
            fill(s, kept); // the grown part gets the rest of the pattern
            break;
        }
        }
        // The heap writes only near block edges: check the ends of every
        // live block after each call (whole blocks are checked when freed).
        for (const slot &l : slots)
            if (l.p) {
                expect_contents(l.p, 0, l.size < 64 ? l.size : 64, l.seed);
                expect_contents(l.p, l.size < 64 ? 0 : l.size - 64, l.size, l.seed);
            }
        expect_sound_heap();
    }

    for (slot &s : slots)
        drop(s);
    expect_sound_heap();
    // What stays mapped is free, in pieces too small to give back.
    if (census.in_use_bytes)
        fuzz_failure("with every block freed the heap still has one in use");
    return 0;
}

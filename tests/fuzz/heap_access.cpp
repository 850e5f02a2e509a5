// The heap's one source compiled for the host, plus what only the fuzzer
// needs: the file-static list head that the invariant walk starts from, and
// a way back to the empty heap.
//
// The host's headers come first, under their own names; then the heap's
// entry points and what it calls of the system are renamed, so that the heap
// neither replaces the host's allocator nor maps real memory behind the
// fuzzer's back (host/tarn.h declares the fake layer's functions).
#include <errno.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/syscall.h>

#define malloc tarn_malloc
#define free tarn_free
#define realloc tarn_realloc
#define calloc tarn_calloc
#define sys_mmap2 fake_sys_mmap2
#define munmap fake_munmap
#define page_size fake_page_size

#include "malloc/malloc_free_realloc_calloc.cpp"

extern "C" const block_header *fuzz_heap_head()
{
    return &heap_head;
}

// Forgets every block, for a fresh start with each input (the fuzzer takes
// back the pages).
extern "C" void fuzz_heap_reset()
{
    heap_head = {BLOCK_HEAD, 0, &heap_head, &heap_head, &heap_head, &heap_head};
}

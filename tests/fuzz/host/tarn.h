// What the heap takes from the library's own headers, for its host build
// (heap_access.cpp renames these to the fuzzer's fake mapping layer).
#ifndef TARN_TESTS_FUZZ_HOST_TARN_H
#define TARN_TESTS_FUZZ_HOST_TARN_H

#include <stddef.h>

extern "C" {
void *sys_mmap2(void *address, size_t length, int protection, int flags, int fd,
                unsigned long page_offset);
int munmap(void *address, size_t length);
extern unsigned long page_size;
}

#endif

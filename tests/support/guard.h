/* A page whose end is followed by an inaccessible page: a function that reads
 * a byte past a region placed at guard_end() - n crashes the test. */
#ifndef TARN_TESTS_SUPPORT_GUARD_H
#define TARN_TESTS_SUPPORT_GUARD_H

#include <string.h>
#include <sys/mman.h>

static char guard_pages[2][4096] __attribute__((aligned(4096)));

/* Returns the first byte past the readable page, or null if the page
 * could not be protected. */
static char *guard_end(void)
{
    static int ready;
    if (!ready) {
        if (mprotect(guard_pages[1], 4096, PROT_NONE) != 0)
            return 0;
        ready = 1;
    }
    return guard_pages[1];
}

/* Copies n bytes so that they end right at the guard. */
static char *at_guard(const void *bytes, size_t n)
{
    char *end = guard_end();
    if (!end)
        return 0;
    memcpy(end - n, bytes, n);
    return end - n;
}

#endif

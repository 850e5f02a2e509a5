/* A fixed sequence of heap calls whose kernel calls trace.sh compares with
 * what the granule rules give: one mapping per growth, one munmap per span
 * of 64 KiB of whole pages freed, nothing for churn inside a mapping. */
#include <stdlib.h>

int main(void)
{
    char *p = malloc(1), *q = malloc(1);
    free(p);
    free(q); /* the whole mapping is free: it goes back */

    /* At most four blocks of at most 6,064 bytes live at once: some hole of
     * the guarded mapping always fits the next one. */
    char *guard = malloc(1);
    unsigned seed = 1;
    for (int i = 0; i < 2000; i++) {
        seed = seed * 1103515245 + 12345;
        char *a = malloc(1 + (seed >> 8) % 6000);
        char *b = malloc(1 + (seed >> 3) % 6000);
        free(a);
        b = realloc(b, 1 + (seed >> 13) % 6000);
        free(b);
    }
    free(guard);

    p = malloc(65521);
    free(p);

    /* Kept at 150,000; moved at 40,000 into the same mapping, whose pages
     * then go back in two pieces: all but the old block's last partial page,
     * then the rest once the new block is freed too. */
    p = calloc(1, 200000);
    p = realloc(p, 150000);
    p = realloc(p, 40000);
    free(p);
    return 0;
}

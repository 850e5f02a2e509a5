/* qsort against a comb sort written here that exchanges elements one byte at
 * a time: the same comparisons in the same order, and the same bytes in the
 * end, for element sizes that allow four-byte exchanges and sizes that do
 * not, at every alignment of the array.  The comparison looks at a key made
 * from all of an element's bytes and many elements share a key, so an
 * exchange that moved a byte wrongly or a comparison made out of turn shows
 * in the log or in the final order of equal elements. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "check.h"

enum { MAX_N = 300, MAX_SIZE = 24, MAX_LOG = 40000 };

static unsigned char *log_base;
static size_t log_size, log_count;
static uint32_t log_pairs[MAX_LOG];
static int log_misplaced;

static int compare(const void *a, const void *b)
{
    const unsigned char *x = a, *y = b;
    const size_t i = (size_t)(x - log_base), j = (size_t)(y - log_base);
    if (i % log_size || j % log_size)
        log_misplaced = 1;
    if (log_count < MAX_LOG)
        log_pairs[log_count] = (uint32_t)(i / log_size) << 16 | (uint32_t)(j / log_size);
    ++log_count;
    unsigned kx = 0, ky = 0;
    for (size_t k = 0; k < log_size; ++k)
        kx += x[k], ky += y[k];
    return (int)(kx % 7) - (int)(ky % 7);
}

/* The comb sort with byte-by-byte exchanges. */
static void model_sort(unsigned char *base, size_t n, size_t size)
{
    if (n < 2)
        return;
    size_t gap = n;
    int swapped;
    do {
        gap = (size_t)((uint32_t)(gap * 10u) / 13u);
        if (gap == 9 || gap == 10)
            gap = 11;
        else if (gap == 0)
            gap = 1;
        swapped = 0;
        for (size_t i = 0; i + gap < n; ++i) {
            unsigned char *x = base + i * size, *y = x + gap * size;
            if (compare(x, y) > 0) {
                for (size_t k = 0; k < size; ++k) {
                    const unsigned char t = x[k];
                    x[k] = y[k];
                    y[k] = t;
                }
                swapped = 1;
            }
        }
    } while (gap > 1 || swapped);
}

static unsigned char input[MAX_N * MAX_SIZE], sorted[MAX_N * MAX_SIZE + 3],
    model[MAX_N * MAX_SIZE + 3];
static uint32_t model_pairs[MAX_LOG];

static uint32_t seed = 0x9e3779b9u;
static uint32_t next_random(void)
{
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return seed;
}

int main(void)
{
    static const size_t sizes[] = {1, 2, 3, 4, 5, 6, 8, 12, 13, 16, 24};
    static const size_t counts[] = {0, 1, 2, 3, 12, 13, 100, MAX_N};
    for (size_t s = 0; s < sizeof sizes / sizeof sizes[0]; ++s)
        for (size_t c = 0; c < sizeof counts / sizeof counts[0]; ++c)
            for (size_t align = 0; align < 4; ++align) {
                const size_t size = sizes[s], n = counts[c];
                for (size_t k = 0; k < n * size; ++k)
                    input[k] = (unsigned char)(next_random() >> 11);

                unsigned char *m = model + align;
                memcpy(m, input, n * size);
                log_base = m, log_size = size, log_count = 0, log_misplaced = 0;
                model_sort(m, n, size);
                const size_t model_count = log_count;
                memcpy(model_pairs, log_pairs, sizeof model_pairs);

                unsigned char *q = sorted + align;
                memcpy(q, input, n * size);
                log_base = q, log_count = 0;
                qsort(q, n, size, compare);

                int same_log = log_count == model_count && !log_misplaced;
                for (size_t k = 0; same_log && k < log_count && k < MAX_LOG; ++k)
                    same_log = log_pairs[k] == model_pairs[k];
                if (!CHECK(same_log) || !CHECK_EQ(memcmp(q, m, n * size), 0)) {
                    check_put("  with ");
                    check_put_number((long long)n);
                    check_put(" elements of ");
                    check_put_number((long long)size);
                    check_put(" bytes at alignment ");
                    check_put_number((long long)align);
                    check_put("\n");
                }
            }
    return check_done();
}

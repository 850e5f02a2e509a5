/* sort qsort|records|bsearch: sorting and searching 1,000 distinct keys.
 *
 * qsort    sorts copies of the same shuffled array of ints, 200 times;
 * records  the same with 24-byte records (a key and 20 bytes that travel
 *          with it), 200 times;
 * bsearch  looks up every element of the sorted array of ints and as many
 *          absent keys, 400 times.
 *
 * The keys are distinct, so every correct sort gives the same order and
 * every search the same answer; the checksum folds them. */
#include <stdlib.h>

#include "bench.h"

enum { N = 1000 };

static int shuffled[N], work[N], sorted[N];

struct record {
    int key;
    unsigned char payload[20];
};
static struct record records[N], record_work[N];

static int compare(const void *a, const void *b)
{
    int x = *(const int *)a, y = *(const int *)b;
    return (x > y) - (x < y);
}

static int compare_records(const void *a, const void *b)
{
    return compare(&((const struct record *)a)->key, &((const struct record *)b)->key);
}

int main(int argc, char **argv)
{
    if (argc != 2 || !(is(argv[1], "qsort") || is(argv[1], "records") || is(argv[1], "bsearch")))
        usage("usage: sort qsort|records|bsearch\n");
    /* Keys 0, 3, 6, ...: distinct, with gaps for the absent ones. */
    for (int i = 0; i < N; ++i)
        sorted[i] = shuffled[i] = 3 * i;
    for (int i = N - 1; i > 0; --i) {
        int j = (int)(next_random() % (unsigned int)(i + 1)), t = shuffled[i];
        shuffled[i] = shuffled[j];
        shuffled[j] = t;
    }
    unsigned int sum = 0, ops = 0;
    if (is(argv[1], "qsort")) {
        region_begin();
        for (int r = 0; r < 200; ++r) {
            for (int i = 0; i < N; ++i)
                work[i] = shuffled[i];
            qsort(work, N, sizeof work[0], compare);
            ++ops;
            for (int i = 0; i < N; i += 97)
                sum = fold(sum, (unsigned int)work[i]);
        }
        region_end();
        for (int i = 0; i < N; ++i)
            if (work[i] != sorted[i])
                usage("sort: qsort left the array out of order\n");
    } else if (is(argv[1], "records")) {
        for (int i = 0; i < N; ++i) {
            records[i].key = shuffled[i];
            for (int k = 0; k < 20; ++k)
                records[i].payload[k] = (unsigned char)(shuffled[i] * 7 + k);
        }
        region_begin();
        for (int r = 0; r < 200; ++r) {
            for (int i = 0; i < N; ++i)
                record_work[i] = records[i];
            qsort(record_work, N, sizeof record_work[0], compare_records);
            ++ops;
            for (int i = 0; i < N; i += 97)
                sum = fold(fold(sum, (unsigned int)record_work[i].key), record_work[i].payload[i % 20]);
        }
        region_end();
        for (int i = 0; i < N; ++i)
            if (record_work[i].key != sorted[i] ||
                record_work[i].payload[19] != (unsigned char)(sorted[i] * 7 + 19))
                usage("sort: qsort left the records out of order\n");
    } else {
        region_begin();
        for (int r = 0; r < 400; ++r) {
            for (int k = 0; k < 3 * N; k += 3) {
                int present = k, absent = k + 1;
                const int *p = bsearch(&present, sorted, N, sizeof sorted[0], compare);
                const int *q = bsearch(&absent, sorted, N, sizeof sorted[0], compare);
                sum = fold(sum, p ? (unsigned int)(p - sorted) : 0xffffffffu);
                sum = fold(sum, q ? (unsigned int)(q - sorted) : 0xffffffffu);
                ops += 2;
            }
        }
        region_end();
    }
    report(sum, ops);
    return 0;
}

/* qsort and bsearch: results, and the exact order of comparisons that the
 * comb sort makes (its gap sequence), recorded by the comparison function. */
#include <stdlib.h>
#include <string.h>

#include "check.h"

/* Every comparison as a pair of element indexes into the array in use. */
static const char *record_base;
static size_t record_size;
static int calls, pairs_kept;
static int pair_low[4096], pair_high[4096];

static int record(const void *a, const void *b)
{
    if (pairs_kept < 4096) {
        pair_low[pairs_kept] = (int)(((const char *)a - record_base) / record_size);
        pair_high[pairs_kept++] = (int)(((const char *)b - record_base) / record_size);
    }
    calls++;
    return memcmp(a, b, record_size);
}

static void start_recording(const void *base, size_t size)
{
    record_base = base;
    record_size = size;
    calls = pairs_kept = 0;
}

static int compare_int(const void *a, const void *b)
{
    int x = *(const int *)a, y = *(const int *)b;
    return (x > y) - (x < y);
}

/* The passes over an already sorted array exchange nothing: exactly one
 * pass per gap of the sequence, then one at gap 1, pairs in index order. */
static void comparison_order(void)
{
    static unsigned char sorted[100];
    for (int i = 0; i < 100; i++)
        sorted[i] = (unsigned char)i;
    static const int gaps[] = { 76, 58, 44, 33, 25, 19, 14, 11, 8, 6, 4, 3, 2, 1 };
    start_recording(sorted, 1);
    qsort(sorted, 100, 1, record);
    int k = 0, wrong = 0;
    for (unsigned g = 0; g < sizeof gaps / sizeof gaps[0]; g++)
        for (int i = 0; i + gaps[g] < 100; i++, k++)
            wrong += k >= pairs_kept || pair_low[k] != i || pair_high[k] != i + gaps[g];
    CHECK_EQ(calls, k);
    CHECK_EQ(wrong, 0);

    /* Twelve elements: 12 * 10 / 13 is 9, which becomes 11: the first pass
     * compares elements 0 and 11 only, then come 8, 6, 4, 3, 2, 1. */
    start_recording(sorted, 1);
    qsort(sorted, 12, 1, record);
    CHECK_EQ(pair_low[0], 0);
    CHECK_EQ(pair_high[0], 11);
    CHECK_EQ(pair_high[1] - pair_low[1], 8);
    CHECK_EQ(calls, 1 + 4 + 6 + 8 + 9 + 10 + 11);

    /* 0 and 1 elements: no comparison.  2: one, and a second pass only
     * after an exchange. */
    start_recording(sorted, 1);
    qsort(NULL, 0, 1, record);
    qsort(sorted, 1, 1, record);
    CHECK_EQ(calls, 0);
    unsigned char two[2] = { 1, 2 };
    start_recording(two, 1);
    qsort(two, 2, 1, record);
    CHECK_EQ(calls, 1);
    two[0] = 9;
    start_recording(two, 1);
    qsort(two, 2, 1, record);
    CHECK_EQ(calls, 2);
    CHECK(two[0] == 2 && two[1] == 9);
}

/* Elements of 7 bytes (odd, unaligned) with many equal keys: sorted, and the
 * same multiset of elements as before. */
static void sorts(void)
{
    int small[] = { 3, 1, 2 };
    qsort(small, 3, sizeof small[0], compare_int);
    CHECK(small[0] == 1 && small[1] == 2 && small[2] == 3);

    enum { N = 1000, SIZE = 7 };
    static unsigned char items[N][SIZE], before[N][SIZE];
    unsigned state = 12345;
    for (int i = 0; i < N; i++) {
        for (int b = 0; b < SIZE; b++) {
            state = state * 1103515245u + 12345u;
            /* The first two bytes take few values: many equal keys. */
            items[i][b] = (unsigned char)(b < 2 ? (state >> 16) % 3 : state >> 16);
        }
    }
    memcpy(before, items, sizeof items);
    start_recording(items, SIZE);
    qsort(items, N, SIZE, record);
    int out_of_order = 0;
    for (int i = 1; i < N; i++)
        out_of_order += memcmp(items[i - 1], items[i], SIZE) > 0;
    CHECK_EQ(out_of_order, 0);
    /* Same elements: each one of before is found by bsearch in the result
     * (which also checks bsearch on a large array). */
    int missing = 0;
    start_recording(items, SIZE);
    for (int i = 0; i < N; i++) {
        unsigned char *found = bsearch(before[i], items, N, SIZE, record);
        missing += !found || memcmp(found, before[i], SIZE) != 0;
    }
    CHECK_EQ(missing, 0);
    CHECK(calls <= N * 10);     /* a halving search: at most 10 probes each */
    /* And sorting the copy must give the very same bytes. */
    qsort(before, N, SIZE, record);
    CHECK(memcmp(before, items, sizeof items) == 0);
}

static const int *bsearch_key;
static int key_first(const void *a, const void *b)
{
    calls++;
    if (a != bsearch_key)
        pairs_kept = -1000;    /* spoils the count checked below */
    return compare_int(a, b);
}

static void searches(void)
{
    static const int odd[] = { 1, 3, 5, 7, 9, 11, 13 };
    static int key;
    bsearch_key = &key;
    calls = pairs_kept = 0;
    key = 5;
    CHECK(bsearch(&key, odd, 0, sizeof(int), key_first) == NULL);
    CHECK_EQ(calls, 0);
    CHECK(bsearch(&key, odd + 2, 1, sizeof(int), key_first) == odd + 2);
    CHECK_EQ(calls, 1);
    /* Every element is found where it is; the first probe is the middle. */
    for (int i = 0; i < 7; i++) {
        key = odd[i];
        CHECK(bsearch(&key, odd, 7, sizeof(int), key_first) == odd + i);
    }
    calls = 0;
    key = 7;
    CHECK(bsearch(&key, odd, 7, sizeof(int), key_first) == odd + 3);
    CHECK_EQ(calls, 1);
    /* Smaller than all, larger than all, between two. */
    static const int misses[] = { 0, 14, 6, -2147483647 - 1 };
    for (unsigned i = 0; i < sizeof misses / sizeof misses[0]; i++) {
        key = misses[i];
        CHECK(bsearch(&key, odd, 7, sizeof(int), key_first) == NULL);
    }
    CHECK_EQ(pairs_kept, 0);    /* the key always came first */
}

int main(void)
{
    comparison_order();
    sorts();
    searches();
    return check_done();
}

// qsort: comb sort in place.  No recursion and no extra memory; elements
// move only through swap_bytes.  Not stable: equal elements are never
// exchanged with each other but can pass one another through larger gaps.
#include <stdlib.h>
#include <string.h>

extern "C" void qsort(void *base, size_t nmemb, size_t size,
                      int (*compar)(const void *, const void *))
{
    if (nmemb < 2)
        return;
    auto *bytes = static_cast<unsigned char *>(base);
    size_t gap = nmemb;
    bool swapped;
    do {
        // Shrink by 13/10 in 32-bit arithmetic (the product wraps for huge
        // gaps).  9 and 10 become 11: the gaps that follow 11 (8, 6, 4, 3,
        // 2, 1) leave fewer small elements stranded near the end than those
        // after 9 or 10.  The gap ends at 1 and stays there until a pass
        // exchanges nothing.
        gap = static_cast<unsigned>(gap * 10u) / 13u;
        if (gap == 9 || gap == 10)
            gap = 11;
        else if (gap == 0)
            gap = 1;
        swapped = false;
        for (size_t i = 0; i + gap < nmemb; ++i) {
            unsigned char *low = bytes + i * size, *high = low + gap * size;
            if (compar(low, high) > 0) {
                swap_bytes(low, high, size);
                swapped = true;
            }
        }
    } while (gap > 1 || swapped);
}

// bsearch: halving search of an array sorted in ascending order of compar.
// Among equal elements it returns whichever the halving meets first.
#include <stdlib.h>

extern "C" void *bsearch(const void *key, const void *base, size_t nmemb, size_t size,
                         int (*compar)(const void *, const void *))
{
    const auto *low = static_cast<const unsigned char *>(base);
    while (nmemb > 0) {
        const size_t half = nmemb / 2;
        const unsigned char *middle = low + half * size;
        const int r = compar(key, middle);
        if (r == 0)
            return const_cast<unsigned char *>(middle);
        if (r < 0) {
            nmemb = half;
        } else {
            low = middle + size;
            nmemb -= half + 1;
        }
    }
    return nullptr;
}

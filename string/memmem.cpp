// memmem: the first occurrence of a needle in a haystack.  The second needle
// byte is tested first at each position; the step taken after a position
// fails skips one position more whenever the first two needle bytes prove
// that the next one cannot match either:
//   needle[0] == needle[1]: haystack[i + 1] != needle[1] rules out i and i + 1;
//   needle[0] != needle[1]: haystack[i + 1] == needle[1] rules out i + 1.
// An empty needle is found nowhere.
#include <string.h>

extern "C" void *memmem(const void *haystack, size_t hlen, const void *needle, size_t nlen)
{
    auto *h = static_cast<const unsigned char *>(haystack);
    auto *n = static_cast<const unsigned char *>(needle);
    if (nlen > hlen || nlen == 0 || hlen == 0)
        return nullptr;
    if (nlen == 1) {
        for (size_t i = 0; i < hlen; ++i)
            if (h[i] == n[0])
                return const_cast<unsigned char *>(h + i);
        return nullptr;
    }
    const unsigned char c0 = n[0], c1 = n[1];
    const size_t skip = c0 == c1 ? 2 : 1;
    const size_t retry = 3 - skip;
    const size_t limit = hlen - nlen;
    size_t i = 0;
    do {
        if (h[i + 1] != c1) {
            i += skip;
            continue;
        }
        size_t k = 2;
        while (k < nlen && n[k] == h[i + k])
            ++k;
        if (k == nlen && h[i] == c0)
            return const_cast<unsigned char *>(h + i);
        i += retry;
    } while (i <= limit);
    return nullptr;
}

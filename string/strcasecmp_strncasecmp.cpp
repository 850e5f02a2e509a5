// strcasecmp, strncasecmp: compare with both bytes folded to upper case by
// toupper's rule (so Latin-1 letters fold too, and the six characters
// between 'Z' and 'a' sort after the letters).  Only bytes with CC_LOWER
// change, moving down by 0x20 (0xDF and 0xFF, which have no upper-case
// partner, to 0xBF and 0xDF); none of them folds to 0, so a folded 0 is the
// terminator.
#include <ctype.h>
#include <strings.h>

namespace {

inline unsigned fold(unsigned char c)
{
    return char_class_table[c + 1] & CC_LOWER ? c - 0x20u : c;
}

} // namespace

extern "C" {

int strcasecmp(const char *s1, const char *s2)
{
    auto *a = reinterpret_cast<const unsigned char *>(s1);
    auto *b = reinterpret_cast<const unsigned char *>(s2);
    for (;; ++a, ++b) {
        const unsigned x = fold(*a), y = fold(*b);
        if (x != y || x == 0)
            return static_cast<int>(x) - static_cast<int>(y);
    }
}

int strncasecmp(const char *s1, const char *s2, size_t n)
{
    auto *a = reinterpret_cast<const unsigned char *>(s1);
    auto *b = reinterpret_cast<const unsigned char *>(s2);
    for (size_t i = 0; i < n; ++i) {
        const unsigned x = fold(a[i]), y = fold(b[i]);
        if (x != y || x == 0)
            return static_cast<int>(x) - static_cast<int>(y);
    }
    return 0;
}

}

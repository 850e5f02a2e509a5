// A plain model of fnmatch's rules, read literally and backtracking by
// recursion: slow on purpose, and small enough to check by eye.  The host
// differential test and the fuzzer compare the library's matcher with it.
#ifndef TARN_TESTS_FNMATCH_MODEL_H
#define TARN_TESTS_FNMATCH_MODEL_H

namespace fnmatch_model {

enum { PATHNAME = 1, NOESCAPE = 2, PERIOD = 4 };

// Evaluates the bracket expression at p ('[') against c; returns where
// matching resumes, or null for no match.
inline const unsigned char *bracket(const unsigned char *p, unsigned char c)
{
    ++p;
    bool negated = false;
    if (*p == '!') {
        negated = true;
        ++p;
    }
    if (*p == ']')
        return negated ? p + 1 : nullptr;
    for (;;) {
        if (*p == 0)
            return nullptr;
        if (*p == ']')
            return negated ? p + 1 : nullptr;
        bool matched;
        if (p[1] == '-' && p[2] != 0) {
            matched = (signed char)p[0] <= (signed char)c && (signed char)c <= (signed char)p[2];
            p += 3;
        } else {
            matched = *p == c;
            p += 1;
        }
        if (matched) {
            if (negated)
                return nullptr;
            while (*p != ']') {
                if (*p == 0)
                    return nullptr;
                ++p;
            }
            return p + 1;
        }
    }
}

inline int match(const unsigned char *p, const unsigned char *s, int flags)
{
    for (;;) {
        if ((flags & PATHNAME) && *s == '/') {
            if (*p == '/') {
                ++p, ++s;
                continue;
            }
            if (*p == '*') { // the star may end before a '/'
                ++p;
                continue;
            }
            return 1;
        }
        if ((flags & PERIOD) && *s == '.') {
            if (*p == '.') {
                ++p, ++s;
                continue;
            }
            return 1;
        }
        flags &= ~PERIOD;
        // A backslash that ends the pattern is an ordinary character.
        if (!(flags & NOESCAPE) && *p == '\\' && p[1] != 0) {
            if (p[1] != *s)
                return 1;
            p += 2, ++s;
            continue;
        }
        if (*s == 0) {
            while (*p == '*')
                ++p;
            return *p ? 1 : 0;
        }
        if (*p == '*') {
            if (match(p, s + 1, flags) == 0)
                return 0;
            ++p;
            continue;
        }
        if (*p == '[') {
            p = bracket(p, *s);
            if (!p)
                return 1;
            ++s;
            continue;
        }
        if (*p == 0)
            return 1;
        if (*p == '?' || *p == *s) {
            ++p, ++s;
            continue;
        }
        return 1;
    }
}

} // namespace fnmatch_model

#endif

/* Text and byte comparisons for the services tests: a failure prints what
 * came and what was expected. */
#ifndef TARN_TESTS_SERVICES_TEXT_CHECK_H
#define TARN_TESTS_SERVICES_TEXT_CHECK_H

#include <string.h>

#include "check.h"

/* Bytes shown with control bytes as \n or \xNN, so that a stray newline
 * or zero is visible in the report. */
static inline void text_check_put_bytes(const char *s, size_t n)
{
    for (size_t i = 0; i < n; i++) {
        unsigned char c = (unsigned char)s[i];
        char one[5] = { (char)c, 0 };
        if (c == '\n') {
            one[0] = '\\', one[1] = 'n';
        } else if (c < 0x20 || c >= 0x7f) {
            one[0] = '\\', one[1] = 'x';
            one[2] = "0123456789abcdef"[c >> 4], one[3] = "0123456789abcdef"[c & 15];
        }
        check_put(one);
    }
}

static inline int text_check_bytes(const char *got, size_t got_n, const char *want, size_t want_n,
                                   const char *what, const char *file, int line)
{
    int ok = got && got_n == want_n && memcmp(got, want, want_n) == 0;
    if (!check_report(ok, what, file, line)) {
        check_put("  got  \"");
        if (got)
            text_check_put_bytes(got, got_n);
        else
            check_put("(null pointer)");
        check_put("\"\n  want \"");
        text_check_put_bytes(want, want_n);
        check_put("\"\n");
    }
    return ok;
}

/* got may be null (a failure); want is a string. */
static inline int text_check(const char *got, const char *want, const char *what, const char *file,
                             int line)
{
    return text_check_bytes(got, got ? strlen(got) : 0, want, strlen(want), what, file, line);
}

#define CHECK_TEXT(got, want) text_check((got), (want), #got, __FILE__, __LINE__)
#define CHECK_BYTES(got, got_n, want, want_n) \
    text_check_bytes((got), (got_n), (want), (want_n), #got, __FILE__, __LINE__)

#endif

/* strdup and strndup: new, terminated copies in blocks of the right size. */
#include <stdlib.h>
#include <string.h>

#include "heap_check.h"

int main(void)
{
    static const struct {
        const char *s;
        size_t n; /* (size_t)-1: strdup */
        const char *want;
        unsigned block; /* the heap block holding the copy */
    } cases[] = {
        {"", (size_t)-1, "", 32},
        {"hello", (size_t)-1, "hello", 32},
        {"32 characters long, to the byte.", (size_t)-1, "32 characters long, to the byte.", 64},
        {"abcdef", 3, "abc", 32},
        {"abcdef", 0, "", 32},
        {"abcdef", 6, "abcdef", 32},
        {"ab", 10, "ab", 32},
        {"ab", 100, "ab", 32}, /* 3 bytes, not 101 */
        {"ab", (size_t)-2, "ab", 32},
        {"32 characters long, to the byte.", 17, "32 characters lon", 48},
    };
    for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        char *copy = cases[i].n == (size_t)-1 ? strdup(cases[i].s) : strndup(cases[i].s, cases[i].n);
        if (!CHECK(copy != NULL && copy != cases[i].s))
            continue;
        CHECK_STR(copy, cases[i].want);
        CHECK_EQ(block_of(copy)->size, cases[i].block);
        CHECK(block_of(copy)->kind == BLOCK_IN_USE);
        free(copy);
    }
    /* strndup stops at n even where the source goes on. */
    char source[8] = {'x', 'y', 'z', 'w', 'v', 'u', 't', 0};
    char *three = strndup(source, 3);
    CHECK(three != NULL && three[0] == 'x' && three[2] == 'z' && three[3] == 0);
    free(three);
    CHECK(heap_is_empty());
    return check_done();
}

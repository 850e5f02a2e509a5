// fgets(): one line, one byte at a time (no buffer to read ahead into).
#include <stdio.h>

extern "C" char *fgets(char *buf, int size, FILE *stream)
{
    char *at = buf;
    int room = size;
    while (room > 1) {
        const int c = fgetc(stream);
        if (c == EOF) {
            *at = '\0';
            // A last line without a newline is still a line: only end of
            // file or an error before any byte ends the caller's loop.
            return at == buf ? nullptr : buf;
        }
        *at++ = static_cast<char>(c);
        --room;
        if (c == '\n')
            break;
    }
    // room is 0 only when the caller gave no room at all.
    if (room != 0)
        *at = '\0';
    return buf;
}

// There are no locks to leave out.
extern "C" char *fgets_unlocked(char *buf, int size, FILE *stream) __attribute__((alias("fgets")));

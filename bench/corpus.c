/* corpus BYTES: writes BYTES of text-like data to standard output, the same
 * on every machine: lines of words drawn with a skewed distribution from a
 * vocabulary made up at start, so that it compresses about as text does. */
#include <stdio.h>
#include <stdlib.h>

static unsigned int state = 12345;
static unsigned int next(void)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

int main(int argc, char **argv)
{
    long left = argc > 1 ? atol(argv[1]) : 5242880;
    static char words[2000][12];
    for (int i = 0; i < 2000; ++i) {
        int n = 1 + (int)(next() % 10);
        for (int k = 0; k < n; ++k)
            words[i][k] = (char)('a' + next() % 26);
        words[i][n] = 0;
    }
    int column = 0;
    while (left > 0) {
        /* Small indices are much more likely: a few words are common. */
        unsigned int r = next() % 2000;
        const char *w = words[(r * r) / 2000];
        int c;
        for (const char *p = w; *p && left > 0; ++p, --left, ++column)
            putchar(*p);
        c = column > 70 ? '\n' : (next() % 16 == 0 ? ',' : ' ');
        if (left > 0) {
            putchar(c);
            --left;
            column = c == '\n' ? 0 : column + 1;
        }
    }
    return 0;
}

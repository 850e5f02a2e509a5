/* Makes the deterministic test files of the gzip round trips (a host tool).
 *   make_data text SIZE FILE   lines of words, like a log or a book
 *   make_data mixed SIZE FILE  text, noise, runs, counters and repeats of
 *                              earlier blocks, in blocks of varied length
 * The same arguments always give the same bytes. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static unsigned long long state = 0x2545F4914F6CDD1DULL;

static unsigned next(void)
{
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return (unsigned)(state >> 33);
}

static const char *const words[] = {
    "the", "stream", "of", "bytes", "kernel", "descriptor", "window", "match",
    "literal", "distance", "header", "trailer", "inflate", "deflate", "block",
    "a", "is", "to", "and", "in", "with", "every", "small", "library", "image",
};

static size_t put_text(unsigned char *out, size_t room, unsigned *line)
{
    char buf[256];
    size_t n = 0;
    while (n < room) {
        int len = snprintf(buf, sizeof buf, "%u:", ++*line);
        int count = 3 + next() % 12;
        for (int i = 0; i < count; i++)
            len += snprintf(buf + len, sizeof buf - len, " %s",
                            words[next() % (sizeof words / sizeof words[0])]);
        buf[len++] = '\n';
        size_t take = (size_t)len < room - n ? (size_t)len : room - n;
        memcpy(out + n, buf, take);
        n += take;
    }
    return n;
}

int main(int argc, char **argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: make_data text|mixed SIZE FILE\n");
        return 2;
    }
    size_t size = strtoul(argv[2], NULL, 0);
    unsigned char *data = malloc(size + 1);
    if (!data)
        return 1;
    unsigned line = 0;
    if (strcmp(argv[1], "text") == 0) {
        put_text(data, size, &line);
    } else if (strcmp(argv[1], "mixed") == 0) {
        size_t at = 0;
        while (at < size) {
            size_t len = 512 + next() % 65536;
            if (len > size - at)
                len = size - at;
            switch (next() % 6) {
            case 0:
                put_text(data + at, len, &line);
                break;
            case 1: /* incompressible */
                for (size_t i = 0; i < len; i++)
                    data[at + i] = (unsigned char)next();
                break;
            case 2: /* one byte repeated */
                memset(data + at, (int)(next() & 0xff), len);
                break;
            case 3: { /* little-endian counters */
                unsigned v = next();
                for (size_t i = 0; i < len; i++)
                    data[at + i] = (unsigned char)((v + i / 4) >> (8 * (i % 4)));
                break;
            }
            case 4: /* a repeat from further back than the window reaches */
                if (at > len) {
                    size_t from = next() % (at - len);
                    memmove(data + at, data + from, len);
                } else {
                    memset(data + at, 0, len);
                }
                break;
            default: /* sparse: zeros with a few marks */
                memset(data + at, 0, len);
                for (size_t i = 0; i < len; i += 1 + next() % 300)
                    data[at + i] = (unsigned char)next();
                break;
            }
            at += len;
        }
    } else {
        fprintf(stderr, "make_data: unknown kind %s\n", argv[1]);
        return 2;
    }
    FILE *f = fopen(argv[3], "wb");
    if (!f || fwrite(data, 1, size, f) != size || fclose(f) != 0) {
        perror(argv[3]);
        return 1;
    }
    free(data);
    return 0;
}

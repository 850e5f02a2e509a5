/* zlib at work: compresses a text into a gzip file and restores it, then
 * does the same in memory at two levels.
 *   compress [FILE.gz]   (default: compress-demo.gz in the current folder) */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

static const char *const words[] = {
    "small", "library", "image", "kernel", "stream", "bytes", "window", "match",
};

int main(int argc, char **argv)
{
    const char *path = argc > 1 ? argv[1] : "compress-demo.gz";
    size_t size = 0, room = 64 * 1024;
    char *text = malloc(room);
    if (!text)
        return 1;
    /* The loop stops once 80 bytes or fewer remain. A line here is at most 48 bytes (four digits
       and four words of up to seven letters), so snprintf never truncates and size stays the exact
       text length. */
    for (unsigned line = 1; size + 80 < room; line++)
        size += (size_t)snprintf(text + size, room - size, "%4u: the %s %s moves %s %s\n", line,
                                 words[line % 8], words[line * 3 % 8], words[line * 5 % 8],
                                 words[line * 7 % 8]);

    /* Mode wb9 writes at level 9. gzclose is checked too, since it flushes the last compressed
       data to the file. */
    gzFile out = gzopen(path, "wb9");
    if (!out || gzwrite(out, text, (unsigned)size) != (int)size || gzclose(out) != Z_OK) {
        perror(path);
        return 1;
    }
    struct stat st;
    if (stat(path, &st) != 0) {
        perror(path);
        return 1;
    }
    printf("%s: %u bytes of text written as %lld bytes of gzip\n", path, (unsigned)size,
           (long long)st.st_size);

    char *back = malloc(size + 1);
    gzFile in = gzopen(path, "rb");
    /* Asking for one byte more than was written makes a file holding extra data show as a count
       above size. */
    int got = in && back ? gzread(in, back, (unsigned)size + 1) : -1;
    if (in)
        gzclose(in);
    unsigned long crc = crc32(0, (const Bytef *)text, (uInt)size);
    printf("%s: restored %d bytes, %s, crc32 %08lx\n", path, got,
           got == (int)size && memcmp(back, text, size) == 0 ? "identical" : "DIFFERENT", crc);
    unlink(path);

    /* Only levels 1 and 9 run: the fastest and the strongest setting. */
    for (int level = 1; level <= 9; level += 8) {
        /* compressBound gives the most compress2 can produce for size bytes. Both lengths go in as
           capacities and come back as the actual lengths. */
        uLongf packed_size = compressBound(size), unpacked_size = size;
        Bytef *packed = malloc(packed_size);
        if (!packed || compress2(packed, &packed_size, (const Bytef *)text, size, level) != Z_OK ||
            uncompress((Bytef *)back, &unpacked_size, packed, packed_size) != Z_OK) {
            printf("level %d: failed\n", level);
            return 1;
        }
        printf("in memory, level %d: %u -> %lu bytes, restored %s\n", level, (unsigned)size,
               packed_size, unpacked_size == size && memcmp(back, text, size) == 0
                                ? "identical" : "DIFFERENT");
        free(packed);
    }
    printf("zlib %s\n", zlibVersion());
    free(back);
    free(text);
    return 0;
}

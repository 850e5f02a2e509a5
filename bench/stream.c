/* stream read|write: the character and line functions on a file.
 *
 * read   reads a 64 KiB file with fgetc to its end, 4 times;
 * write  writes 20,000 short lines (8 to 40 bytes) with fputs, then reads
 *        the file back with read() after the region.
 *
 * tarn's streams are unbuffered, so each fgetc is one read and each fputs
 * one write: the row measures what each call costs around its kernel call.
 * The files live in the working directory. */
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include "bench.h"

enum { FILE_SIZE = 64 * 1024, READ_ROUNDS = 4, LINES = 20000 };

static char data[FILE_SIZE];
static char lines[LINES][48];

int main(int argc, char **argv)
{
    if (argc != 2 || !(is(argv[1], "read") || is(argv[1], "write")))
        usage("usage: stream read|write\n");
    unsigned int sum = 0, ops = 0;
    if (is(argv[1], "read")) {
        for (int i = 0; i < FILE_SIZE; ++i)
            data[i] = (char)(next_random() % 96 + ' ');
        int fd = open("stream-read", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || write(fd, data, FILE_SIZE) != FILE_SIZE)
            usage("stream: cannot write stream-read\n");
        close(fd);
        region_begin();
        for (int r = 0; r < READ_ROUNDS; ++r) {
            FILE *f = fopen("stream-read", "r");
            int c;
            while ((c = fgetc(f)) != EOF) {
                sum = fold(sum, (unsigned int)c);
                ++ops;
            }
            fclose(f);
        }
        region_end();
    } else {
        for (int i = 0; i < LINES; ++i) {
            unsigned int n = random_between(7, 39);
            for (unsigned int k = 0; k < n; ++k)
                lines[i][k] = (char)(next_random() % 26 + 'a');
            lines[i][n] = '\n';
        }
        region_begin();
        FILE *f = fopen("stream-write", "w");
        for (int i = 0; i < LINES; ++i)
            sum = fold(sum, fputs(lines[i], f) >= 0);
        fclose(f);
        region_end();
        ops = LINES;
        int fd = open("stream-write", O_RDONLY);
        ssize_t n;
        while ((n = read(fd, data, sizeof data)) > 0)
            sum = fold_bytes(sum, data, (unsigned int)n);
        close(fd);
    }
    report(sum, ops);
    return 0;
}

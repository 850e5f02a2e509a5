/*
 * Round-trips its first argument, or a fixed text, through zlib, and exits 1 unless it gets a
 * nonzero size and an equal copy.
 */
#include <stdio.h>
#include <string.h>
#include "codec.h"

int main(int argc, char **argv)
{
    char copy[64];
    const char *text = argc > 1 ? argv[1] : "nothing given";
    size_t packed = round_trip(text, copy, sizeof copy);
    if (packed == 0 || strcmp(copy, text) != 0) {
        printf("round trip of '%s' failed\n", text);
        return 1;
    }
    printf("packed '%s' into %u bytes and back\n", copy, (unsigned)packed);
    return 0;
}

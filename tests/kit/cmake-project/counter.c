/*
 * Prints the argument count and one CRC-32 chained through every argument's bytes, terminators
 * excluded.
 */
#include <stdio.h>
#include <string.h>
#include <zlib.h>

int main(int argc, char **argv)
{
    unsigned long crc = crc32(0, Z_NULL, 0);
    for (int i = 1; i < argc; i++)
        crc = crc32(crc, (const Bytef *)argv[i], strlen(argv[i]));
    printf("%d arguments, crc %08lx\n", argc - 1, crc);
    return 0;
}

// fputc(), putchar(): one write of one byte.
#include <stdio.h>

extern "C" int fputc(int c, FILE *stream)
{
    const unsigned char byte = static_cast<unsigned char>(c);
    return fwrite_bytes(&byte, 1, stream) == 1 ? byte : EOF;
}

extern "C" int putchar(int c)
{
    return fputc(c, stdout);
}

// fgetc(): one read of one byte.  There is no end-of-file indicator: EOF
// stands for end of file and error alike, errno tells them apart.
#include <stdio.h>

extern "C" int fgetc(FILE *stream)
{
    unsigned char c;
    return fread_bytes(&c, 1, stream) == 1 ? c : EOF;
}

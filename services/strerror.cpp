// strerror: the table's text, or "error N" for numbers without one.
#include <stdio.h>
#include <string.h>

// The prefix is there from the start; each call writes only the digits
// behind it.  "error 4294967295" is the longest text: 16 bytes and the zero.
static char strerror_buffer[32] = "error ";

extern "C" char *strerror(int errnum)
{
    // Negative numbers are taken as unsigned: they fall past the table and
    // are printed as such.
    unsigned n = static_cast<unsigned>(errnum);
    if (n < static_cast<unsigned>(sys_nerr) && sys_errlist[n])
        return const_cast<char *>(sys_errlist[n]);

    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n);
    char *p = strerror_buffer + 6;
    while (count)
        *p++ = digits[--count];
    *p = 0;
    return strerror_buffer;
}

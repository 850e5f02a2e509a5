// strerror: the table's text, or "error N" for numbers without one.
#include <string.h>

#include "internal/error_text.h"

// The prefix is there from the start; each call writes only the digits
// behind it.  "error 4294967295" is the longest text: 16 bytes and the zero.
static char strerror_buffer[32] = "error ";

extern "C" char *strerror(int errnum)
{
    // Negative numbers are taken as unsigned: they fall past the table and
    // are printed as such.
    const char *text = tarn::error_text(static_cast<unsigned>(errnum), strerror_buffer + 6);
    return const_cast<char *>(text ? text : strerror_buffer);
}

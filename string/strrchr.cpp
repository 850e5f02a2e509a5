// strrchr: the last byte equal to the low byte of c; the terminator does not
// take part, so strrchr(s, 0) is null.  Finds the end, then scans back.
#include <string.h>

#include "string/string_scan.h"

extern "C" char *strrchr(const char *s, int c)
{
    if (static_cast<unsigned char>(c) == 0)
        return nullptr;
    return static_cast<char *>(const_cast<void *>(string_scan::last_byte(s, c, strlen(s))));
}

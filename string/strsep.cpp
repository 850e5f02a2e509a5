// strsep: splits off the field before the next delimiter, empty fields
// included; after the last field *stringp is null.
#include <string.h>

extern "C" char *strsep(char **stringp, const char *delim)
{
    char *field = *stringp;
    if (!field)
        return nullptr;
    char *end = strpbrk(field, delim);
    if (end) {
        *end = 0;
        *stringp = end + 1;
    } else {
        *stringp = nullptr;
    }
    return field;
}

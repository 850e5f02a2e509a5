// strstr: memmem over the two strings' lengths, so an empty needle gives null
// rather than the haystack.
#include <string.h>

extern "C" char *strstr(const char *haystack, const char *needle)
{
    return static_cast<char *>(memmem(haystack, strlen(haystack), needle, strlen(needle)));
}

// strtok: strsep that passes over empty fields.  Every delimiter it passes is
// overwritten with NUL, and once the text is used up strtok_position is null,
// so later calls with a null first argument return null.
#include <string.h>

extern "C" {

// Where the next strtok(nullptr, ...) continues.
char *strtok_position;

char *strtok(char *s, const char *delim)
{
    if (s)
        strtok_position = s;
    char *token;
    do
        token = strsep(&strtok_position, delim);
    while (token && !*token);
    return token;
}

}

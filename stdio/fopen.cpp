// fopen(): the mode string becomes open flags; the handle is the descriptor
// plus one, so a failed open (-1) comes back as the null pointer.
#include <fcntl.h>
#include <stdio.h>

extern "C" FILE *fopen(const char *path, const char *mode)
{
    int flags = O_RDONLY;
    bool plus = false;
    // The last of 'r', 'w' and 'a' decides; anything else but '+' ('b', for
    // one) means nothing here.
    for (; *mode; ++mode) {
        switch (*mode) {
        case 'r':
            flags = O_RDONLY;
            break;
        case 'w':
            flags = O_WRONLY | O_CREAT | O_TRUNC;
            break;
        case 'a':
            flags = O_WRONLY | O_CREAT | O_APPEND;
            break;
        case '+':
            plus = true;
            break;
        }
    }
    if (plus)
        flags = (flags & ~O_ACCMODE) | O_RDWR;
    return fdopen(open(path, flags, 0666), nullptr);
}

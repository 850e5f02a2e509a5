// fopen(): the mode string becomes open flags; the handle is the descriptor
// plus one, so a failed open (-1) comes back as the null pointer.
#include <fcntl.h>
#include <stdio.h>

extern "C" FILE *fopen(const char *path, const char *mode)
{
    int flags = O_RDONLY, extra = 0;
    bool plus = false;
    // The last of 'r', 'w' and 'a' decides; '+' makes it read-write, 'x'
    // refuses an existing file (never truncate what "wx" was meant to
    // protect), 'e' closes on exec, wherever they stand; anything else ('b',
    // for one) means nothing here.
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
        case 'x':
            extra |= O_EXCL;
            break;
        case 'e':
            extra |= O_CLOEXEC;
            break;
        }
    }
    if (plus)
        flags = (flags & ~O_ACCMODE) | O_RDWR;
    return fdopen(open(path, flags | extra, 0666), nullptr);
}

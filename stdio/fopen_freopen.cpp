// fopen(), freopen(): the mode string becomes open flags; the handle is the
// descriptor plus one, so a failed open (-1) comes back as the null pointer.
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include "internal/stream_state.h"

namespace {

// The last of 'r', 'w' and 'a' decides; '+' makes it read-write, 'x' refuses
// an existing file (never truncate what "wx" was meant to protect), 'e'
// closes on exec, wherever they stand; anything else ('b', for one) means
// nothing here.
int open_flags(const char *mode)
{
    int flags = O_RDONLY, extra = 0;
    bool plus = false;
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
    return flags | extra;
}

} // namespace

extern "C" FILE *fopen(const char *path, const char *mode)
{
    return fdopen(open(path, open_flags(mode), 0666), mode);
}

// The stream keeps its handle, so the new file must land on the stream's
// own descriptor.  A named file is opened after the old one is closed (the
// descriptor is then free and usually the one open returns); a null path
// opens the stream's own file again, through /proc, with the new mode.  On
// failure the stream is closed.
extern "C" FILE *freopen(const char *path, const char *mode, FILE *stream)
{
    const int fd = fileno(stream);
    const bool same_file = !path;
    char own[32] = "/proc/self/fd/";
    if (same_file) {
        char digits[12], *d = digits;
        unsigned n = static_cast<unsigned>(fd);
        do
            *d++ = static_cast<char>('0' + n % 10);
        while (n /= 10);
        char *at = own + 14;
        while (d != digits)
            *at++ = *--d;
        *at = '\0';
        path = own;
    } else {
        close(fd);
    }
    const int flags = open_flags(mode);
    int got = open(path, flags, 0666);
    if (got >= 0 && got != fd) {
        // dup3 replaces what is still open on fd (the file named by the null
        // path) in one step.
        int moved = dup3(got, fd, flags & O_CLOEXEC);
        close(got);
        got = moved;
    }
    if (got < 0) {
        if (same_file)
            close(fd);
        return nullptr;
    }
    return fdopen(fd, mode);
}

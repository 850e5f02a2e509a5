// getdelim(), getline(): one byte per read, as every stream input here (there
// is no buffer to read ahead into), so nothing past the delimiter is taken
// from the descriptor.
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>

extern "C" ssize_t getdelim(char **line, size_t *size, int delim, FILE *stream)
{
    if (!line || !size) {
        errno = EINVAL;
        return -1;
    }
    char *buffer = *line;
    size_t capacity = buffer ? *size : 0;
    size_t count = 0;
    for (;;) {
        // Room for the next byte and the NUL before the byte is read, so a
        // failed growth loses nothing.
        if (count + 2 > capacity) {
            size_t grown = capacity < 64 ? 128 : capacity * 2;
            char *moved = capacity > SSIZE_MAX / 2 ? nullptr
                                                   : static_cast<char *>(realloc(buffer, grown));
            if (!moved) {
                if (count < capacity)
                    buffer[count] = '\0';
                errno = capacity > SSIZE_MAX / 2 ? EOVERFLOW : ENOMEM;
                return -1;
            }
            *line = buffer = moved;
            *size = capacity = grown;
        }
        unsigned char c;
        if (fread_bytes(&c, 1, stream) != 1)
            break;
        buffer[count++] = static_cast<char>(c);
        if (c == static_cast<unsigned char>(delim))
            break;
    }
    buffer[count] = '\0';
    return count ? static_cast<ssize_t>(count) : -1;
}

extern "C" ssize_t getline(char **line, size_t *size, FILE *stream)
{
    return getdelim(line, size, '\n', stream);
}

// fread_bytes(), fwrite_bytes(): move a whole count of bytes between a buffer
// and a descriptor, continuing short transfers.  These are the only places
// where stream data meets the kernel.
#include <errno.h>
#include <stdio.h>
#include <unistd.h>

namespace {

// One loop for both directions.  An interrupted call is not a failure: it is
// repeated, with errno put back to 0 so that ferror() does not report it.
// 0 (end of file, or nothing more could be written) and any other error stop.
template <auto kernel_call, typename Byte>
inline size_t transfer(Byte *buf, size_t count, FILE *stream)
{
    const int fd = fileno(stream);
    size_t total = 0;
    while (count != 0) {
        const ssize_t moved = kernel_call(fd, buf, count);
        if (moved > 0) {
            buf += moved;
            count -= moved;
            total += moved;
        } else if (moved < 0 && errno == EINTR) {
            errno = 0;
        } else {
            break;
        }
    }
    return total;
}

} // namespace

extern "C" size_t fread_bytes(void *buf, size_t count, FILE *stream)
{
    return transfer<read>(static_cast<unsigned char *>(buf), count, stream);
}

extern "C" size_t fwrite_bytes(const void *buf, size_t count, FILE *stream)
{
    return transfer<write>(static_cast<const unsigned char *>(buf), count, stream);
}

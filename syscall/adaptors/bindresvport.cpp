// bindresvport(): bind a socket to a free reserved port, 768 to 1023.
#include <errno.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr unsigned short first_port = 768;
constexpr unsigned short end_port = 1024;
constexpr int port_count = end_port - first_port;
} // namespace

// The next port to try, in host byte order: 0 until the first call, then
// 768 to 1024 (1024 wraps to 768 before use).  After a success it holds the
// port just bound, so the next call starts there.
static unsigned short next_reserved_port;

extern "C" int bindresvport(int fd, struct sockaddr_in *address)
{
    struct sockaddr_in any;
    if (!address) {
        any = {};
        any.sin_family = AF_INET;
        address = &any;
    } else if (address->sin_family != AF_INET) {
        errno = EPFNOSUPPORT;
        return -1;
    }
    // Processes started together begin at different ports.
    if (next_reserved_port == 0)
        next_reserved_port = first_port + getpid() % port_count;
    // Any failure of bind, not only a busy port, moves on to the next one;
    // after a full round the last bind's errno stands.
    for (int tries = 0; tries < port_count; ++tries) {
        if (next_reserved_port == end_port)
            next_reserved_port = first_port;
        address->sin_port = htons(next_reserved_port);
        const int r = bind(fd, reinterpret_cast<struct sockaddr *>(address), sizeof *address);
        if (r != -1)
            return r;
        ++next_reserved_port;
    }
    return -1;
}

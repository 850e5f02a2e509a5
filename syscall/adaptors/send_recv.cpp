// send(), recv(): sendto and recvfrom without an address.
#include <sys/socket.h>

extern "C" ssize_t send(int fd, const void *data, size_t length, int flags)
{
    return sendto(fd, data, length, flags, nullptr, 0);
}

extern "C" ssize_t recv(int fd, void *data, size_t length, int flags)
{
    return recvfrom(fd, data, length, flags, nullptr, nullptr);
}

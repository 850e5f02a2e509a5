// inet_ntoa: dotted text of an IPv4 address, in a buffer the next call reuses.
#include <arpa/inet.h>

// "255.255.255.255" and the terminator.
static char ntoa_buffer[16];

extern "C" char *inet_ntoa(struct in_addr in)
{
    inet_ntop(AF_INET, &in, ntoa_buffer, sizeof ntoa_buffer);
    return ntoa_buffer;
}

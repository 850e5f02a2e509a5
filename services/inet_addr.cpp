// inet_addr: inet_aton's address as one value, or INADDR_NONE.
#include <arpa/inet.h>

extern "C" in_addr_t inet_addr(const char *cp)
{
    struct in_addr address;
    return inet_aton(cp, &address) ? address.s_addr : INADDR_NONE;
}

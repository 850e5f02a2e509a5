// inet_ntop: an address as text, IPv4 dotted, IPv6 in eight full groups.
// Pure work (no kernel calls), so it also builds for the host.
#include <arpa/inet.h>
#include <errno.h>
#include <string.h>

namespace {

char *put_decimal(char *p, unsigned value)
{
    if (value >= 100)
        *p++ = static_cast<char>('0' + value / 100);
    if (value >= 10)
        *p++ = static_cast<char>('0' + value / 10 % 10);
    *p++ = static_cast<char>('0' + value % 10);
    return p;
}

// Lower case, no leading zeros; a zero group is "0".
char *put_hex(char *p, unsigned value)
{
    int shift = 12;
    while (shift > 0 && (value >> shift) == 0)
        shift -= 4;
    for (; shift >= 0; shift -= 4)
        *p++ = "0123456789abcdef"[(value >> shift) & 15];
    return p;
}

} // namespace

extern "C" const char *inet_ntop(int af, const void *src, char *dst, socklen_t size)
{
    const auto *bytes = static_cast<const unsigned char *>(src);
    // The longest text: eight groups of ffff and seven colons.
    char text[40];
    char *p = text;
    if (af == AF_INET) {
        for (int i = 0; i < 4; ++i) {
            p = put_decimal(p, bytes[i]);
            *p++ = '.';
        }
    } else if (af == AF_INET6) {
        // Each group is stored high byte first.
        for (int i = 0; i < 16; i += 2) {
            p = put_hex(p, bytes[i] << 8 | bytes[i + 1]);
            *p++ = ':';
        }
    } else {
        errno = EAFNOSUPPORT;
        return nullptr;
    }
    const size_t length = static_cast<size_t>(--p - text);   // drop the last separator

    // Too small: the caller still gets as much of the text as fits.
    if (length >= size) {
        if (size != 0) {
            memcpy(dst, text, size - 1);
            dst[size - 1] = 0;
        }
        errno = ENOSPC;
        return nullptr;
    }
    memcpy(dst, text, length);
    dst[length] = 0;
    return dst;
}

// inet_pton: text to an address.  IPv4 is exactly four decimal numbers of
// one to three digits, 0 to 255, joined by single dots, with nothing before,
// between or after them; a leading zero ("01") is refused, as it would be
// octal to other readers.  Programs validate addresses with it, so it is
// strict where inet_aton is lenient.  IPv6 is eight
// groups of one to four hexadecimal digits, or fewer with one "::" standing
// for the missing zero groups; a lone ':' at either end, a fifth digit in a
// group and a dotted IPv4 tail are refused.
// Pure work (no kernel calls), so it also builds for the host.
#include <arpa/inet.h>
#include <ctype.h>
#include <errno.h>
#include <string.h>

namespace {

int read_ipv4(const unsigned char *s, unsigned char *out)
{
    unsigned char bytes[4];
    for (int i = 0; i < 4; ++i) {
        if (i != 0 && *s++ != '.')
            return 0;
        unsigned value = 0, digits = 0;
        for (; static_cast<unsigned>(*s - '0') <= 9; ++s) {
            if (digits++ == 1 && value == 0)
                return 0;
            value = value * 10 + (*s - '0');
            if (value > 255)
                return 0;
        }
        if (digits == 0)
            return 0;
        bytes[i] = static_cast<unsigned char>(value);
    }
    if (*s)
        return 0;
    // The address is stored only once the whole text was read.
    memcpy(out, bytes, sizeof bytes);
    return 1;
}

int read_ipv6(const unsigned char *s, unsigned char *out)
{
    // First pass: check every character and count the colons and the
    // double colons; nothing is stored unless the text is an address.
    unsigned colons = 0, doubles = 0, digits = 0;
    for (size_t i = 0; s[i]; ++i) {
        if (s[i] == ':') {
            ++colons;
            digits = 0;
            if (s[i + 1] == ':')
                ++doubles;
            else if (i == 0 || (s[i + 1] == 0 && s[i - 1] != ':'))
                return 0;   // a lone colon at the start or at the end
        } else if (!(char_class_table[s[i] + 1] & CC_XDIGIT) || ++digits > 4) {
            return 0;
        }
    }
    if (colons > 7 || doubles > 1 || (doubles == 0 && colons != 7))
        return 0;

    // Second pass: the first colon of "::" skips the groups it stands for,
    // so those after it end at the last group.  With at most seven colons
    // the index never passes 7.
    memset(out, 0, 16);
    unsigned group = 0;
    for (; *s; ++s) {
        if (*s == ':') {
            group += s[1] == ':' ? 8 - colons : 1;
            continue;
        }
        const unsigned digit = *s <= '9' ? *s - '0' : (*s | 0x20) - 'a' + 10;
        const unsigned value = (out[2 * group] << 8 | out[2 * group + 1]) * 16 + digit;
        out[2 * group] = static_cast<unsigned char>(value >> 8);
        out[2 * group + 1] = static_cast<unsigned char>(value);
    }
    return 1;
}

} // namespace

extern "C" int inet_pton(int af, const char *src, void *dst)
{
    if (af == AF_INET)
        return read_ipv4(reinterpret_cast<const unsigned char *>(src), static_cast<unsigned char *>(dst));
    if (af != AF_INET6) {
        errno = EAFNOSUPPORT;
        return -1;
    }
    return read_ipv6(reinterpret_cast<const unsigned char *>(src), static_cast<unsigned char *>(dst));
}

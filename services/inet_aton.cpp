// inet_aton: four decimal numbers 0 to 255 joined by single dots.  White
// space may come before each number; whatever follows the fourth is not
// looked at.  A number is a run of digits with no sign, and the whole run
// counts: "256" and "2555" are out of range, not taken modulo 256.
// Pure work (no kernel calls), so it also builds for the host.
#include <arpa/inet.h>
#include <ctype.h>
#include <string.h>

extern "C" int inet_aton(const char *cp, struct in_addr *inp)
{
    const auto *s = reinterpret_cast<const unsigned char *>(cp);
    unsigned char bytes[4];
    for (int i = 0; i < 4; ++i) {
        if (i != 0 && *s++ != '.')
            return 0;
        while (char_class_table[*s + 1] & CC_SPACE)
            ++s;
        if (static_cast<unsigned>(*s - '0') > 9)
            return 0;
        unsigned value = 0;
        do {
            value = value * 10 + (*s++ - '0');
            if (value > 255)
                return 0;
        } while (static_cast<unsigned>(*s - '0') <= 9);
        bytes[i] = static_cast<unsigned char>(value);
    }
    // The address is stored only once all four numbers were read.
    memcpy(inp, bytes, sizeof bytes);
    return 1;
}

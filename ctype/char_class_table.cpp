// The class table: one byte of CC_* bits for EOF and each of the 256 byte values.
#include <ctype.h>

namespace {

constexpr unsigned char class_of(int c)
{
    if (c < 0)
        return 0; // EOF
    if (c <= 0x07)
        return CC_CNTRL;
    if (c <= 0x0D) // backspace to carriage return: backspace counts as space too
        return CC_CNTRL | CC_SPACE;
    if (c <= 0x1F)
        return CC_CNTRL;
    if (c == 0x20 || c == 0xA0)
        return CC_SPACE | CC_PRINT;
    if (c >= 0x30 && c <= 0x39)
        return CC_DIGIT | CC_XDIGIT | CC_PRINT;
    if (c >= 0x41 && c <= 0x46)
        return CC_UPPER | CC_XDIGIT | CC_PRINT;
    if (c >= 0x47 && c <= 0x5A)
        return CC_UPPER | CC_PRINT;
    if (c >= 0x61 && c <= 0x66)
        return CC_LOWER | CC_XDIGIT | CC_PRINT;
    if (c >= 0x67 && c <= 0x7A)
        return CC_LOWER | CC_PRINT;
    if (c >= 0x7F && c <= 0x9F)
        return CC_CNTRL;
    if (c == 0xD7 || c == 0xF7) // multiplication and division signs
        return CC_PUNCT | CC_PRINT;
    if (c >= 0xC0 && c <= 0xDE)
        return CC_UPPER | CC_PRINT;
    if (c >= 0xDF) // sharp s and the small letters, 0xFF included
        return CC_LOWER | CC_PRINT;
    return CC_PUNCT | CC_PRINT; // ASCII punctuation and the Latin-1 signs 0xA1-0xBF
}

struct table {
    unsigned char entry[257];
    constexpr table() : entry{}
    {
        for (int c = -1; c <= 255; ++c)
            entry[c + 1] = class_of(c);
    }
};

constexpr table built;

} // namespace

extern "C" {
constinit const unsigned char char_class_table[257] = {
#define ROW(i) built.entry[i], built.entry[i + 1], built.entry[i + 2], built.entry[i + 3], \
               built.entry[i + 4], built.entry[i + 5], built.entry[i + 6], built.entry[i + 7]
    ROW(0), ROW(8), ROW(16), ROW(24), ROW(32), ROW(40), ROW(48), ROW(56),
    ROW(64), ROW(72), ROW(80), ROW(88), ROW(96), ROW(104), ROW(112), ROW(120),
    ROW(128), ROW(136), ROW(144), ROW(152), ROW(160), ROW(168), ROW(176), ROW(184),
    ROW(192), ROW(200), ROW(208), ROW(216), ROW(224), ROW(232), ROW(240), ROW(248),
    built.entry[256],
#undef ROW
};
}

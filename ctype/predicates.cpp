// The class predicates and the two case conversions.  Table look-ups return
// the masked class bits; the three range tests return exactly 1.
#include <ctype.h>

namespace {
inline int entry(int c) { return char_class_table[c + 1]; }
} // namespace

extern "C" {

int isalnum(int c) { return entry(c) & (CC_UPPER | CC_LOWER | CC_DIGIT); }
int isalpha(int c) { return entry(c) & (CC_UPPER | CC_LOWER); }
int isascii(int c) { return (c & ~0x7F) == 0; }
int isblank(int c) { return c == '\t' || c == ' '; }
int iscntrl(int c) { return entry(c) & CC_CNTRL; }
int isdigit(int c) { return static_cast<unsigned>(c - '0') <= 9; }
int isgraph(int c) { return entry(c) & (CC_UPPER | CC_LOWER | CC_DIGIT | CC_PUNCT); }
int islower(int c) { return entry(c) & CC_LOWER; }
int isprint(int c) { return entry(c) & CC_PRINT; }
int ispunct(int c) { return entry(c) & CC_PUNCT; }
int isspace(int c) { return entry(c) & CC_SPACE; }
int isupper(int c) { return entry(c) & CC_UPPER; }
int isxdigit(int c) { return entry(c) & CC_XDIGIT; }

// Letters move by 0x20, guided by the table.  Every upper-case letter lacks
// bit 0x20, so tolower only sets it; toupper subtracts, which takes the two
// lower-case letters without a partner, 0xDF and 0xFF, to 0xBF and 0xDF.
int tolower(int c) { return entry(c) & CC_UPPER ? c + 0x20 : c; }
int toupper(int c) { return entry(c) & CC_LOWER ? c - 0x20 : c; }

}

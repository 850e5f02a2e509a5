/* Character classes of single bytes, with the Latin-1 upper half classified.
 * No locale: the table is fixed.  Each function reads one entry of
 * char_class_table (index c + 1, so EOF is index 0) except isascii, isblank
 * and isdigit, which are range tests. */
#ifndef _TARN_CTYPE_H
#define _TARN_CTYPE_H

#include <bits/cdefs.h>

#define CC_UPPER 0x01
#define CC_LOWER 0x02
#define CC_DIGIT 0x04
#define CC_XDIGIT 0x08
#define CC_SPACE 0x10
#define CC_PRINT 0x20
#define CC_PUNCT 0x40
#define CC_CNTRL 0x80

__TARN_BEGIN_DECLS

extern const unsigned char char_class_table[257];

int isalnum(int c);
int isalpha(int c);
int isascii(int c);
int isblank(int c);
int iscntrl(int c);
int isdigit(int c);
int isgraph(int c);
int islower(int c);
int isprint(int c);
int ispunct(int c);
int isspace(int c);
int isupper(int c);
int isxdigit(int c);
int tolower(int c);
int toupper(int c);

__TARN_END_DECLS

#endif

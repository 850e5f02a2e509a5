/* Case-insensitive comparisons (letters fold to upper case through the
 * class table, the Latin-1 letters included). */
#ifndef _TARN_STRINGS_H
#define _TARN_STRINGS_H

#include <bits/cdefs.h>
#include <bits/types.h>

__TARN_BEGIN_DECLS

int strcasecmp(const char *s1, const char *s2);
int strncasecmp(const char *s1, const char *s2, size_t n);

__TARN_END_DECLS

#endif

/* Shell wildcard matching of file names: '*', '?', bracket expressions
 * ('!' negates, ranges compare signed bytes, no classes) and backslash
 * escapes, over bytes.  fnmatch returns 0 for a match and FNM_NOMATCH
 * otherwise; there is no error result.  With FNM_PATHNAME a '*' may end just
 * before a '/'; a backslash that ends the pattern is an ordinary character.
 * Time grows with pattern length times string length, never faster; patterns
 * longer than 512 KiB match nothing. */
#ifndef _TARN_FNMATCH_H
#define _TARN_FNMATCH_H

#include <bits/cdefs.h>

#define FNM_NOMATCH 1

#define FNM_PATHNAME 1 /* a '/' is matched only by a '/' */
#define FNM_NOESCAPE 2 /* the backslash is an ordinary character */
#define FNM_PERIOD 4   /* leading periods must be matched by '.' */

__TARN_BEGIN_DECLS

int fnmatch(const char *pattern, const char *string, int flags);

__TARN_END_DECLS

#endif

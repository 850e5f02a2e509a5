/* Path name parts, in the forms that may change their argument: trailing
 * slashes are cut off in place.  Including this header makes basename the
 * form declared here, also where <string.h> declares the one that never
 * changes its argument. */
#ifndef _TARN_LIBGEN_H
#define _TARN_LIBGEN_H

#include <bits/cdefs.h>

__TARN_BEGIN_DECLS

/* The last component without trailing slashes: "/" for "/" and for
 * "//", "." for a null or empty path. */
char *__xpg_basename(char *path);
/* All but the last component, without trailing slashes: "." when there is
 * no slash, "/" when the slash is the first character, "." for a null or
 * empty path. */
char *dirname(char *path);

__TARN_END_DECLS

#define basename __xpg_basename

#endif

/* <libgen.h> before <string.h> with _GNU_SOURCE: the two must still
 * compile together, and basename stays the form of <libgen.h>. */
#define _GNU_SOURCE
#include <libgen.h>
#include <string.h>

const char *order_basename(char *path);
const char *order_basename(char *path) { return basename(path); }

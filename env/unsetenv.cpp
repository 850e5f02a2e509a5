// unsetenv: removes every entry for the name.  An environment received at
// start-up may hold a name twice; removing only the first would leave the
// variable set (getenv finds the second) while reporting success.
#include <errno.h>
#include <stdlib.h>
#include <unistd.h>

#include "internal/environment.h"

extern "C" int unsetenv(const char *name)
{
    if (!tarn::env_name_valid(name)) {
        errno = EINVAL;
        return -1;
    }
    if (!environ)
        return 0;
    const size_t n = strlen(name);
    // Slots are written only once an entry has gone, so an array in
    // read-only memory is safe while the name is absent.  The removed
    // strings are not freed.
    char **out = environ, **in = environ;
    for (; *in; in++) {
        if (tarn::env_entry_names(*in, name, n))
            continue;
        if (out != in)
            *out = *in;
        out++;
    }
    if (out != in)
        *out = nullptr;
    return 0;
}

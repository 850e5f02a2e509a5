// getenv: the value of the first entry for the name.  The name is not
// checked: an empty one finds the first entry that begins with '='.
#include <stdlib.h>
#include <unistd.h>

#include "internal/environment.h"

extern "C" char *getenv(const char *name)
{
    const size_t n = strlen(name);
    if (!environ)
        return nullptr;
    for (char **e = environ; *e; e++)
        if (tarn::env_entry_names(*e, name, n))
            return *e + n + 1;
    return nullptr;
}

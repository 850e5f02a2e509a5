// putenv: stores a copy, so the caller may reuse or free its buffer.
#include <errno.h>
#include <stdlib.h>

#include "internal/environment.h"

extern "C" int putenv(char *string)
{
    const char *eq = string ? strchr(string, '=') : nullptr;
    if (!eq) {
        errno = EINVAL;
        return -1;
    }
    char *copy = strdup(string);
    if (!copy)
        return -1;
    return env_store_entry(copy, static_cast<size_t>(eq - string) + 1, 1);
}

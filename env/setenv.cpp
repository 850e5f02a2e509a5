// setenv: a new heap string "name=value" for env_store_entry.
#include <errno.h>
#include <stdlib.h>

#include "internal/environment.h"

extern "C" int setenv(const char *name, const char *value, int overwrite)
{
    if (!tarn::env_name_valid(name)) {
        errno = EINVAL;
        return -1;
    }
    const size_t n = strlen(name), v = strlen(value);
    // Room for the name, the '=' and the value with its terminator: name "A" and value "bc" take 1
    // + 1 + 3 = 5 bytes.
    char *s = static_cast<char *>(malloc(n + v + 2));
    if (!s)
        return -1;
    memcpy(s, name, n);
    s[n] = '=';
    memcpy(s + n + 1, value, v + 1);
    // The match length n + 1 takes in the '=', so setting "A" never replaces an entry "AB=x".
    return env_store_entry(s, n + 1, overwrite);
}

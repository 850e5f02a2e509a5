// What the environment functions share: the array this library allocated
// for `environ`, and the rule that says whether an entry holds a name.
#ifndef TARN_INTERNAL_ENVIRONMENT_H
#define TARN_INTERNAL_ENVIRONMENT_H

#include <stddef.h>
#include <string.h>

extern "C" {
// The heap array `environ` was last moved to, and its slots (terminator
// included); null and 0 until the first variable is added.
extern char **owned_environ;
extern size_t owned_environ_slots;
// One null slot in read-only memory: the environment after clearenv.
extern char *const empty_environ[1];

// Stores s (a heap string "name=value"; len covers the name and its '=')
// in the environment; 0, or -1 after freeing s when no memory is left.
int env_store_entry(char *s, size_t len, int overwrite);
}

namespace tarn {

// The entry is "name=..." for a name of n characters.
inline bool env_entry_names(const char *entry, const char *name, size_t n)
{
    return strncmp(entry, name, n) == 0 && entry[n] == '=';
}

// A name setenv and unsetenv accept: not null, not empty, no '='.
inline bool env_name_valid(const char *name)
{
    return name && *name && !strchr(name, '=');
}

} // namespace tarn

#endif

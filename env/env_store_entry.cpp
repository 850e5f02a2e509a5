// env_store_entry: puts a prepared "name=value" string into the environment.
//
// The start-up array, and any array a program installs, belong to their
// owners: they are read, and written only inside their terminator.  The first
// addition copies the current array into a heap array with 32 spare slots;
// later additions fill the spare slots and double the array when it is full.
// Strings placed in the environment are never freed: a program may still
// hold them (getenv results, its own putenv buffers before copying existed).
#include <stdlib.h>
#include <unistd.h>

#include "internal/environment.h"

extern "C" {

char **owned_environ;
size_t owned_environ_slots;

int env_store_entry(char *s, size_t len, int overwrite)
{
    size_t used = 1; // slots in use, terminator included
    if (environ) {
        for (char **e = environ; *e; e++, used++) {
            if (strncmp(*e, s, len) == 0) {
                if (overwrite)
                    *e = s;
                else
                    free(s);
                return 0;
            }
        }
    }

    // A program (or clearenv) has put another array in place: ours is no
    // longer reachable through environ.
    if (owned_environ && environ != owned_environ) {
        free(owned_environ);
        owned_environ = nullptr;
        owned_environ_slots = 0;
    }

    char **array = owned_environ;
    if (!array || used >= owned_environ_slots) {
        size_t slots;
        if (array) {
            slots = owned_environ_slots * 2;
            array = static_cast<char **>(realloc(array, slots * sizeof *array));
        } else {
            slots = used + 32;
            array = static_cast<char **>(malloc(slots * sizeof *array));
            if (array && environ)
                memcpy(array, environ, used * sizeof *array);
        }
        if (!array) {
            free(s);
            return -1;
        }
        owned_environ = array;
        owned_environ_slots = slots;
        environ = array;
    }
    array[used - 1] = s;
    array[used] = nullptr;
    return 0;
}

} // extern "C"

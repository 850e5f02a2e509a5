// clearenv: an empty environment.  Nothing is freed; the next addition
// notices that environ left the heap array and starts a new one.
#include <stdlib.h>
#include <unistd.h>

#include "internal/environment.h"

extern "C" {

char *const empty_environ[1] = {nullptr};

int clearenv(void)
{
    environ = const_cast<char **>(empty_environ);
    return 0;
}

} // extern "C"

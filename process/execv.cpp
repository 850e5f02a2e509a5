// execv: execve with the environment as it stands at the call.
#include <unistd.h>

extern "C" int execv(const char *path, char *const argv[])
{
    return execve(path, argv, environ);
}

// getcwd(): the kernel returns the name's length; callers want the buffer.
// A null buffer goes to the kernel as it is: nothing is allocated.
#include <sys/syscall.h>
#include <unistd.h>

extern "C" char *getcwd(char *buffer, size_t size)
{
    return sys_getcwd(buffer, size) < 0 ? nullptr : buffer;
}

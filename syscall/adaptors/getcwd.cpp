// getcwd(): the kernel returns the name's length; callers want the buffer.
// A null buffer goes to the kernel as it is: nothing is allocated.
//
// A working directory outside the process's root (after chroot without
// chdir, or in another mount namespace) comes back as "(unreachable)/...":
// that is no path, and handing it on as one would name a relative path
// under the current directory.  It fails with ENOENT instead.
#include <errno.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" char *getcwd(char *buffer, size_t size)
{
    if (sys_getcwd(buffer, size) < 0)
        return nullptr;
    if (buffer[0] != '/') {
        errno = ENOENT;
        return nullptr;
    }
    return buffer;
}

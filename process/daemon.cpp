// daemon: leaves the terminal behind.  The directory and the standard
// descriptors change in the caller, before the one fork; the caller then
// ends at once (no exit handlers: they belong to the process that goes on),
// and the child heads a new session.
#include <fcntl.h>
#include <unistd.h>

extern "C" int daemon(int nochdir, int noclose)
{
    if (!nochdir && chdir("/") < 0)
        return -1;
    if (!noclose) {
        const int fd = open("/dev/null", O_RDWR);
        if (fd < 0)
            return -1;
        for (int target = 0; target <= 2; target++)
            if (dup2(fd, target) < 0)
                return -1;
        // Opened on a standard descriptor (it was closed): it is one of
        // the three now and stays open.
        if (fd > 2)
            close(fd);
    }
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid > 0)
        _exit(0);
    return setsid();
}

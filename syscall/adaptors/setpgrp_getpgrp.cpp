// setpgrp(), getpgrp(): the calling process's own group.
#include <unistd.h>

extern "C" pid_t setpgrp(void)
{
    return setpgid(0, 0);
}

extern "C" pid_t getpgrp(void)
{
    return getpgid(0);
}

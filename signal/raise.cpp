// raise(): a signal to the calling process.
#include <signal.h>
#include <unistd.h>

extern "C" int raise(int sig)
{
    return kill(getpid(), sig);
}

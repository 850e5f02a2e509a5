// getpriority(): the kernel reports 20 minus the nice value (1 to 40) so
// that no success looks negative; give back the nice value itself.
#include <sys/resource.h>
#include <sys/syscall.h>

extern "C" int getpriority(int which, id_t who)
{
    const int r = sys_getpriority(which, who);
    return r < 0 ? -1 : 20 - r;
}

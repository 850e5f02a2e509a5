// reboot(): the kernel acts only when the two magic numbers come first.
#include <sys/reboot.h>
#include <sys/syscall.h>

extern "C" int reboot(int command)
{
    constexpr unsigned int magic1 = 0xfee1dead;
    constexpr unsigned int magic2 = 0x28121969;
    return sys_reboot(magic1, magic2, static_cast<unsigned int>(command), nullptr);
}

// lseek(): _llseek takes the offset as two words and stores the 64-bit
// result; returning a long long hands it back in EDX:EAX.
#include <sys/syscall.h>
#include <unistd.h>

extern "C" off_t lseek(int fd, off_t offset, int whence)
{
    const unsigned long long u = static_cast<unsigned long long>(offset);
    loff_t result;
    if (sys_llseek(static_cast<unsigned>(fd), static_cast<unsigned long>(u >> 32),
                   static_cast<unsigned long>(u), &result, static_cast<unsigned>(whence)) != 0)
        return -1;
    return result;
}

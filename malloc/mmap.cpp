// mmap: the kernel's mmap2 takes the file offset in 4096-byte units.
#include <errno.h>
#include <sys/mman.h>
#include <sys/syscall.h>

extern "C" void *mmap(void *address, size_t length, int protection, int flags, int fd, off_t offset)
{
    // The offset must be whole units, and the unit count must fit the
    // kernel's 32-bit argument: a negative offset or one of 2^44 or more
    // would otherwise be cut short and map the wrong part of the file.
    if (static_cast<unsigned long long>(offset) & 0xFFFFF00000000FFFull) {
        errno = EINVAL;
        return MAP_FAILED;
    }
    return sys_mmap2(address, length, protection, flags, fd,
                     static_cast<unsigned long>(static_cast<unsigned long long>(offset) >> 12));
}

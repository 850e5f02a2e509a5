// statfs(), fstatfs(): the kernel's 64-bit calls take the record's size.
#include <sys/statfs.h>
#include <sys/syscall.h>

static_assert(sizeof(struct statfs) == 84, "the kernel's i386 statfs64 record is 84 bytes");

extern "C" int statfs(const char *path, struct statfs *record)
{
    return sys_statfs64(path, sizeof *record, record);
}

extern "C" int fstatfs(int fd, struct statfs *record)
{
    return sys_fstatfs64(fd, sizeof *record, record);
}

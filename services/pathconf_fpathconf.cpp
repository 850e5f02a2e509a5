// pathconf(), fpathconf(): the limits of a file's file system.  The kernel's
// statfs record tells the longest name and the block size, and its magic
// number tells the kind of file system, which decides the link limit; the
// other limits are the same everywhere on Linux.
#include <errno.h>
#include <limits.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace {

// Table entries that are not limits but say where the limit comes from.
constexpr int FROM_TYPE = -2;      // the link limit of the kind of file system
constexpr int FROM_NAME = -3;      // f_namelen
constexpr int FROM_BLOCK = -4;     // f_bsize
constexpr int NONE = -1;           // no fixed limit, or no support

// Indexed by the _PC_ name.
constexpr int path_limits[] = {
    FROM_TYPE,  // _PC_LINK_MAX
    255,        // _PC_MAX_CANON: the terminal's line buffer
    255,        // _PC_MAX_INPUT
    FROM_NAME,  // _PC_NAME_MAX
    PATH_MAX,   // _PC_PATH_MAX
    PIPE_BUF,   // _PC_PIPE_BUF
    1,          // _PC_CHOWN_RESTRICTED: only root gives files away
    1,          // _PC_NO_TRUNC: long names fail, they are not cut
    0,          // _PC_VDISABLE: _POSIX_VDISABLE
    NONE,       // _PC_SYNC_IO
    NONE,       // _PC_ASYNC_IO
    NONE,       // _PC_PRIO_IO
    NONE,       // _PC_SOCK_MAXBUF
    64,         // _PC_FILESIZEBITS: off_t
    NONE,       // _PC_REC_INCR_XFER_SIZE
    NONE,       // _PC_REC_MAX_XFER_SIZE
    FROM_BLOCK, // _PC_REC_MIN_XFER_SIZE
    FROM_BLOCK, // _PC_REC_XFER_ALIGN
    FROM_BLOCK, // _PC_ALLOC_SIZE_MIN
    NONE,       // _PC_SYMLINK_MAX: the file system's, not told
    1,          // _PC_2_SYMLINKS
};
static_assert(sizeof path_limits / sizeof path_limits[0] == _PC_2_SYMLINKS + 1);

struct link_limit {
    unsigned long magic;
    long limit;
};
// Where it is not the kernel's usual 127.
constexpr link_limit link_limits[] = {
    {0xEF53, 65000},          // ext2, ext3, ext4
    {0x9123683E, 65535},      // btrfs
    {0x58465342, 2147483647}, // xfs
};

// One copy for both entries.
[[gnu::noinline]] long path_limit(int result, const struct statfs &fs, int name)
{
    if (result < 0)
        return -1;
    if (static_cast<unsigned>(name) > _PC_2_SYMLINKS) {
        errno = EINVAL;
        return -1;
    }
    switch (const int limit = path_limits[name]) {
    case FROM_TYPE:
        for (const link_limit &l : link_limits)
            if (l.magic == fs.f_type)
                return l.limit;
        return 127;
    case FROM_NAME:
        return fs.f_namelen ? static_cast<long>(fs.f_namelen) : NAME_MAX;
    case FROM_BLOCK:
        return static_cast<long>(fs.f_bsize);
    default:
        return limit;
    }
}

} // namespace

extern "C" long pathconf(const char *path, int name)
{
    struct statfs fs;
    return path_limit(statfs(path, &fs), fs, name);
}

extern "C" long fpathconf(int fd, int name)
{
    struct statfs fs;
    return path_limit(fstatfs(fd, &fs), fs, name);
}

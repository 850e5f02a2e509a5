// shm_open, shm_unlink: shared memory objects are files in /dev/shm/.
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr char SHM_DIRECTORY[] = "/dev/shm/";
constexpr size_t SHM_NAME_MAX = 255;

// The object's path in path, or false with errno set.  The name must stay
// one entry of the directory: leading slashes are dropped ("/x" and "x" are
// the same object), and ".", ".." or a name still holding a '/' would reach
// elsewhere.  The empty name gives the directory itself, which the kernel
// refuses to open for writing or unlink.
bool object_path(const char *name, char (&path)[sizeof SHM_DIRECTORY + SHM_NAME_MAX])
{
    while (*name == '/')
        ++name;
    const size_t length = strnlen(name, SHM_NAME_MAX + 1);
    if (length > SHM_NAME_MAX) {
        errno = ENAMETOOLONG;
        return false;
    }
    if (memchr(name, '/', length) || strcmp(name, ".") == 0 || strcmp(name, "..") == 0) {
        errno = EINVAL;
        return false;
    }
    memcpy(path, SHM_DIRECTORY, sizeof SHM_DIRECTORY - 1);
    memcpy(path + sizeof SHM_DIRECTORY - 1, name, length + 1);
    return true;
}

} // namespace

extern "C" int shm_open(const char *name, int oflag, mode_t mode)
{
    char path[sizeof SHM_DIRECTORY + SHM_NAME_MAX];
    return object_path(name, path) ? open_cloexec(path, oflag, mode) : -1;
}

extern "C" int shm_unlink(const char *name)
{
    char path[sizeof SHM_DIRECTORY + SHM_NAME_MAX];
    return object_path(name, path) ? unlink(path) : -1;
}

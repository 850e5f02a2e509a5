// mkstemp(), mkdtemp(): replace the template's trailing "XXXXXX" with
// letters and digits until the file or directory can be created exclusively.
// The names come from a generator of their own, so a program's rand48
// sequence is not disturbed; it is seeded from the clock, the process id
// and the template's address, and moves on with every name tried.
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr char NAME_CHARACTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr unsigned SUFFIX = 6;
// As many names as three of the six characters can spell.
constexpr unsigned ATTEMPTS = 62 * 62 * 62;

unsigned long long name_state;

using create_fn = int (*)(const char *path);

int create_file(const char *path) { return open(path, O_RDWR | O_CREAT | O_EXCL, 0600); }
int create_directory(const char *path) { return mkdir(path, 0700); }

// The created descriptor (or 0 for a directory), or -1 with errno.
int make_unique(char *template_name, create_fn create)
{
    size_t length = strlen(template_name);
    if (length < SUFFIX || strcmp(template_name + length - SUFFIX, "XXXXXX") != 0) {
        errno = EINVAL;
        return -1;
    }
    char *suffix = template_name + length - SUFFIX;
    struct timespec now = {0, 0};
    clock_gettime(CLOCK_REALTIME, &now);
    name_state ^= static_cast<unsigned long long>(now.tv_nsec) << 32 ^
                  static_cast<unsigned long>(now.tv_sec) ^
                  static_cast<unsigned long long>(getpid()) << 16 ^
                  reinterpret_cast<unsigned long>(template_name);
    int saved_errno = errno;
    for (unsigned attempt = 0; attempt < ATTEMPTS; ++attempt) {
        for (unsigned i = 0; i < SUFFIX; ++i) {
            name_state = name_state * 6364136223846793005ULL + 1442695040888963407ULL;
            suffix[i] = NAME_CHARACTERS[static_cast<unsigned>(name_state >> 33) % 62];
        }
        int result = create(template_name);
        if (result >= 0) {
            errno = saved_errno;
            return result;
        }
        if (errno != EEXIST)
            break;
    }
    // The template goes back to its Xs, ready for another try.
    memcpy(suffix, "XXXXXX", SUFFIX);
    return -1;
}

} // namespace

extern "C" int mkstemp(char *template_name) { return make_unique(template_name, create_file); }

extern "C" char *mkdtemp(char *template_name)
{
    return make_unique(template_name, create_directory) < 0 ? nullptr : template_name;
}

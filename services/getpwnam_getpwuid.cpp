// getpwnam, getpwuid: the user database knows root alone.
#include <errno.h>
#include <pwd.h>
#include <string.h>

// Read-only: the strings live in constant data and nothing writes the record.
static const struct passwd root_passwd = {
    const_cast<char *>("root"), const_cast<char *>(""), 0, 0,
    const_cast<char *>("root"), const_cast<char *>("/"), const_cast<char *>("/bin/sh"),
};

static struct passwd *found(bool root)
{
    if (root)
        return const_cast<struct passwd *>(&root_passwd);
    errno = ENOENT;
    return nullptr;
}

extern "C" struct passwd *getpwnam(const char *name)
{
    return found(strcmp(name, "root") == 0);
}

extern "C" struct passwd *getpwuid(uid_t uid)
{
    return found(uid == 0);
}

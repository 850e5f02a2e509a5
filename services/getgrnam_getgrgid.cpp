// getgrnam, getgrgid: the group database knows root alone, with no member list.
#include <errno.h>
#include <grp.h>
#include <string.h>

// Read-only: the strings live in constant data and nothing writes the record.
static const struct group root_group = {
    const_cast<char *>("root"), const_cast<char *>(""), 0, nullptr,
};

static struct group *found(bool root)
{
    if (root)
        return const_cast<struct group *>(&root_group);
    errno = ENOENT;
    return nullptr;
}

extern "C" struct group *getgrnam(const char *name)
{
    return found(strcmp(name, "root") == 0);
}

extern "C" struct group *getgrgid(gid_t gid)
{
    return found(gid == 0);
}

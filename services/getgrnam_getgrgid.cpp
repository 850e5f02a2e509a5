// getgrnam, getgrgid: the group database knows root alone, with no member list.
#include <grp.h>
#include <string.h>

#include "internal/root_record.h"

static const struct group root_group = {
    const_cast<char *>("root"), const_cast<char *>(""), 0, nullptr,
};

extern "C" struct group *getgrnam(const char *name)
{
    return root_record(root_group, strcmp(name, "root") == 0);
}

extern "C" struct group *getgrgid(gid_t gid)
{
    return root_record(root_group, gid == 0);
}

// getpwnam, getpwuid: the user database knows root alone.
#include <pwd.h>
#include <string.h>

#include "internal/root_record.h"

static const struct passwd root_passwd = {
    const_cast<char *>("root"), const_cast<char *>(""), 0, 0,
    const_cast<char *>("root"), const_cast<char *>("/"), const_cast<char *>("/bin/sh"),
};

extern "C" struct passwd *getpwnam(const char *name)
{
    return root_record(root_passwd, strcmp(name, "root") == 0);
}

extern "C" struct passwd *getpwuid(uid_t uid)
{
    return root_record(root_passwd, uid == 0);
}

// getpwnam, getpwuid: the first line of /etc/passwd with that name or
// number (root's built-in line when the file does not exist).  The record
// and its strings are overwritten by the next call of either.
#include <pwd.h>

#include "internal/user_file.h"

namespace {
passwd record;
tarn::user_static found = {&record, tarn::fill_passwd, nullptr, 0};
} // namespace

extern "C" struct passwd *getpwnam(const char *name)
{
    return static_cast<passwd *>(tarn::find_user_static(tarn::passwd_database, name, 0, found));
}

extern "C" struct passwd *getpwuid(uid_t uid)
{
    return static_cast<passwd *>(tarn::find_user_static(tarn::passwd_database, nullptr, uid, found));
}

// getgrnam, getgrgid: the first line of /etc/group with that name or
// number (root's built-in line when the file does not exist).  The record
// and its strings are overwritten by the next call of either.
#include <grp.h>

#include "internal/user_file.h"

namespace {
group record;
tarn::user_static found = {&record, tarn::fill_group, nullptr, 0};
} // namespace

extern "C" struct group *getgrnam(const char *name)
{
    return static_cast<group *>(tarn::find_user_static(tarn::group_database, name, 0, found));
}

extern "C" struct group *getgrgid(gid_t gid)
{
    return static_cast<group *>(tarn::find_user_static(tarn::group_database, nullptr, gid, found));
}

// getgrnam_r, getgrgid_r: the look-ups into the caller's record and buffer
// (ERANGE when the buffer is too small for the line's strings).
#include <grp.h>

#include "internal/user_file.h"

extern "C" int getgrnam_r(const char *name, struct group *gr, char *buf, size_t size,
                          struct group **result)
{
    return tarn::find_user_r(tarn::group_database, name, 0, tarn::fill_group, gr, buf, size,
                             reinterpret_cast<void **>(result));
}

extern "C" int getgrgid_r(gid_t gid, struct group *gr, char *buf, size_t size, struct group **result)
{
    return tarn::find_user_r(tarn::group_database, nullptr, gid, tarn::fill_group, gr, buf, size,
                             reinterpret_cast<void **>(result));
}

// getpwnam_r, getpwuid_r: the look-ups into the caller's record and buffer
// (ERANGE when the buffer is too small for the line's strings).
#include <pwd.h>

#include "internal/user_file.h"

extern "C" int getpwnam_r(const char *name, struct passwd *pwd, char *buf, size_t size,
                          struct passwd **result)
{
    return tarn::find_user_r(tarn::passwd_database, name, 0, tarn::fill_passwd, pwd, buf, size,
                             reinterpret_cast<void **>(result));
}

extern "C" int getpwuid_r(uid_t uid, struct passwd *pwd, char *buf, size_t size, struct passwd **result)
{
    return tarn::find_user_r(tarn::passwd_database, nullptr, uid, tarn::fill_passwd, pwd, buf, size,
                             reinterpret_cast<void **>(result));
}

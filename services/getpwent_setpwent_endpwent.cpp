// getpwent, setpwent, endpwent: a walk over /etc/passwd, read once when the
// walk starts; setpwent starts it again (and reads the file again).
#include <pwd.h>

#include "internal/user_file.h"

namespace {
passwd record;
tarn::user_static entry = {&record, tarn::fill_passwd, nullptr, 0};
tarn::user_walk walk;
} // namespace

extern "C" struct passwd *getpwent(void)
{
    return static_cast<passwd *>(tarn::next_user_static(tarn::passwd_database, walk, entry));
}

extern "C" void setpwent(void) { tarn::rewind_user_walk(walk); }

extern "C" void endpwent(void) { tarn::rewind_user_walk(walk); }

// getgrent, setgrent, endgrent: a walk over /etc/group, read once when the
// walk starts; setgrent starts it again (and reads the file again).
#include <grp.h>

#include "internal/user_file.h"

namespace {
group record;
tarn::user_static entry = {&record, tarn::fill_group, nullptr, 0};
tarn::user_walk walk;
} // namespace

extern "C" struct group *getgrent(void)
{
    return static_cast<group *>(tarn::next_user_static(tarn::group_database, walk, entry));
}

extern "C" void setgrent(void) { tarn::rewind_user_walk(walk); }

extern "C" void endgrent(void) { tarn::rewind_user_walk(walk); }

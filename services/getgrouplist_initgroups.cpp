// getgrouplist, initgroups: a user's groups are the one given (the user's
// own, from its passwd line) and every group of /etc/group that lists the
// user among its members.
#include <grp.h>
#include <stdlib.h>
#include <string.h>

#include "internal/user_file.h"

// Stores what fits of the list in groups; returns its length, or -1 when it
// did not fit, with *count set to the length either way.  A group listed
// twice counts once.  A group file that cannot be read adds nothing.
extern "C" int getgrouplist(const char *user, gid_t group, gid_t *groups, int *count)
{
    const int room = *count;
    int n = 1;
    if (room > 0)
        groups[0] = group;
    tarn::user_text text;
    if (tarn::load_user_text(tarn::group_database, text) == 0) {
        const size_t length = strlen(user);
        tarn::user_line line;
        while (tarn::next_user_line(tarn::group_database, text, line)) {
            bool member = false;
            tarn::for_each_member(line.field[3], [&](const tarn::user_field &m) {
                member |= m.length == length && memcmp(m.at, user, length) == 0;
            });
            if (!member)
                continue;
            bool seen = false;
            for (int i = 0; i < n && i < room; ++i)
                seen |= groups[i] == line.id[0];
            if (seen)
                continue;
            if (n < room)
                groups[n] = line.id[0];
            ++n;
        }
        tarn::release_user_text(text);
    }
    *count = n;
    return n <= room ? n : -1;
}

// The list goes to setgroups, which needs the privilege to change it.
extern "C" int initgroups(const char *user, gid_t group)
{
    gid_t small[32], *list = small;
    int n = 32;
    while (getgrouplist(user, group, list, &n) < 0) {
        if (list != small)
            free(list);
        list = static_cast<gid_t *>(malloc(n * sizeof *list));
        if (!list)
            return -1;
    }
    const int result = setgroups(n, list);
    if (list != small)
        free(list);
    return result;
}

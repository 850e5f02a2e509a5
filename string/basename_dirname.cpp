// basename() in its two forms, and dirname().
//
// The form of <string.h> never changes its argument: it returns what follows
// the last '/', which is "" when the path ends in one.  The forms of
// <libgen.h> look at the path without its trailing slashes, which they cut
// off in place, and answer "." for a null or empty path and "/" for one made
// of slashes only.
#ifndef _GNU_SOURCE // C++ compilers define it themselves
#define _GNU_SOURCE
#endif
#include <string.h>

#include <libgen.h>
#undef basename

namespace {

char dot[] = ".";

// The path's length once trailing slashes are cut off, leaving at least its
// first character.  A path without them is not written to at all.
size_t without_trailing_slashes(char *path)
{
    size_t length = strlen(path), whole = length;
    while (length > 1 && path[length - 1] == '/')
        --length;
    if (length != whole)
        path[length] = '\0';
    return length;
}

} // namespace

extern "C" {

char *basename(const char *path)
{
    const char *slash = strrchr(path, '/');
    return const_cast<char *>(slash ? slash + 1 : path);
}

char *__xpg_basename(char *path)
{
    if (!path || !*path)
        return dot;
    size_t length = without_trailing_slashes(path);
    if (length == 1)
        return path; // "/" or a one-character name
    return basename(path);
}

char *dirname(char *path)
{
    if (!path || !*path)
        return dot;
    size_t length = without_trailing_slashes(path);
    while (length > 0 && path[length - 1] != '/')
        --length;
    if (length == 0)
        return dot;
    while (length > 1 && path[length - 1] == '/')
        --length;
    path[length] = '\0';
    return path;
}

} // extern "C"

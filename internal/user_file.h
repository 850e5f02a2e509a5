// The user and group files, /etc/passwd and /etc/group.  When a file exists
// it is the only source; when it does not (early boot, a rescue system) a
// built-in line for root stands in for it, so that root is still known.
//
// A file is read whole into a heap block for each look-up (or each walk of
// getpwent and getgrent), so a line of any length is handled.  A line that
// does not have exactly the fields of its file, has an empty name, or whose
// numbers are not decimal numbers of 32 bits, is skipped.
#ifndef TARN_INTERNAL_USER_FILE_H
#define TARN_INTERNAL_USER_FILE_H

#include <stddef.h>
#include <stdint.h>

namespace tarn {

struct user_database {
    const char *path;
    const char *builtin; // the text that stands in for a missing file
    int fields;          // 7 for passwd, 4 for group
};

extern const user_database passwd_database, group_database;

// A file's text, or the built-in line.
struct user_text {
    char *text;
    size_t size;
    bool owned;
    size_t next; // where the next line starts
};

struct user_field {
    const char *at;
    size_t length;
};

// A well-formed line: its fields, and the number of field 2 (and 3 for
// passwd) as id[0] (and id[1]).
struct user_line {
    user_field field[7];
    uint32_t id[2];
};

// Calls visit with each member of a group line's list, leaving out empty
// ones (",,", a trailing comma).
template <typename Visit>
inline void for_each_member(const user_field &list, Visit visit)
{
    for (size_t i = 0, start = 0; i <= list.length; ++i) {
        if (i == list.length || list.at[i] == ',') {
            if (i != start)
                visit(user_field{list.at + start, i - start});
            start = i + 1;
        }
    }
}

// Reads the file; 0, or the error number (errno is left as it was when the
// file does not exist).
int load_user_text(const user_database &db, user_text &text);
void release_user_text(user_text &text);

// The next well-formed line after text.next; false at the end.
bool next_user_line(const user_database &db, user_text &text, user_line &line);

// The first line whose name (when name is not null) or number is the one
// asked for.  0 when found, with text loaded for the caller to release; -1
// when there is none; or the error number.
int find_user_line(const user_database &db, const char *name, uint32_t id, user_text &text,
                   user_line &line);

// Copies a line into a record and its strings into buf: returns the size
// needed, and fills only when that fits.
using user_fill = size_t (*)(const user_line &line, void *record, char *buf, size_t size);
size_t fill_passwd(const user_line &line, void *record, char *buf, size_t size);
size_t fill_group(const user_line &line, void *record, char *buf, size_t size);

// The look-up of the _r functions: 0 with *result set or null (not found),
// or the error number with *result null.
int find_user_r(const user_database &db, const char *name, uint32_t id, user_fill fill,
                void *record, char *buf, size_t size, void **result);

// The record of the functions without _r, whose strings live in a heap
// block that the next call of the same family reuses.
struct user_static {
    void *record;
    user_fill fill;
    char *buffer;
    size_t size;
};
// Fills the static record: the record, or null with ENOMEM.
void *fill_user_static(user_static &s, const user_line &line);
// A look-up for the functions without _r: the record, or null (errno set
// on an error, left alone when there is no such line).
void *find_user_static(const user_database &db, const char *name, uint32_t id, user_static &s);

// The walk of getpwent and getgrent: the next record, or null at the end
// (errno left alone) or on an error (errno set).  The file is read on the
// first call after rewind_user_walk.
struct user_walk {
    user_text text;
    bool loaded;
};
void *next_user_static(const user_database &db, user_walk &walk, user_static &s);
void rewind_user_walk(user_walk &walk);

} // namespace tarn

#endif

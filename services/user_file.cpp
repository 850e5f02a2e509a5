// Reading and parsing the user and group files (see internal/user_file.h).
#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "internal/user_file.h"

namespace tarn {

// When the file is absent its single built-in line stands in for it; the last member is the field
// count, seven for passwd and four for group, which also decides whether field 3 must parse as a
// second id.
const user_database passwd_database = {"/etc/passwd", "root::0:0:root:/:/bin/sh\n", 7};
const user_database group_database = {"/etc/group", "root::0:\n", 4};

// Reads the whole file into a heap buffer that doubles from 4096 bytes, returning 0 or an errno
// value; text.owned tells release_user_text whether to free it, and text.next restarts line
// walking at the beginning.
int load_user_text(const user_database &db, user_text &text)
{
    const int saved = errno;
    text.next = 0;
    const int fd = open(db.path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a missing file or path component falls back to the built-in line; any other open
        // error is returned with errno as open left it.
        if (errno != ENOENT && errno != ENOTDIR)
            return errno;
        // No file: the built-in line, and no trace of the failed open.
        errno = saved;
        text.text = const_cast<char *>(db.builtin);
        text.size = strlen(db.builtin);
        text.owned = false;
        return 0;
    }
    char *buffer = nullptr;
    size_t size = 0, capacity = 0;
    int error = 0;
    for (;;) {
        if (size == capacity) {
            // Growth stops past 1 GiB of capacity, reported as ENOMEM, so the doubling cannot
            // overflow size_t.
            char *grown = capacity > 0x40000000 ? nullptr
                                                : static_cast<char *>(realloc(buffer, capacity ? capacity * 2 : 4096));
            if (!grown) {
                error = ENOMEM;
                break;
            }
            buffer = grown;
            capacity = capacity ? capacity * 2 : 4096;
        }
        // A read interrupted by a signal is retried; 0 means end of file.
        const ssize_t got = read(fd, buffer + size, capacity - size);
        if (got > 0)
            size += got;
        else if (got == 0)
            break;
        else if (errno != EINTR) {
            error = errno;
            break;
        }
    }
    close(fd);
    if (error) {
        free(buffer);
        // Set again because close may have changed errno since the failure.
        errno = error;
        return error;
    }
    text.text = buffer;
    text.size = size;
    text.owned = true;
    return 0;
}

// Resetting owned makes a second release harmless, and the built-in text is never freed.
void release_user_text(user_text &text)
{
    if (text.owned)
        free(text.text);
    text.owned = false;
}

namespace {

// A decimal number of 32 bits, nothing else.
bool parse_id(const user_field &f, uint32_t &id)
{
    // Up to ten digits accumulate in 64 bits, so "4294967296" does not wrap and is rejected by the
    // final range check; an empty field or any non-digit fails.
    if (f.length == 0 || f.length > 10)
        return false;
    uint64_t value = 0;
    for (size_t i = 0; i < f.length; ++i) {
        const unsigned digit = static_cast<unsigned char>(f.at[i]) - '0';
        if (digit > 9)
            return false;
        value = value * 10 + digit;
    }
    id = static_cast<uint32_t>(value);
    return value <= 0xffffffffu;
}

// Splits [at, end) at each ':' into exactly count fields.
bool split_line(const char *at, const char *end, int count, user_line &line)
{
    // Example: "root::0:" with count 4 gives "root", "", "0" and an empty last field.
    for (int i = 0; i < count; ++i) {
        const char *stop = static_cast<const char *>(memchr(at, ':', end - at));
        const bool last = i == count - 1;
        // A ':' after the last field, or none before it, is a wrong count.
        if (!stop != last)
            return false;
        if (last)
            stop = end;
        line.field[i] = {at, static_cast<size_t>(stop - at)};
        at = stop + 1;
    }
    return true;
}

bool same_name(const user_field &f, const char *name)
{
    // The length test comes first so that a name which is only a prefix of the field does not
    // match.
    return strlen(name) == f.length && memcmp(f.at, name, f.length) == 0;
}

// Copies a field as a string at *at.
char *put_string(char *&at, const user_field &f)
{
    // The caller must already have counted f.length + 1 bytes of room at *at.
    char *s = at;
    memcpy(s, f.at, f.length);
    s[f.length] = '\0';
    at += f.length + 1;
    return s;
}

} // namespace

// Lines end at '\n' or at the end of the text; text.next moves past each line before it is
// checked, so rejected lines are not revisited. Comment lines, wrong field counts, empty names and
// bad ids are skipped.
bool next_user_line(const user_database &db, user_text &text, user_line &line)
{
    while (text.next < text.size) {
        const char *at = text.text + text.next;
        const char *end = static_cast<const char *>(memchr(at, '\n', text.size - text.next));
        if (!end)
            end = text.text + text.size;
        text.next = end - text.text + 1;
        if (*at != '#' && split_line(at, end, db.fields, line) && line.field[0].length != 0 &&
            parse_id(line.field[2], line.id[0]) && (db.fields != 7 || parse_id(line.field[3], line.id[1])))
            return true;
    }
    return false;
}

// Returns 0 with text still loaded and line pointing into it, so the caller must release it;
// returns -1 with the text already released when no line matches, by name if one is given, else by
// the first id.
int find_user_line(const user_database &db, const char *name, uint32_t id, user_text &text,
                   user_line &line)
{
    if (int error = load_user_text(db, text))
        return error;
    while (next_user_line(db, text, line))
        if (name ? same_name(line.field[0], name) : line.id[0] == id)
            return 0;
    release_user_text(text);
    return -1;
}

// Returns the bytes the five strings need and fills the record only when they fit; the built-in
// root line needs 5 + 1 + 5 + 2 + 8 = 21.
size_t fill_passwd(const user_line &line, void *record, char *buf, size_t size)
{
    static const int strings[] = {0, 1, 4, 5, 6};
    size_t need = 0;
    for (int i : strings)
        need += line.field[i].length + 1;
    if (need > size)
        return need;
    auto *pw = static_cast<passwd *>(record);
    pw->pw_name = put_string(buf, line.field[0]);
    pw->pw_passwd = put_string(buf, line.field[1]);
    pw->pw_uid = line.id[0];
    pw->pw_gid = line.id[1];
    pw->pw_gecos = put_string(buf, line.field[4]);
    pw->pw_dir = put_string(buf, line.field[5]);
    pw->pw_shell = put_string(buf, line.field[6]);
    return need;
}

// The member list is a null-terminated array of pointers at the start of
// buf (aligned), then the strings: the name, the password, each member.
size_t fill_group(const user_line &line, void *record, char *buf, size_t size)
{
    size_t members = 0, need = line.field[0].length + line.field[1].length + 2;
    for_each_member(line.field[3], [&](const user_field &m) {
        ++members;
        need += m.length + 1;
    });
    // Bytes up to the next pointer boundary; with 8-byte alignment a buf ending in ...3 gets 5.
    const size_t pad = -reinterpret_cast<uintptr_t>(buf) & (alignof(char *) - 1);
    need += pad + (members + 1) * sizeof(char *);
    if (need > size)
        return need;
    auto *gr = static_cast<group *>(record);
    // The pointer array, members plus one terminator, comes right after the padding and the
    // strings follow it.
    char **member = reinterpret_cast<char **>(buf + pad);
    char *at = reinterpret_cast<char *>(member + members + 1);
    gr->gr_mem = member;
    gr->gr_name = put_string(at, line.field[0]);
    gr->gr_passwd = put_string(at, line.field[1]);
    gr->gr_gid = line.id[0];
    for_each_member(line.field[3], [&](const user_field &m) { *member++ = put_string(at, m); });
    *member = nullptr;
    return need;
}

int find_user_r(const user_database &db, const char *name, uint32_t id, user_fill fill,
                void *record, char *buf, size_t size, void **result)
{
    *result = nullptr;
    user_text text;
    user_line line;
    // A missing entry is not an error: it gives 0 with *result null, while a short buffer gives
    // ERANGE and a load failure its errno.
    int found = find_user_line(db, name, id, text, line);
    if (found == 0) {
        if (fill(line, record, buf, size) <= size)
            *result = record;
        else
            found = ERANGE;
        release_user_text(text);
    }
    return found < 0 ? 0 : found;
}

// The first fill only measures when the buffer is too small; the buffer then grows to exactly the
// need and is filled again, and a failed realloc leaves the old buffer in place and gives null.
void *fill_user_static(user_static &s, const user_line &line)
{
    const size_t need = s.fill(line, s.record, s.buffer, s.size);
    if (need <= s.size)
        return s.record;
    char *grown = static_cast<char *>(realloc(s.buffer, need));
    if (!grown)
        return nullptr;
    s.buffer = grown;
    s.size = need;
    s.fill(line, s.record, s.buffer, s.size);
    return s.record;
}

void *find_user_static(const user_database &db, const char *name, uint32_t id, user_static &s)
{
    user_text text;
    user_line line;
    const int found = find_user_line(db, name, id, text, line);
    if (found != 0)
        return nullptr;
    void *record = fill_user_static(s, line);
    // The record's strings are copies in s.buffer, so the file text can go.
    release_user_text(text);
    return record;
}

// The file is loaded on the first call and walk.text keeps the position between calls; it stays
// loaded after the last entry until rewind_user_walk.
void *next_user_static(const user_database &db, user_walk &walk, user_static &s)
{
    if (!walk.loaded) {
        if (load_user_text(db, walk.text) != 0)
            return nullptr;
        walk.loaded = true;
    }
    user_line line;
    return next_user_line(db, walk.text, line) ? fill_user_static(s, line) : nullptr;
}

// Marking the walk unloaded makes the next call read the file again from its start.
void rewind_user_walk(user_walk &walk)
{
    if (walk.loaded)
        release_user_text(walk.text);
    walk.loaded = false;
}

} // namespace tarn

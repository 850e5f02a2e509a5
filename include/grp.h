/* Group identities: /etc/group, or, when that file does not exist, one
 * built-in group, root (number 0, no members).  gr_mem is always a
 * null-terminated list, empty when the line lists no member.  Skipped
 * lines, misses and errors as in <pwd.h>. */
#ifndef _TARN_GRP_H
#define _TARN_GRP_H

#include <bits/cdefs.h>
#include <bits/types.h>

struct group {
	char *gr_name;
	char *gr_passwd;
	gid_t gr_gid;
	char **gr_mem;
};

__TARN_BEGIN_DECLS

/* The first line with the name or number, in a record the next call of
 * either overwrites; the _r forms fill the caller's (ERANGE when the
 * strings and the member list do not fit in size bytes of buf). */
struct group *getgrnam(const char *name);
struct group *getgrgid(gid_t gid);
int getgrnam_r(const char *name, struct group *gr, char *buf, size_t size, struct group **result);
int getgrgid_r(gid_t gid, struct group *gr, char *buf, size_t size, struct group **result);
/* Each group in turn, as getpwent walks the users. */
struct group *getgrent(void);
void setgrent(void);
void endgrent(void);

/* group, then every group whose member list names user, each once: up to
 * *count of them into groups.  Returns how many there are, or -1 when they
 * did not fit; *count is set to how many there are either way. */
int getgrouplist(const char *user, gid_t group, gid_t *groups, int *count);
/* Makes that list (with room for all of it) the supplementary groups. */
int initgroups(const char *user, gid_t group);

/* Sets the supplementary groups: an array of count 32-bit ids. */
int setgroups(size_t count, const gid_t *list);

__TARN_END_DECLS

#endif

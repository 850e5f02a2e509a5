/* Group identities.  The group database knows one group: root, number 0,
 * with no member list.  The record is constant and shared by every call. */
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

/* Root's record, or null with ENOENT. */
struct group *getgrnam(const char *name);
struct group *getgrgid(gid_t gid);

/* Sets the supplementary groups: an array of count 32-bit ids. */
int setgroups(size_t count, const gid_t *list);

__TARN_END_DECLS

#endif

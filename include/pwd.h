/* The user database knows one user: root, number 0.  The record is constant
 * and shared by every call: never write through it. */
#ifndef _TARN_PWD_H
#define _TARN_PWD_H

#include <bits/cdefs.h>
#include <bits/types.h>

struct passwd {
	char *pw_name;
	char *pw_passwd;
	uid_t pw_uid;
	gid_t pw_gid;
	char *pw_gecos;
	char *pw_dir;
	char *pw_shell;
};

__TARN_BEGIN_DECLS

/* Root's record, or null with ENOENT. */
struct passwd *getpwnam(const char *name);
struct passwd *getpwuid(uid_t uid);

__TARN_END_DECLS

#endif

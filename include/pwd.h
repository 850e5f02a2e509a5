/* The user database: /etc/passwd, or, when that file does not exist, one
 * built-in user, root (number 0, home "/", shell "/bin/sh").  A line with
 * a wrong number of fields, an empty name or numbers that are not decimal
 * is skipped.  A name or number that is not there gives null (or, for the
 * _r forms, 0 with *result null) and leaves errno alone; a file that cannot
 * be read is an error (errno, or the _r forms' result). */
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

/* The first line with the name or number.  The record is the library's and
 * the next call of either overwrites it. */
struct passwd *getpwnam(const char *name);
struct passwd *getpwuid(uid_t uid);
/* The same into the caller's record, with the strings in buf: ERANGE when
 * they do not fit in size bytes. */
int getpwnam_r(const char *name, struct passwd *pwd, char *buf, size_t size, struct passwd **result);
int getpwuid_r(uid_t uid, struct passwd *pwd, char *buf, size_t size, struct passwd **result);
/* Each user in turn, in a record of their own; null at the end.  The file
 * is read when the walk begins; setpwent begins it again, endpwent ends it
 * and lets its memory go. */
struct passwd *getpwent(void);
void setpwent(void);
void endpwent(void);

__TARN_END_DECLS

#endif

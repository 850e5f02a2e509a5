/* System identification: the kernel's record of six 65-byte fields
 * (390 bytes), each a zero-terminated string. */
#ifndef _TARN_SYS_UTSNAME_H
#define _TARN_SYS_UTSNAME_H

#include <bits/cdefs.h>

#define _UTSNAME_LENGTH 65

struct utsname {
	char sysname[_UTSNAME_LENGTH];
	char nodename[_UTSNAME_LENGTH];
	char release[_UTSNAME_LENGTH];
	char version[_UTSNAME_LENGTH];
	char machine[_UTSNAME_LENGTH];
	char domainname[_UTSNAME_LENGTH];
};

__TARN_BEGIN_DECLS

int uname(struct utsname *record);

__TARN_END_DECLS

#endif

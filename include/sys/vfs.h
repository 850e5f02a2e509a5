/* Another name for <sys/statfs.h>. */
#ifndef _TARN_SYS_VFS_H
#define _TARN_SYS_VFS_H

#include <sys/statfs.h>

#endif

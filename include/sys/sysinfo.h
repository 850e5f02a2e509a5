/* Overall system statistics: the kernel's i386 record (64 bytes). */
#ifndef _TARN_SYS_SYSINFO_H
#define _TARN_SYS_SYSINFO_H

#include <bits/cdefs.h>

struct sysinfo {
	long uptime;                    /* seconds since boot */
	unsigned long loads[3];         /* 1, 5 and 15 minute load averages, scaled by 65536 */
	unsigned long totalram;         /* memory sizes in units of mem_unit bytes */
	unsigned long freeram;
	unsigned long sharedram;
	unsigned long bufferram;
	unsigned long totalswap;
	unsigned long freeswap;
	unsigned short procs;
	unsigned short pad;
	unsigned long totalhigh;
	unsigned long freehigh;
	unsigned int mem_unit;
	char _f[8];
};

__TARN_BEGIN_DECLS

int sysinfo(struct sysinfo *record);

__TARN_END_DECLS

#endif

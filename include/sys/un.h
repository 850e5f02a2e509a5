/* Addresses of local (AF_UNIX) sockets. */
#ifndef _TARN_SYS_UN_H
#define _TARN_SYS_UN_H

#include <bits/types.h>

struct sockaddr_un {
	sa_family_t sun_family;
	char sun_path[108];
};

#endif

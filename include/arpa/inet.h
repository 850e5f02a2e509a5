/* Address text.  IPv4 text is four decimal numbers 0 to 255 joined by
 * single dots (white space may come before each number; whatever follows
 * the fourth is ignored).  IPv6 text is written in full, eight groups of
 * lower-case hexadecimal without leading zeros, and read with or without
 * one "::"; a group has one to four digits and there is no dotted IPv4 tail. */
#ifndef _TARN_ARPA_INET_H
#define _TARN_ARPA_INET_H

#include <bits/cdefs.h>
#include <netinet/in.h>

__TARN_BEGIN_DECLS

/* Returns a static buffer that the next call overwrites. */
char *inet_ntoa(struct in_addr in);
/* 1 on success, 0 (and *inp untouched) for text that is not an address.
 * Lenient: white space before each number, leading zeros (decimal) and any
 * text after the fourth number are allowed. */
int inet_aton(const char *cp, struct in_addr *inp);
/* INADDR_NONE for text that is not an address (and for 255.255.255.255). */
in_addr_t inet_addr(const char *cp);
/* dst, or null with EAFNOSUPPORT or ENOSPC (dst then holds the text cut
 * to size - 1 characters). */
const char *inet_ntop(int af, const void *src, char *dst, socklen_t size);
/* 1 on success, 0 for text that is not an address, -1 with EAFNOSUPPORT.
 * AF_INET takes exactly four numbers 0 to 255 joined by dots, without
 * leading zeros, white space or anything after them. */
int inet_pton(int af, const char *src, void *dst);

__TARN_END_DECLS

#endif

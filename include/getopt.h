/* Option parsing: getopt (also in <unistd.h>) and getopt_long.  Nothing is
 * ever printed; errors are '?' (or ':' for a short option's missing
 * argument when optstring begins with ':'), with optopt set for short
 * options.  Long options match their name exactly; an optional argument
 * is taken only after '='. */
#ifndef _TARN_GETOPT_H
#define _TARN_GETOPT_H

#include <bits/cdefs.h>

#define no_argument       0
#define required_argument 1
#define optional_argument 2

__TARN_BEGIN_DECLS

struct option {
	const char *name; /* without the leading "--"; null ends the table */
	int has_arg;
	int *flag;        /* if not null, val is stored here and 0 returned */
	int val;
};

extern int optind, optopt, opterr;
extern char *optarg;
int getopt(int argc, char *const argv[], const char *optstring);
/* *longindex (when not null) receives the matching entry's index, even
 * when its argument is then found wrong. */
int getopt_long(int argc, char *const argv[], const char *optstring,
                const struct option *longopts, int *longindex);

__TARN_END_DECLS

#endif

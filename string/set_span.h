// The scan behind strspn, strcspn and strpbrk.
#ifndef TARN_STRING_SET_SPAN_H
#define TARN_STRING_SET_SPAN_H

#include <string.h>

// Counts the leading bytes of s whose membership in set differs from stop
// (0: count members, 1: count non-members).  The terminator always ends the
// count: it is entered in the table as stop.
extern "C" size_t set_span(const char *s, const char *set, int stop);

#endif

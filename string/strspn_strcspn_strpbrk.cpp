// set_span and its three users.  A 256-byte membership table on the stack
// makes the scan one look-up per byte, whatever the size of the set.
#include "string/set_span.h"

extern "C" {

size_t set_span(const char *s, const char *set, int stop)
{
    unsigned char member[256];
    memset(member, 0, sizeof member);
    for (auto *p = reinterpret_cast<const unsigned char *>(set); *p; ++p)
        member[*p] = 1;
    member[0] = static_cast<unsigned char>(stop);
    auto *u = reinterpret_cast<const unsigned char *>(s);
    size_t i = 0;
    while (member[u[i]] != stop)
        ++i;
    return i;
}

size_t strspn(const char *s, const char *accept) { return set_span(s, accept, 0); }

size_t strcspn(const char *s, const char *reject) { return set_span(s, reject, 1); }

char *strpbrk(const char *s, const char *accept)
{
    s += set_span(s, accept, 1);
    return *s ? const_cast<char *>(s) : nullptr;
}

}

// gethostname(), getdomainname(): a field of the kernel's utsname record.
// A buffer too small for the whole name is refused: a truncated host name is
// a different, wrong name.
#include <errno.h>
#include <string.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

template <char (utsname::*field)[_UTSNAME_LENGTH]>
int copy_name(char *name, size_t length)
{
    struct utsname record;
    if (uname(&record) < 0)
        return -1;
    const char *text = record.*field;
    size_t size = 1; // the terminating zero
    while (size < _UTSNAME_LENGTH && text[size - 1])
        ++size;
    if (length < size) {
        errno = EINVAL;
        return -1;
    }
    memcpy(name, text, size);
    return 0;
}

} // namespace

extern "C" int gethostname(char *name, size_t length)
{
    return copy_name<&utsname::nodename>(name, length);
}

extern "C" int getdomainname(char *name, size_t length)
{
    return copy_name<&utsname::domainname>(name, length);
}

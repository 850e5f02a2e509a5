// seteuid(), setegid(): change the effective identity only (-1 keeps the
// real one).
#include <unistd.h>

extern "C" int seteuid(uid_t uid)
{
    return setreuid(static_cast<uid_t>(-1), uid);
}

extern "C" int setegid(gid_t gid)
{
    return setregid(static_cast<gid_t>(-1), gid);
}

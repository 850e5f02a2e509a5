// ctime, ctime_r: asctime of the local time.
#include <time.h>

extern "C" {

char *ctime_r(const time_t *t, char *buf)
{
    struct tm local;
    return asctime_r(localtime_r(t, &local), buf);
}

char *ctime(const time_t *t)
{
    return asctime(localtime(t));
}

} // extern "C"

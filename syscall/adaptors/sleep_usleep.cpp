// sleep(), usleep() over nanosleep, whose one record serves as both the
// request and what is left of it.
#include <errno.h>
#include <time.h>
#include <unistd.h>

// A caught signal ends the sleep early; the whole seconds left are the
// result (the nanoseconds are dropped, never rounded up).
extern "C" unsigned int sleep(unsigned int seconds)
{
    struct timespec t = {static_cast<time_t>(seconds), 0};
    if (nanosleep(&t, &t) == 0)
        return 0;
    return errno == EINTR ? static_cast<unsigned int>(t.tv_sec) : static_cast<unsigned int>(-1);
}

// Sleeps the whole time: after an interruption it goes on with the rest.
// Failures are not reported; the int result (always 0) is there so that
// programs written for the standard form compile unchanged.
extern "C" int usleep(useconds_t microseconds)
{
    struct timespec t = {static_cast<time_t>(microseconds / 1000000),
                         static_cast<long>(microseconds % 1000000 * 1000)};
    while (nanosleep(&t, &t) < 0 && errno == EINTR) {
    }
    return 0;
}

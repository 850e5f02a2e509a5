// setlogmask: which severities vsyslog writes.
#include <syslog.h>

#include "internal/kernel_log.h"

extern "C" {
int log_mask = LOG_UPTO(LOG_DEBUG);
}

extern "C" int setlogmask(int mask)
{
    const int old = log_mask;
    // 0 only asks.
    if (mask != 0)
        log_mask = mask;
    return old;
}

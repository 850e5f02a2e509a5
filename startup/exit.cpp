// exit(): run the registered handlers, newest first, then end the process.
// Streams keep no buffers, so there is nothing to flush.
#include <stdlib.h>
#include <unistd.h>

#include "internal/exit_handler.h"

extern "C" {
exit_handler *exit_handler_list;
}

extern "C" void exit(int status)
{
    // A handler registered while we walk lands at the head, behind us: it does not run.
    for (exit_handler *h = exit_handler_list; h; h = h->next)
        h->fn(status, h->arg);
    _exit(status);
}

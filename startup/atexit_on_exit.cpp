// on_exit(), atexit(): push a handler on the list exit() runs.  Records come
// from the heap and are never freed: exit() may still walk them.
#include <stdlib.h>

#include "internal/exit_handler.h"

extern "C" int on_exit(void (*fn)(int status, void *arg), void *arg)
{
    auto *h = static_cast<exit_handler *>(malloc(sizeof(exit_handler)));
    if (!h)
        return -1;
    h->fn = fn;
    h->arg = arg;
    h->next = exit_handler_list;
    exit_handler_list = h;
    return 0;
}

// Handlers are called in the register convention, so one that takes no
// arguments simply ignores the status and the null argument.
extern "C" int atexit(void (*fn)(void))
{
    return on_exit(reinterpret_cast<void (*)(int, void *)>(fn), nullptr);
}

/* The list of handlers that exit() runs, newest first.  The exit-handler
 * test builds records of its own from this header, so it is valid C too. */
#ifndef TARN_INTERNAL_EXIT_HANDLER_H
#define TARN_INTERNAL_EXIT_HANDLER_H

struct exit_handler {
    void (*fn)(int status, void *arg);
    void *arg;
    struct exit_handler *next; /* registered before this one */
};

#ifdef __cplusplus
extern "C" {
#endif
extern struct exit_handler *exit_handler_list;
#ifdef __cplusplus
}
#endif

#endif

/* The list of handlers that exit() runs, newest first. */
#ifndef TARN_INTERNAL_EXIT_HANDLER_H
#define TARN_INTERNAL_EXIT_HANDLER_H

struct exit_handler {
    void (*fn)(int status, void *arg);
    void *arg;
    exit_handler *next; /* registered before this one */
};

extern "C" exit_handler *exit_handler_list;

#endif

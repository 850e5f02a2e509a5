// The list forms of exec: the arguments after the program's name, up to a
// null pointer, become the argument vector, copied to the stack (no heap, so
// no limit but the stack).  execle and execlpe take the environment from the
// argument right after that null pointer.  A null first argument is an empty
// list: nothing after it is read as an argument.
#include <stdarg.h>
#include <unistd.h>

namespace {

enum : unsigned { LIST_ENVIRONMENT = 1, LIST_SEARCH = 2 };

__attribute__((noinline)) int exec_list(const char *file, const char *arg, va_list rest,
                                        unsigned how)
{
    size_t n = 1;
    if (arg) {
        va_list count;
        va_copy(count, rest);
        do
            n++;
        while (va_arg(count, const char *));
        va_end(count);
    }
    char **argv = static_cast<char **>(__builtin_alloca(n * sizeof *argv));
    argv[0] = const_cast<char *>(arg);
    for (size_t i = 1; i < n; i++)
        argv[i] = va_arg(rest, char *);
    char *const *envp = how & LIST_ENVIRONMENT ? va_arg(rest, char *const *) : environ;
    return how & LIST_SEARCH ? execvpe(file, argv, envp) : execve(file, argv, envp);
}

} // namespace

extern "C" {

int execl(const char *path, const char *arg, ...)
{
    va_list rest;
    va_start(rest, arg);
    const int r = exec_list(path, arg, rest, 0);
    va_end(rest);
    return r;
}

int execle(const char *path, const char *arg, ...)
{
    va_list rest;
    va_start(rest, arg);
    const int r = exec_list(path, arg, rest, LIST_ENVIRONMENT);
    va_end(rest);
    return r;
}

int execlp(const char *file, const char *arg, ...)
{
    va_list rest;
    va_start(rest, arg);
    const int r = exec_list(file, arg, rest, LIST_SEARCH);
    va_end(rest);
    return r;
}

int execlpe(const char *file, const char *arg, ...)
{
    va_list rest;
    va_start(rest, arg);
    const int r = exec_list(file, arg, rest, LIST_ENVIRONMENT | LIST_SEARCH);
    va_end(rest);
    return r;
}

} // extern "C"

// execvpe, execvp: run a program found along PATH.
//
// Each element of PATH is tried in turn; an empty element means the current
// directory, and an element ending in '/' gets no second one.  Without PATH
// the search is /bin and /usr/bin alone: a program started with an empty
// environment (early boot, a setuid helper) must not run whatever its
// working directory holds under the name.  An empty name names no program.  Candidates are
// built in a buffer on the stack, so one longer than 4095 characters is
// skipped rather than cut.  An error that a later directory could not cure
// (the argument list too long, no memory, a file found but not runnable or
// busy) ends the search; otherwise errno is that of the last attempt.
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

extern "C" {

int execvpe(const char *file, char *const argv[], char *const envp[])
{
    if (strchr(file, '/'))
        return execve(file, argv, envp);
    if (!*file) {
        errno = ENOENT;
        return -1;
    }
    const size_t f = strlen(file);
    const char *path = getenv("PATH");
    if (!path)
        path = "/bin:/usr/bin";
    errno = ENOENT;
    char candidate[4096];
    for (const char *element = path;; element++) {
        const char *end = element;
        while (*end && *end != ':')
            end++;
        const size_t d = static_cast<size_t>(end - element);
        const size_t slash = d && end[-1] != '/';
        if (d + slash + f < sizeof candidate) {
            memcpy(candidate, element, d);
            candidate[d] = '/';
            memcpy(candidate + d + slash, file, f + 1);
            execve(candidate, argv, envp);
            if (errno == E2BIG || errno == ENOEXEC || errno == ENOMEM || errno == ETXTBSY)
                return -1;
        }
        if (!*end)
            return -1;
        element = end;
    }
}

int execvp(const char *file, char *const argv[])
{
    return execvpe(file, argv, environ);
}

} // extern "C"

/* setvbuf and setbuf are accepted and change nothing: every stream stays
 * unbuffered, each output reaches the descriptor at once, and the buffer a
 * program offers is never written. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include "check.h"

static char offered[BUFSIZ];

static int untouched(void)
{
    for (unsigned i = 0; i < sizeof offered; i++)
        if (offered[i] != '#')
            return 0;
    return 1;
}

int main(void)
{
    int p[2];
    if (!CHECK(pipe(p) == 0))
        return check_done();
    fcntl(p[0], F_SETFL, O_NONBLOCK);
    FILE *f = fdopen(p[1], "w");
    for (unsigned i = 0; i < sizeof offered; i++)
        offered[i] = '#';

    /* Each mode with a buffer and without: the bytes are there before any
     * fflush. */
    static const int modes[] = {_IOFBF, _IOLBF, _IONBF};
    char got[8];
    for (unsigned i = 0; i < 3; i++) {
        CHECK_EQ(setvbuf(f, offered, modes[i], sizeof offered), 0);
        CHECK_EQ(setvbuf(f, NULL, modes[i], 0), 0);
        CHECK_EQ(fputs("ab", f), 2);
        CHECK_EQ(fputc('c', f), 'c');
        CHECK_EQ(read(p[0], got, sizeof got), 3);
        CHECK_MEM(got, "abc", 3);
    }
    setbuf(f, offered);
    CHECK_EQ(fprintf(f, "%d", 42), 2);
    setbuf(f, NULL);
    CHECK_EQ(fwrite("x", 1, 1, f), 1);
    CHECK_EQ(read(p[0], got, sizeof got), 3);
    CHECK_MEM(got, "42x", 3);
    CHECK(untouched());

    /* An unknown mode is refused. */
    errno = 0;
    CHECK(setvbuf(f, NULL, 3, 0) != 0 && errno == EINVAL);
    errno = 0;
    CHECK(setvbuf(stdout, NULL, -1, 0) != 0 && errno == EINVAL);
    return check_done();
}

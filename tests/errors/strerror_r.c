/* strerror_r: the text into the caller's buffer, cut and terminated with
 * ERANGE when it does not fit, EINVAL for numbers without a text; errno and
 * strerror's own buffer are left alone. */
#include <errno.h>
#include <string.h>

#include "check.h"

static const struct {
    int errnum;
    size_t size;
    int result;
    const char *text;
} cases[] = {
    {ENOENT, 64, 0, "No such file or directory"},
    {ENOENT, 26, 0, "No such file or directory"}, /* exactly the text and its NUL */
    {ENOENT, 25, ERANGE, "No such file or director"},
    {ENOENT, 4, ERANGE, "No "},
    {EIO, 4, ERANGE, "I/O"},
    {EIO, 10, 0, "I/O error"},
    {EPERM, 1, ERANGE, ""},
    {131, 64, 0, "State not recoverable"},
    {0, 64, EINVAL, "error 0"},
    {41, 64, EINVAL, "error 41"},
    {132, 64, EINVAL, "error 132"},
    {-1, 64, EINVAL, "error 4294967295"},
    {-1, 17, EINVAL, "error 4294967295"},
    {-1, 16, ERANGE, "error 429496729"},
    {58, 4, ERANGE, "err"},
};

int main(void)
{
    const char *shared = strerror(500);
    for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        char buf[72];
        memset(buf, '#', sizeof buf);
        errno = 1234;
        int r = strerror_r(cases[i].errnum, buf, cases[i].size);
        if (!CHECK_EQ(r, cases[i].result) | !CHECK(strcmp(buf, cases[i].text) == 0)) {
            check_put("  case ");
            check_put_number(i);
            check_put(": \"");
            check_put(buf);
            check_put("\"\n");
        }
        /* Nothing beyond the given size is written. */
        CHECK(buf[cases[i].size] == '#');
        CHECK_EQ(errno, 1234);
    }
    /* No room at all: nothing written. */
    char none = '#';
    CHECK_EQ(strerror_r(ENOENT, &none, 0), ERANGE);
    CHECK(none == '#');
    /* strerror's buffer still holds its own last text. */
    CHECK(strcmp(shared, "error 500") == 0);
    return check_done();
}

/* The error-text table and strerror, with the rules of its buffer. */
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>

#include "check.h"

/* strerror's buffer, an internal name of the full map. */
extern char strerror_buffer[32];


static const struct {
    int number;
    const char *text;
} texts[] = {
    { EPERM, "Operation not permitted" },
    { ENOENT, "No such file or directory" },
    { EIO, "I/O error" },
    { EBADF, "Bad file number" },
    { EAGAIN, "Try again" },
    { ENOMEM, "Out of memory" },
    { ENOTTY, "Not a typewriter" },
    { EPIPE, "Broken pipe" },
    { EDOM, "Math argument out of domain of func" },
    { ELOOP, "Too many symbolic links encountered" },
    { ENOMSG, "No message of desired type" },
    { EBADSLT, "Invalid slot" },
    { EBFONT, "Bad font file format" },
    { EOVERFLOW, "Value too large for defined data type" },
    { ELIBSCN, ".lib section in a.out corrupted" },
    { EOPNOTSUPP, "Operation not supported on transport endpoint" },
    { ETOOMANYREFS, "Too many references: cannot splice" },
    { ESTALE, "Stale NFS file handle" },
    { ECANCELED, "Operation Canceled" },
    { EOWNERDEAD, "Owner died" },
    { ENOTRECOVERABLE, "State not recoverable" },
};

/* Numbers without a text: the unused ones inside the table, everything past
 * it, and negative numbers read as unsigned. */
static const struct {
    int number;
    const char *text;
} numbered[] = {
    { 0, "error 0" },
    { 41, "error 41" },
    { 58, "error 58" },
    { 132, "error 132" },
    { ERFKILL + 1, "error 133" },
    { 1000, "error 1000" },
    { 1000000000, "error 1000000000" },
    { INT_MAX, "error 2147483647" },
    { INT_MIN, "error 2147483648" },
    { -1, "error 4294967295" },
    { -132, "error 4294967164" },
};

int main(void)
{
    /* The prefix is in place before strerror ever runs. */
    CHECK(memcmp(strerror_buffer, "error ", 6) == 0);

    CHECK_EQ(sys_nerr, 132);
    for (unsigned i = 0; i < sizeof texts / sizeof texts[0]; i++) {
        if (!check_report(check_same_string(strerror(texts[i].number), texts[i].text), texts[i].text,
                          __FILE__, __LINE__)) {
            check_put("  for number ");
            check_put_number(texts[i].number);
            check_put("\n");
        }
        CHECK(sys_errlist[texts[i].number] == strerror(texts[i].number));
    }

    /* Exactly 0, 41 and 58 are null; every other entry is strerror's answer. */
    for (int n = 0; n < sys_nerr; n++) {
        int want_null = n == 0 || n == 41 || n == 58;
        if (!check_report((sys_errlist[n] == NULL) == want_null, "null entries are 0, 41, 58 only",
                          __FILE__, __LINE__)) {
            check_put("  at ");
            check_put_number(n);
            check_put("\n");
        }
        if (!want_null)
            CHECK(strerror(n) == sys_errlist[n]);
    }

    for (unsigned i = 0; i < sizeof numbered / sizeof numbered[0]; i++) {
        char *got = strerror(numbered[i].number);
        if (!check_report(got == strerror_buffer && check_same_string(got, numbered[i].text),
                          numbered[i].text, __FILE__, __LINE__)) {
            check_put("  got \"");
            check_put(got);
            check_put("\"\n");
        }
    }

    /* One buffer: the next numbered text replaces the last one whole, a short
     * text after the longest leaves nothing of it behind. */
    char *longest = strerror(-1);
    char *shorter = strerror(0);
    CHECK(longest == shorter);
    CHECK_STR(longest, "error 0");
    /* A text from the table leaves the buffer alone. */
    strerror(132);
    strerror(ENOENT);
    CHECK_STR(strerror_buffer, "error 132");

    /* strerror reports nothing through errno. */
    errno = 1234;
    strerror(41);
    strerror(EIO);
    CHECK_EQ(errno, 1234);
    return check_done();
}

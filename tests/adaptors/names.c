/* gethostname and getdomainname: the whole name or nothing. */
#include <errno.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "check.h"

/* Each row's field is a byte offset into struct utsname, so one uname record supplies the expected
   name for both functions. */
static const struct name_case {
    const char *what;
    int (*get)(char *, size_t);
    int field; /* offset of the field in struct utsname */
} cases[] = {
    {"gethostname", gethostname, __builtin_offsetof(struct utsname, nodename)},
    {"getdomainname", getdomainname, __builtin_offsetof(struct utsname, domainname)},
};

int main(void)
{
    struct utsname u;
    CHECK_EQ(uname(&u), 0);
    for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        const struct name_case *c = &cases[i];
        const char *name = (const char *)&u + c->field;
        /* Counts the name plus its terminating zero: for "box" the loop stops with size 4. */
        int size = 1;
        while (name[size - 1])
            size++;
        /* Remembers the failure count so that the check below can tag this row's failures with the
           function's name. */
        int failed = check_failed;

        /* Exactly the name and its zero: the copy, zero included. */
        char buf[80];
        for (int k = 0; k < 80; k++)
            buf[k] = '#';
        CHECK_EQ(c->get(buf, size), 0);
        int same = 1;
        for (int k = 0; k < size; k++)
            same &= buf[k] == name[k];
        CHECK(same);
        /* The '#' just past the zero shows that the copy wrote nothing beyond size bytes. */
        CHECK_EQ(buf[size], '#');

        /* One byte short: refused, nothing written. */
        for (int k = 0; k < 80; k++)
            buf[k] = '#';
        errno = 0;
        CHECK_EQ(c->get(buf, size - 1), -1);
        CHECK_EQ(errno, EINVAL);
        int untouched = 1;
        for (int k = 0; k < 80; k++)
            untouched &= buf[k] == '#';
        CHECK(untouched);
        /* A zero length is refused as well, while the whole 80-byte buffer is expected to succeed. */
        CHECK_EQ(c->get(buf, 0), -1);
        CHECK_EQ(c->get(buf, sizeof buf), 0);

        if (check_failed != failed) {
            check_put("  in ");
            check_put(c->what);
            check_put("\n");
        }
    }
    return check_done();
}

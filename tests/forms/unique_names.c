/* mkstemp and mkdtemp: six Xs replaced by letters and digits, exclusive
 * creation with modes 0600 and 0700, EINVAL for any other template. */
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "check.h"

static int name_characters(const char *s, size_t n)
{
    for (size_t i = 0; i < n; i++) {
        char c = s[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return 0;
    }
    return 1;
}

int main(void)
{
    umask(022);

    /* Templates that do not end in six Xs: EINVAL, nothing created, the
     * template untouched. */
    static const char *const bad[] = {
        "", "XXXXX", "/tmp/tarn-uXXXXX", "/tmp/tarn-uXXXXXXa", "/tmp/tarn-uXXXxXX", "/tmp/tarn-u",
    };
    for (unsigned i = 0; i < sizeof bad / sizeof bad[0]; i++) {
        char t[32], d[32];
        strcpy(t, bad[i]);
        strcpy(d, bad[i]);
        errno = 0;
        CHECK_EQ(mkstemp(t), -1);
        CHECK_EQ(errno, EINVAL);
        errno = 0;
        CHECK(mkdtemp(d) == NULL);
        CHECK_EQ(errno, EINVAL);
        CHECK(strcmp(t, bad[i]) == 0 && strcmp(d, bad[i]) == 0);
    }

    /* Files: the prefix kept, the Xs replaced, a new empty regular file of
     * mode 0600 open for reading and writing; each call a new name. */
    char names[8][32];
    int ok = 1;
    for (int i = 0; i < 8; i++) {
        strcpy(names[i], "/tmp/tarn-uXXXXXX");
        int fd = mkstemp(names[i]);
        struct stat st;
        ok &= CHECK(fd >= 0);
        if (fd < 0)
            break;
        CHECK(strncmp(names[i], "/tmp/tarn-u", 11) == 0 && strlen(names[i]) == 17);
        CHECK(name_characters(names[i] + 11, 6));
        CHECK(fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 07777) == 0600 && st.st_size == 0);
        CHECK(write(fd, "ab", 2) == 2 && lseek(fd, 0, SEEK_SET) == 0);
        char back[2];
        CHECK(read(fd, back, 2) == 2 && back[0] == 'a');
        CHECK((fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDWR);
        for (int j = 0; j < i; j++)
            CHECK(strcmp(names[i], names[j]) != 0);
        close(fd);
    }
    for (int i = 0; ok && i < 8; i++)
        CHECK(unlink(names[i]) == 0);

    /* Only the last six Xs change: "XXXXXXXX" keeps its first two. */
    char longer[] = "/tmp/tarn-XXXXXXXX";
    int fd = mkstemp(longer);
    CHECK(fd >= 0 && strncmp(longer, "/tmp/tarn-XX", 12) == 0 && name_characters(longer + 12, 6));
    close(fd);
    unlink(longer);

    /* Directories: mode 0700, the template returned. */
    char dir[] = "/tmp/tarn-dXXXXXX";
    CHECK(mkdtemp(dir) == dir);
    struct stat st;
    CHECK(stat(dir, &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 07777) == 0700);
    CHECK(name_characters(dir + 11, 6));

    /* A failure other than a name in use ends the search at once; the
     * template gets its Xs back. */
    char missing[] = "/tmp/tarn-no/such/dirXXXXXX";
    errno = 0;
    CHECK_EQ(mkstemp(missing), -1);
    CHECK_EQ(errno, ENOENT);
    CHECK(strcmp(missing, "/tmp/tarn-no/such/dirXXXXXX") == 0);
    char sub[64];
    strcpy(sub, dir);
    strcat(sub, "/fXXXXXX");
    CHECK(rmdir(dir) == 0);
    errno = 0;
    CHECK(mkdtemp(sub) == NULL && errno == ENOENT);
    return check_done();
}

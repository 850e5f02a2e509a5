/* Stream indicators and push-back, step by step.  Each row of the table is a
 * sequence of stream operations on a fresh stream; the program prints one
 * line per row with every step's result and the end-of-file and error
 * indicators after it, then the file's bytes.  The same source is built
 * for the host against its C library and with tarn, and the two outputs
 * are compared line by line (against-host.sh): the rows are where the two
 * must agree.
 *
 * Where tarn differs by design, the row carries tarn's own line instead:
 * built with tarn (TARN_RULES), the program checks its line against it;
 * both builds then print the same placeholder for the comparison.  The
 * differences: end of file is not sticky (a read after it asks the kernel
 * again and sees what was appended), and only one byte can be pushed back.
 *
 * Steps, separated by spaces:
 *   g G        fgetc, getc               uC u-    ungetc(C), ungetc(EOF)
 *   sN         fgets into N bytes        rN       fread of N bytes
 *   l dC       getline, getdelim(C)      pC PTXT  fputc, fputs
 *   wN         fwrite of N bytes         kN cN eN fseek SET, CUR, END
 *   t T        ftell, ftello             R        rewind
 *   C          clearerr                  ATXT     append TXT through
 *   o          freopen(path, "r")                 another descriptor
 *   x          fclose (the last step) */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static const struct row {
    const char *name;
    const char *content; /* the file's bytes, or a pipe's with pipe set */
    const char *mode;
    int pipe;
    const char *steps;
    const char *tarn_line; /* tarn's own result where it differs by design */
} rows[] = {
    {"read to the end", "ab", "r", 0, "g g g g"},
    {"getc and clearerr", "ab", "r", 0, "G G G C G C"},
    {"fread short", "abc", "r", 0, "r5 r5"},
    {"fread exact", "abc", "r", 0, "r3 r1"},
    {"fgets last line", "x\nab", "r", 0, "s10 s10 s10"},
    {"fgets size 1", "ab", "r", 0, "s1 g"},
    {"getline last line", "ab\ncd", "r", 0, "l l l"},
    {"getdelim", "a;b;", "r", 0, "d; d; d;"},
    {"pipe to the end", "xy", "r", 1, "g g g g"},
    {"ungetc then fgetc", "abc", "r", 0, "g uX g g g"},
    {"ungetc of EOF", "a", "r", 0, "u- g"},
    {"ungetc clears EOF", "a", "r", 0, "g g uz g g"},
    {"ungetc before reading", "a", "r", 0, "uq g g"},
    {"ungetc then fgets", "abc\nd", "r", 0, "g uQ s10 s10"},
    {"ungetc then fread", "hello", "r", 0, "g g uX r10"},
    {"ungetc then getline", "ab\ncd", "r", 0, "g uZ l l"},
    {"ungetc then getdelim", "ab;cd", "r", 0, "g uZ d; d;"},
    {"ungetc on a pipe", "xy", "r", 1, "g uq g g g"},
    {"ftell counts push-back", "abcdef", "r", 0, "g g t uq t T g t"},
    {"ftell of push-back at 0", "abc", "r", 0, "uq t T g t"},
    {"fseek from current after ungetc", "abcdef", "r", 0, "g g g uq c0 t g"},
    {"fseek from current backwards", "abcdef", "r", 0, "g g g uq c-1 g"},
    {"fseek drops push-back", "abcdef", "r", 0, "g uq k1 g"},
    {"fseek clears EOF only", "ab", "r", 0, "g g g px k0 g C"},
    {"fseek to the end", "abc", "r", 0, "e0 g e-1 g g"},
    {"failed fseek", "ab", "r", 0, "g g g k-5 t g"},
    {"rewind clears both", "ab", "r", 0, "g g g px R g"},
    {"rewind drops push-back", "abc", "r", 0, "g g uq R g"},
    {"rewind on a pipe", "xyz", "r", 1, "g uq R g g g"},
    {"read from a write-only stream", "ab", "w", 0, "g C g pz"},
    {"write to a read-only stream", "ab", "r", 0, "pz C Pxy C w3 g"},
    {"write, rewind, read", "", "w+", 0, "Pabc t R g g g g"},
    {"update in place", "abcdef", "r+", 0, "g g pX k0 r6 g"},
    {"append", "abc", "a+", 0, "px t k0 g t"},
    {"freopen starts afresh", "ab", "r", 0, "g g g px o g"},
    {"fclose", "ab", "r", 0, "g g g x"},
    /* End of file is not sticky in tarn: the next read asks the kernel. */
    {"read on after end of file", "a", "r", 0, "g g Aq g g",
     "g=97/00 g=-1/10 Aq=/10 g=113/10 g=-1/10 |aq|"},
    {"fgets after end of file", "a\n", "r", 0, "s9 s9 Ab\n s9",
     "s9=\"a\\n\"/00 s9=NULL/10 Ab\\n=/10 s9=\"b\\n\"/10 |a\\nb\\n|"},
    /* One byte of push-back. */
    {"second ungetc", "ab", "r", 0, "g g uX uY g",
     "g=97/00 g=98/00 uX=88/00 uY=-1/00 g=88/00 |ab|"},
};

static char line[4096];
static size_t used;

static void put(const char *s)
{
    size_t n = strlen(s);
    if (used + n < sizeof line) {
        memcpy(line + used, s, n);
        used += n;
        line[used] = 0;
    }
}

static void put_number(long long v)
{
    char buf[32];
    snprintf(buf, sizeof buf, "%lld", v);
    put(buf);
}

/* Bytes with newlines, NULs and quotes made visible. */
static void put_bytes(const char *p, size_t n)
{
    for (size_t i = 0; i < n; i++) {
        char c[2] = {p[i], 0};
        put(p[i] == '\n' ? "\\n" : p[i] == 0 ? "\\0" : p[i] == '"' ? "\\\"" : c);
    }
}

static void put_failure(long long v)
{
    put_number(v);
    if (v == -1) {
        put("(");
        put_number(errno);
        put(")");
    }
}

static void run(const struct row *r, const char *path)
{
    FILE *f;
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (write(fd, r->content, strlen(r->content)) < 0)
        put("(set-up failed)");
    close(fd);
    if (r->pipe) {
        int p[2];
        if (pipe(p) != 0 || write(p[1], r->content, strlen(r->content)) < 0)
            put("(set-up failed)");
        close(p[1]);
        f = fdopen(p[0], "r");
    } else {
        f = fopen(path, r->mode);
    }
    if (!f) {
        put("(fopen failed)");
        return;
    }

    char steps[256];
    snprintf(steps, sizeof steps, "%s", r->steps);
    int closed = 0;
    for (char *step = strtok(steps, " "); step; step = strtok(NULL, " ")) {
        char *arg = step + 1;
        long n = strtol(arg, NULL, 10);
        char buf[64];
        put_bytes(step, strlen(step));
        put("=");
        errno = 0;
        switch (step[0]) {
        case 'g':
            put_number(fgetc(f));
            break;
        case 'G':
            put_number(getc(f));
            break;
        case 'u':
            put_number(ungetc(*arg == '-' ? EOF : (unsigned char)*arg, f));
            break;
        case 's':
            memset(buf, '#', sizeof buf);
            if (fgets(buf, (int)n, f)) {
                put("\"");
                put_bytes(buf, strlen(buf));
                put("\"");
            } else {
                put("NULL");
            }
            break;
        case 'r': {
            size_t got = fread(buf, 1, (size_t)n, f);
            put_number((long long)got);
            put(":");
            put_bytes(buf, got);
            break;
        }
        case 'l':
        case 'd': {
            char *text = NULL;
            size_t size = 0;
            ssize_t got = step[0] == 'l' ? getline(&text, &size, f) : getdelim(&text, &size, *arg, f);
            put_number(got);
            if (got > 0) {
                put(":");
                put_bytes(text, (size_t)got);
            }
            free(text);
            break;
        }
        case 'p':
            put_number(fputc((unsigned char)*arg, f));
            break;
        case 'P':
            put(fputs(arg, f) >= 0 ? "ok" : "EOF");
            break;
        case 'w':
            put_number((long long)fwrite("0123456789", 1, (size_t)n, f));
            break;
        case 'k':
        case 'c':
        case 'e':
            put_failure(fseek(f, n, step[0] == 'k' ? SEEK_SET : step[0] == 'c' ? SEEK_CUR : SEEK_END));
            break;
        case 't':
            put_failure(ftell(f));
            break;
        case 'T':
            put_failure((long long)ftello(f));
            break;
        case 'R':
            rewind(f);
            break;
        case 'C':
            clearerr(f);
            break;
        case 'A':
            fd = open(path, O_WRONLY | O_APPEND);
            if (fd < 0 || write(fd, arg, strlen(arg)) < 0)
                put("(append failed)");
            close(fd);
            break;
        case 'o':
            if (freopen(path, "r", f) != f)
                put("(freopen failed)");
            break;
        case 'x':
            put_number(fclose(f));
            closed = 1;
            break;
        }
        if (!closed) {
            put("/");
            put(feof(f) ? "1" : "0");
            put(ferror(f) ? "1" : "0");
        }
        put(" ");
    }
    if (!closed)
        fclose(f);

    /* What the file holds at the end. */
    char bytes[64];
    fd = open(path, O_RDONLY);
    ssize_t n = read(fd, bytes, sizeof bytes);
    close(fd);
    put("|");
    put_bytes(bytes, n > 0 ? (size_t)n : 0);
    put("|");
}

int main(void)
{
    char path[64];
    snprintf(path, sizeof path, "indicators-%d", (int)getpid());
    for (unsigned i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        const struct row *r = &rows[i];
        used = 0;
        line[0] = 0;
        run(r, path);
        if (r->tarn_line) {
#ifdef TARN_RULES
            if (strcmp(line, r->tarn_line) != 0) {
                printf("%s: got %s\n", r->name, line);
                continue;
            }
#endif
            printf("%s: as tarn's rules say\n", r->name);
        } else {
            printf("%s: %s\n", r->name, line);
        }
    }
    unlink(path);
    return 0;
}

/* refuse_long_writes LEAST MOST COMMAND [ARGUMENTS...]: runs COMMAND with the
 * kernel refusing, with EINVAL, every write of LEAST to MOST bytes to a
 * descriptor above 2, the way some kernels refuse a /dev/kmsg line that is
 * too long.  A host program: it installs a seccomp filter, which the command
 * and the emulator running it inherit, then execs the command. */
#include <errno.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <unistd.h>

/* write is call 1 for x86_64 programs (the emulator), 4 for i386 ones run
 * natively. */
#define WRITE_X86_64 1
#define WRITE_I386 4

int main(int argc, char **argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: refuse_long_writes LEAST MOST COMMAND [ARGUMENTS...]\n");
        return 2;
    }
    unsigned least = (unsigned)strtoul(argv[1], NULL, 10), most = (unsigned)strtoul(argv[2], NULL, 10);
    struct sock_filter program[] = {
        /* 0 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, arch)),
        /* 1 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 0, 2),
        /* 2 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
        /* 3 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, WRITE_X86_64, 3, 9),
        /* 4 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_I386, 0, 8),
        /* 5 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
        /* 6 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, WRITE_I386, 0, 6),
        /* 7: the descriptor, low word */
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, args[0])),
        /* 8 */ BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, 2, 0, 4),
        /* 9: the count, low word */
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, args[2])),
        /* 10 */ BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, least, 0, 2),
        /* 11 */ BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, most, 1, 0),
        /* 12 */ BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EINVAL),
        /* 13 */ BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    struct sock_fprog filter = {sizeof program / sizeof program[0], program};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
        perror("refuse_long_writes: seccomp");
        return 2;
    }
    execvp(argv[3], argv + 3);
    perror(argv[3]);
    return 127;
}

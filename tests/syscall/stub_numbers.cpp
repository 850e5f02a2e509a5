// Every stub's number against the kernel's own i386 tables.
#include <asm/unistd_32.h>
#include <linux/net.h>

#include <cstdio>
#include <cstring>

namespace {

struct socket_call {
    const char *name;
    int number;
};
// Maps each socket operation's name to its SYS_* code from linux/net.h, the code the socketcall
// multiplexer takes instead of a __NR_ number of its own.
const socket_call socket_calls[] = {
    {"socket", SYS_SOCKET}, {"bind", SYS_BIND}, {"connect", SYS_CONNECT}, {"listen", SYS_LISTEN},
    {"accept", SYS_ACCEPT}, {"getsockname", SYS_GETSOCKNAME}, {"getpeername", SYS_GETPEERNAME},
    {"socketpair", SYS_SOCKETPAIR}, {"sendto", SYS_SENDTO}, {"recvfrom", SYS_RECVFROM},
    {"shutdown", SYS_SHUTDOWN}, {"setsockopt", SYS_SETSOCKOPT}, {"getsockopt", SYS_GETSOCKOPT},
    {"sendmsg", SYS_SENDMSG}, {"recvmsg", SYS_RECVMSG},
};

// Linear search by exact name; gives -1 for a name not in the table.
int socket_number(const char *name)
{
    for (const socket_call &c : socket_calls)
        if (std::strcmp(c.name, name) == 0)
            return c.number;
    return -1;
}

struct row {
    const char *name, *kernel_name;
    int number, kernel_number;
};

// The kind column of each STUB picks where the kernel's number comes from: SOCKET rows look up
// their socketcall code by name, and every other kind uses the __NR_ constant.
#define NUMBER_COMMON(k) __NR_##k
#define NUMBER_STACKARGS(k) __NR_##k
#define NUMBER_SOCKET(k) socket_number(#k)
#define NUMBER_OWN(k) __NR_##k
const row rows[] = {
#define STUB(name, number, kind, kernel_name) {#name, #kernel_name, number, NUMBER_##kind(kernel_name)},
#include "syscalls.def"
#undef STUB
};

} // namespace

int main()
{
    int passed = 0, failed = 0;
    for (const row &r : rows) {
        if (r.number == r.kernel_number) {
            ++passed;
        } else {
            ++failed;
            // A mismatch names the stub, the number it pushes and the kernel's name and number.
            std::printf("FAIL %s: pushes %d, kernel's %s is %d\n", r.name, r.number, r.kernel_name, r.kernel_number);
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    // The exit status is 1 when any row differs.
    return failed != 0;
}

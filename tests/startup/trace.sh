#!/bin/sh
# trace.sh PROGRAM: runs PROGRAM under qemu-i386 -strace and checks that the
# only kernel calls are the program's own (open, openat, exit): start-up makes
# none, and both opens reach the kernel with O_LARGEFILE.
prog=$1
out=$(qemu-i386 -strace "$prog" 2>&1)
calls=$(printf '%s\n' "$out" | sed -n 's/^[0-9][0-9]* \([a-z_0-9]*\)(.*/\1/p' | tr '\n' ' ')
. "$(dirname "$0")/../lib.sh"
check '[ "$calls" = "open openat exit " ]' "calls are exactly 'open openat exit', got '$calls'"
check 'printf "%s\n" "$out" | grep -q "^[0-9]* open(\".*\",O_RDONLY|O_LARGEFILE"' "open carries O_LARGEFILE"
check 'printf "%s\n" "$out" | grep -q "^[0-9]* openat(.*O_LARGEFILE"' "openat carries O_LARGEFILE"
check_done

#!/bin/sh
# trace.sh PROGRAM: runs PROGRAM under qemu-i386 -strace and checks that the
# only kernel calls are the program's own (open, openat, exit): start-up makes
# none, and both opens reach the kernel with O_LARGEFILE.
. "$(dirname "$0")/../support/lib.sh"
out=$(trace "$1")
calls=$(printf '%s\n' "$out" | sed 's/(.*//' | tr '\n' ' ')
check '[ "$calls" = "open openat exit " ]' "calls are exactly 'open openat exit', got '$calls'"
check 'printf "%s\n" "$out" | grep -q "^open(\".*\",O_RDONLY|O_LARGEFILE"' "open carries O_LARGEFILE"
check 'printf "%s\n" "$out" | grep -q "^openat(.*O_LARGEFILE"' "openat carries O_LARGEFILE"
check_done

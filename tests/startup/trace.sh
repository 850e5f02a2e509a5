#!/bin/sh
# trace.sh PROGRAM: runs PROGRAM under qemu-i386 -strace and checks that the
# only kernel calls are the program's own (open, openat, exit): start-up makes
# none, and both opens reach the kernel with O_LARGEFILE.
prog=$1
out=$(qemu-i386 -strace "$prog" 2>&1)
calls=$(printf '%s\n' "$out" | sed -n 's/^[0-9][0-9]* \([a-z_0-9]*\)(.*/\1/p' | tr '\n' ' ')
fail=0
check() {
    if [ "$1" = ok ]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL $2"; fi
}
passed=0 failed=0
[ "$calls" = "open openat exit " ] && r=ok || r=no
check $r "calls are exactly 'open openat exit', got '$calls'"
printf '%s\n' "$out" | grep -q '^[0-9]* open(".*",O_RDONLY|O_LARGEFILE' && r=ok || r=no
check $r "open carries O_LARGEFILE"
printf '%s\n' "$out" | grep -q '^[0-9]* openat(.*O_LARGEFILE' && r=ok || r=no
check $r "openat carries O_LARGEFILE"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

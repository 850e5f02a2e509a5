#!/bin/sh
# machine.sh KERNEL_DIR IMAGE DIR: boots Debian's i386 kernel under
# qemu-system-i386 with an initramfs made from DIR/manifest, and leaves one
# result per item in DIR/results (see result.sh).
#
# The manifest (written when the build is configured, cmake/kernel.cmake) is
# a shell script of two commands: `place PATH` copies a host file or folder
# into the machine at the same path (test programs name their image by its
# absolute path, scripts name their helpers so); `item NAME TIMEOUT DIR
# K=V... PROGRAM ARGUMENTS...` is a program to run there.  The machine's
# /init (guest-init.sh) runs every item in turn with the environment this
# script was given (ctest's) plus the item's own, and writes each item's
# output and status to the second serial port.  TARN_KERNEL_ONLY, a shell
# pattern, runs only the items whose names match it (while working on a
# few: the others then have no result).  Without a kernel, busybox,
# qemu-system-i386 or cpio the items are skipped with the reason.
set -u
kernel_dir=$1 image=$2 dir=$3
here=$(cd "$(dirname "$0")" && pwd)
results=$dir/results
rm -rf "$results" "$dir/root" "$dir/initrd"
mkdir -p "$results"

skip() {
    echo "$*" >"$results/skipped"
    echo "SKIPPED: $*"
    exit 77
}
command -v qemu-system-i386 >/dev/null 2>&1 ||
    skip "qemu-system-i386 is not installed (scripts/bootstrap installs qemu-system-x86)"
command -v cpio >/dev/null 2>&1 || skip "cpio is not installed (scripts/bootstrap installs it)"
[ -f "$kernel_dir/vmlinuz" ] && [ -f "$kernel_dir/busybox" ] ||
    skip "no i386 kernel and busybox in $kernel_dir (run scripts/fetch-kernel; it needs Debian's archive)"

root=$dir/root
mkdir -p "$root/bin" "$root/kernel"
cp "$kernel_dir/busybox" "$root/bin/busybox"
cp "$here/guest-init.sh" "$root/init"
chmod 0755 "$root/init" "$root/bin/busybox"

place() {
    if [ ! -e "$1" ]; then
        echo "warning: $1 does not exist; the items that need it will fail"
        return
    fi
    mkdir -p "$root$(dirname "$1")"
    cp -a "$1" "$root$1"
}
item() { :; }
place "$image"
. "$dir/manifest"
cp "$dir/manifest" "$root/kernel/manifest"
printf '%s\n' "${TARN_KERNEL_ONLY:-*}" >"$root/kernel/only"
# The environment ctest gave this test as one line of quoted words, one a
# variable (newlines within values kept; the shell's own bookkeeping
# variables left out).
env -0 | tr '\n\000' '\001\n' | grep -v -E '^(PWD|OLDPWD|SHLVL|_)=' |
    sed -e "s/'/'\\\\''/g" -e "s/^/'/" -e "s/\$/'/" | tr '\n\001' ' \n' >"$root/kernel/env"

(cd "$root" && find . | cpio -o -H newc -R 0:0 --quiet) >"$dir/initrd" || {
    echo "making the initramfs failed"
    exit 1
}
rm -rf "$root"

# Software emulation (no KVM here).  no_timer_check: a loaded host can delay
# the timer's first interrupt past the kernel's check, which then panics;
# noisapnp and cryptomgr.notests skip seconds of probing and self-tests;
# printk.devkmsg=on keeps the kernel from dropping /dev/kmsg lines.
# 2 GiB: the heap tests ask for a 1 GiB block.
start=$(date +%s)
timeout -s KILL 1700 qemu-system-i386 -m 2048 -no-reboot -nic none -display none -monitor none \
    -kernel "$kernel_dir/vmlinuz" -initrd "$dir/initrd" \
    -append "console=ttyS0 rdinit=/init quiet panic=-1 printk.devkmsg=on no_timer_check noisapnp cryptomgr.notests tsc=reliable" \
    -serial "file:$dir/console.log" -serial "file:$dir/serial.log" </dev/null
status=$?
echo "the machine ran for $(($(date +%s) - start)) s (qemu status $status)"

# Split the second port's stream into results/NAME.out and NAME.status.
tr -d '\r' <"$dir/serial.log" | awk -v dir="$results" '
    /^@@tarn-kernel begin / { name = $3; out = dir "/" name ".out"
                              d = out; sub(/\/[^\/]*$/, "", d); system("mkdir -p \"" d "\"")
                              printf "" >out; next }
    /^@@tarn-kernel end / { close(out); print $4, $5, $6 >(dir "/" $3 ".status"); close(dir "/" $3 ".status")
                            name = ""; next }
    /^@@tarn-kernel done/ { print "done" >(dir "/done"); next }
    name != "" { print >out }'
# An item the machine did not finish fails on its own (result.sh); the
# console shows why.
if [ ! -f "$results/done" ]; then
    echo "the machine stopped before its last item; the end of its console:"
    tail -n 30 "$dir/console.log"
fi
exit 0

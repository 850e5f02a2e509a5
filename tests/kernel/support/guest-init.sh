#!/bin/busybox sh
# /init of the test machine (process 1, busybox's shell): sets up what a
# test may rely on, runs every item of /kernel/manifest in turn and reports
# each on the second serial port (ttyS1), then powers the machine off.
#
# Report of an item, for machine.sh:
#   @@tarn-kernel begin NAME
#   ...its standard output and standard error...
#   @@tarn-kernel end NAME status N SECONDS     (N as the shell gives it: 128 + a signal)
#   @@tarn-kernel end NAME timeout LIMIT SECONDS
# and after the last one "@@tarn-kernel done".
/bin/busybox mkdir -p /usr/bin /sbin /usr/sbin /proc /sys /dev /tmp /root /etc
/bin/busybox --install -s
export PATH=/usr/sbin:/usr/bin:/sbin:/bin

mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
mkdir -p /dev/pts /dev/shm
mount -t devpts -o gid=5,mode=0620,ptmxmode=0666 devpts /dev/pts
mount -t tmpfs -o mode=1777 shm /dev/shm
mount -t tmpfs -o mode=1777 tmp /tmp
ln -s /proc/self/fd /dev/fd
ln -s fd/0 /dev/stdin
ln -s fd/1 /dev/stdout
ln -s fd/2 /dev/stderr
ip link set lo up
hostname tarn-test
echo 'root:x:0:0:root:/root:/bin/sh' >/etc/passwd
echo 'root:x:0:' >/etc/group

stty -F /dev/ttyS1 raw -echo
exec 3>/dev/ttyS1
base=$(cat /kernel/env)
only=$(cat /kernel/only)

uptime() { read -r up _ </proc/uptime; echo "$up"; }

# item NAME TIMEOUT DIR [K=V...] PROGRAM [ARGUMENTS...]
item() {
    name=$1 limit=$2 dir=$3
    shift 3
    # shellcheck disable=SC2254
    case $name in $only) ;; *) return ;; esac
    mkdir -p "$dir"
    cd "$dir" || return
    rm -f /kernel/timed-out
    started=$(uptime)
    eval "env -i $base"' "$@"' </dev/null >/kernel/out 2>&1 &
    pid=$!
    # The watcher polls once a second so that it ends soon after the item.
    (
        i=0
        while [ $i -lt "$limit" ]; do
            sleep 1
            kill -0 $pid 2>/dev/null || exit 0
            i=$((i + 1))
        done
        : >/kernel/timed-out
        kill -KILL $pid
    ) &
    watcher=$!
    wait $pid
    status=$?
    kill $watcher 2>/dev/null
    ended=$(uptime)
    {
        echo "@@tarn-kernel begin $name"
        cat /kernel/out
        [ -s /kernel/out ] && [ -n "$(tail -c 1 /kernel/out)" ] && echo
        if [ -e /kernel/timed-out ]; then
            echo "@@tarn-kernel end $name timeout $limit $(echo "$started $ended" | awk '{ print $2 - $1 }')"
        else
            echo "@@tarn-kernel end $name status $status $(echo "$started $ended" | awk '{ print $2 - $1 }')"
        fi
    } >&3
    # Whatever the item left running (a hung program's children) ends here:
    # from process 1, kill -1 reaches every process but this one.
    if [ -e /kernel/timed-out ]; then
        kill -KILL -1 2>/dev/null
        sleep 1
    fi
    cd /
}
place() { :; }
. /kernel/manifest
echo "@@tarn-kernel done" >&3
poweroff -f

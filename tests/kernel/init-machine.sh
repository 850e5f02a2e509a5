#!/bin/sh
# init-machine.sh INIT: examples/init.c with -m, as the first process of a
# PID and mount namespace in the test machine (make boot shows it as the
# machine's own).  It mounts /proc, /sys and /dev, runs the command, reaps
# an orphan, passes SIGTERM on, and when the command ends stops the rest and
# powers off; in a PID namespace the kernel carries that out by ending the
# namespace's first process with SIGINT.
init=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../support/lib.sh"

cat >"$work/command" <<'END'
w=$1
echo "$PPID $(cat /proc/1/comm)" >"$w/parent"
[ -e /dev/kmsg ] && [ -d /sys/kernel ] && echo mounted >"$w/mounted"
sh -c 'sleep 0.3 & echo $! >"$1/orphan"' sh "$w"
orphan=$(cat "$w/orphan")
i=0
while [ -e /proc/$orphan ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
sleep 60 >/dev/null 2>&1 &      # left for init to stop
trap 'exit 3' TERM
kill -TERM 1
sleep 10 &
wait
END
unshare --fork --pid --mount "$init" -m /bin/sh "$work/command" "$work" 2>"$work/err"
status=$?
check '[ "$(cat "$work/parent")" = "1 init-$TARN_IMAGE" ]' "init is process 1 there: $(cat "$work/parent")"
check '[ -s "$work/mounted" ]' "/proc, /sys and /dev mounted"
check 'grep -qx "init\[1\]: reaped process [0-9]*" "$work/err"' "the orphan reaped"
check 'grep -qx "init\[1\]: passing SIGTERM on to process [0-9]*" "$work/err"' "SIGTERM passed on"
check 'grep -qx "init\[1\]: /bin/sh exited with status 3" "$work/err"' "the command's end logged"
check 'grep -qx "init\[1\]: powering off" "$work/err"' "powering off logged"
check '[ $status -eq 130 ]' "ended by the kernel with SIGINT (status $status)"
check '! grep -q "cannot" "$work/err"' "no failure: $(cat "$work/err")"
check_done

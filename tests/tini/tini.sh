#!/bin/sh
# tini.sh TARN_RUN TINI: tini, built with the kit, as process 1 of a new PID
# namespace: it runs its command and passes on the exit status, forwards
# SIGTERM to it, and reaps an orphan handed to it.  (-s, which registers a
# child subreaper, is not used: QEMU refuses PR_SET_CHILD_SUBREAPER.)
run=$1 tini=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../support/lib.sh"
# --mount-proc: /proc shows the namespace's processes, by their pids there.
in_namespace() { unshare --fork --pid --mount-proc "$run" "$tini" "$@"; }

out=$(in_namespace -- /bin/sh -c 'echo "parent $PPID"; exit 7' 2>"$work/err")
status=$?
check '[ $status -eq 7 ]' "the command's exit status passed on (status $status)"
check '[ "$out" = "parent 1" ]' "tini is process 1, the command's parent (got: $out)"
check '[ ! -s "$work/err" ]' "no complaint from tini: $(cat "$work/err")"
in_namespace -- /bin/sh -c 'kill -KILL $$' 2>/dev/null
status=$?
check '[ $status -eq 137 ]' "a command killed by SIGKILL: 128 + 9 (status $status)"

# SIGTERM sent to tini from outside reaches the command, whose trap exits 42.
unshare --fork --pid --mount-proc "$run" "$tini" -- \
    /bin/sh -c 'trap "exit 42" TERM; : >"$1"; sleep 20 & wait' sh "$work/ready" &
outer=$!
i=0
while [ ! -e "$work/ready" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
pid1=$(cat /proc/$outer/task/$outer/children 2>/dev/null)
kill -TERM $pid1
wait $outer
status=$?
check '[ -e "$work/ready" ] && [ $status -eq 42 ]' "SIGTERM forwarded to the command (status $status)"

# An orphan: the middle shell ends at once, its child is handed to tini,
# which must reap it once it ends (an unreaped child stays a zombie in /proc).
in_namespace -- /bin/sh -c '
    /bin/sh -c "/bin/sleep 0.3 & echo \$! >$1"
    orphan=$(cat "$1")
    i=0
    while [ -e /proc/$orphan ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    [ ! -e /proc/$orphan ]' sh "$work/orphan"
status=$?
check '[ $status -eq 0 ]' "an orphaned grandchild reaped (status $status)"
check_done

#!/bin/sh
# init-example.sh TARN_RUN PROGRAM: the init-style example runs its command,
# logs to the kernel log (and standard error), reaps an orphan when it is
# process 1, passes SIGTERM and SIGINT on, and ends with the command's exit
# status.
run=$1 init=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../support/lib.sh"

"$run" "$init" /bin/sh -c 'echo "command ran"; exit 3' >"$work/out" 2>"$work/err" &
pid=$!
wait $pid
status=$?
check '[ $status -eq 3 ] && [ "$(cat "$work/out")" = "command ran" ]' "the command's exit status (status $status)"
check 'grep -q "^init\[$pid\]: started /bin/sh as process [0-9]" "$work/err"' "start logged to standard error"
check 'grep -qx "init\[$pid\]: /bin/sh exited with status 3" "$work/err"' "exit status logged"
check 'dmesg | grep -q "init\[$pid\]: /bin/sh exited with status 3"' "the kernel log has the lines"

# As process 1 of a PID namespace, init is handed the orphans and reaps them:
# the middle shell ends at once and leaves its child behind.
unshare --fork --pid "$run" "$init" /bin/sh -c \
    '/bin/sh -c "/bin/sleep 0.2 & echo \$! >$1"; sleep 1; echo "command ran"' sh "$work/orphan" \
    >"$work/out" 2>"$work/err"
status=$?
orphan=$(cat "$work/orphan")
check '[ $status -eq 0 ] && grep -qx "init\[1\]: reaped process $orphan" "$work/err"' \
      "the orphan $orphan reaped (status $status): $(cat "$work/err")"

# Signals sent to init reach the command, whose trap exits with its own status.
for signal in TERM INT; do
    rm -f "$work/ready"
    env --default-signal=INT "$run" "$init" \
        /bin/sh -c 'trap "exit 42" '$signal'; : >"$1"; sleep 20 & wait' sh "$work/ready" 2>"$work/err" &
    pid=$!
    i=0
    while [ ! -e "$work/ready" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    kill -$signal $pid
    wait $pid
    status=$?
    check '[ $status -eq 42 ]' "SIG$signal passed on to the command (status $status)"
    check 'grep -qx "init\[$pid\]: passing SIG$signal on to process [0-9]*" "$work/err"' "SIG$signal logged"
done

# A command killed by a signal: 128 + the signal, as shells report it.
"$run" "$init" /bin/sh -c 'kill -KILL $$' 2>/dev/null
status=$?
check '[ $status -eq 137 ]' "a command killed by SIGKILL gives 137 (status $status)"
"$run" "$init" /no/such/program 2>"$work/err"
status=$?
check '[ $status -eq 127 ] && grep -q "cannot run /no/such/program" "$work/err"' "a command that cannot run gives 127 (status $status)"
check_done

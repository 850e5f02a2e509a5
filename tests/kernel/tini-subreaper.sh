#!/bin/sh
# tini-subreaper.sh TINI: tini, built with the kit, run with -s in the test
# machine, where it is not process 1: it registers as a child subreaper (the
# emulator refuses the call), so the orphan its command leaves behind is
# handed to tini, not to process 1, and tini reaps it; the command's exit
# status is passed on.
tini=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../support/lib.sh"

# The command: a middle shell that ends at once leaves its child, which
# names its new parent, as an orphan; the command waits for the orphan to
# end and be reaped (a child nobody reaps stays in /proc as a zombie).
cat >"$work/command" <<'END'
w=$1
echo $PPID >"$w/tini"
sh -c 'sh -c "sleep 0.5; grep ^PPid: /proc/\$\$/status >$1/parent" & echo $! >"$1/orphan"' sh "$w"
orphan=$(cat "$w/orphan")
i=0
while [ -e /proc/$orphan ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
[ -e /proc/$orphan ] && echo "process $orphan is still there: $(cat /proc/$orphan/stat)"
exit 7
END
"$tini" -s -- /bin/sh "$work/command" "$work" >"$work/out" 2>"$work/err"
status=$?
check '[ $status -eq 7 ]' "the command's exit status passed on (status $status)"
check '[ "$(cat "$work/tini")" != 1 ]' "tini is not process 1"
check '[ "$(cat "$work/parent")" = "PPid:	$(cat "$work/tini")" ]' \
      "the orphan was handed to tini ($(cat "$work/tini")): $(cat "$work/parent")"
check '[ ! -s "$work/out" ]' "the orphan was reaped: $(cat "$work/out")"
check '[ ! -s "$work/err" ]' "no complaint from tini: $(cat "$work/err")"

# Without -s tini says that it cannot reap orphans here.
"$tini" -- /bin/true 2>"$work/err"
check 'grep -q -i subreaper "$work/err"' "tini without -s warns: $(cat "$work/err")"
check_done

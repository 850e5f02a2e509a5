#!/bin/sh
# result.sh RESULTS NAME STATUS: the test kernel/NAME.  Shows what the item
# printed in the machine and passes when it ended with STATUS; skipped (77)
# when the machine could not be booted, failed when the item hung or the
# machine stopped before reaching it.
results=$1 name=$2 want=$3
if [ -f "$results/skipped" ]; then
    echo "SKIPPED: $(cat "$results/skipped")"
    exit 77
fi
if [ ! -f "$results/$name.status" ]; then
    echo "no result: the machine stopped before $name finished; the end of its console:"
    tail -n 20 "$results/../console.log" 2>/dev/null
    exit 1
fi
cat "$results/$name.out"
read -r kind value seconds <"$results/$name.status"
if [ "$kind" = timeout ]; then
    echo "stopped after $value s: no end in the time limit"
    exit 1
fi
if [ "$value" -ne "$want" ]; then
    echo "exit status $value on the kernel, expected $want ($seconds s)"
    exit 1
fi
exit 0

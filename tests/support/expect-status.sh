#!/bin/sh
# expect-status.sh STATUS COMMAND...: runs COMMAND, passes when it exits with STATUS.
want=$1
shift
"$@"
got=$?
if [ "$got" -ne "$want" ]; then
    echo "exit status $got, expected $want"
    exit 1
fi
exit 0

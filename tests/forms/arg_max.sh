#!/bin/sh
# arg_max.sh RUN PROGRAM: runs the _SC_ARG_MAX test under several stack
# limits set by the shell (the emulator takes its limit from its start), and
# once with the pairs it sets itself (effective on a kernel that runs i386
# programs natively).  Pairs: stack KiB (0 for unlimited), expected bytes.
run=$1 prog=$2
. "$(dirname "$0")/../support/lib.sh"
pairs="256 131072  1024 262144  8192 2097152  24576 6291456  65536 6291456  0 6291456"
set -- $pairs
while [ $# -ge 2 ]; do
    kib=$1 want=$2
    shift 2
    limit=$kib
    [ "$kib" -eq 0 ] && limit=unlimited
    out=$( (ulimit -s "$limit" 2>/dev/null || exit 99; "$run" "$prog" "$kib" "$want") 2>&1)
    status=$?
    [ $status -eq 99 ] && { echo "skipped: ulimit -s $limit"; continue; }
    check '[ $status -eq 0 ]' "stack $limit KiB: $out"
done
out=$("$run" "$prog" $pairs 2>&1)
check '[ $? -eq 0 ]' "limits set by the program: $out"
check_done

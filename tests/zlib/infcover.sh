#!/bin/sh
# Runs zlib's own test/infcover on tarn.  It asserts each inflate case and
# aborts at the first that fails; its memory checker reports leaked blocks,
# frees out of order and frees of unknown blocks on lines starting with
# "**".  It reports on standard error, where every section must show up.
#   infcover.sh TARN-RUN INFCOVER
set -u
. "$(dirname "$0")/../lib.sh"
run=$1 prog=$2
out=$prog.out

"$run" "$prog" >"$out" 2>&1
status=$?
check '[ "$status" = 0 ]' "infcover exited with status $status"
check '! grep -q "^\*\*" "$out"' "infcover's memory checker complained"
for section in "inflate built-in memory routines" "inflate bad parameters" \
               "inflateBack bad parameters" "inflateBack built-in memory routines" \
               "inflate_table not enough errors" "copy direct from output"; do
    check 'grep -q "^$section" "$out"' "no \"$section\" in infcover's report"
done
[ "$failed" = 0 ] || cat "$out"
check_done

#!/bin/sh
# against-host.sh HOST_PROGRAM TARN_RUN TARN_PROGRAM: runs the same table of
# stream operations built for the host's C library and built with tarn, and
# compares their lines one by one: each line is a row of the table.
. "$(dirname "$0")/../support/lib.sh"
host=$(mktemp) tarn=$(mktemp)
trap 'rm -f "$host" "$tarn"' EXIT
"$1" >"$host"
check '[ $? -eq 0 ]' "the host's program failed"
"$2" "$3" >"$tarn"
check '[ $? -eq 0 ]' "tarn's program failed"
check '[ "$(wc -l <"$host")" -eq "$(wc -l <"$tarn")" ] && [ -s "$host" ]' "the outputs differ in length"
exec 3<"$tarn"
while IFS= read -r want; do
    IFS= read -r got <&3
    check '[ "$got" = "$want" ]' "host: $want
     tarn: $got"
done <"$host"
check_done

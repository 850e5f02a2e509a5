#!/bin/sh
# Runs gz_offsets on tarn against files of the host's gzip, then checks with
# the host's gunzip what it appended behind a 5 GiB hole.
#   offsets.sh TARN-RUN GZ-OFFSETS MAKE-DATA WORKDIR
set -u
run=$1 prog=$2 gen=$3 dir=$4
hole=$((5 * 1024 * 1024 * 1024))

rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
"$gen" mixed 5242880 mixed || exit 1
gzip -c mixed >mixed.gz
truncate -s "$hole" sparse.gz append.gz && cat mixed.gz >>sparse.gz || exit 1

"$run" "$prog" mixed mixed.gz sparse.gz append.gz
status=$?

{ head -c 100000 mixed; head -c 1000 /dev/zero; printf 'end\n'; } >expected
if ! tail -c +$((hole + 1)) append.gz | gunzip 2>/dev/null | cmp -s - expected; then
    echo "FAIL the stream appended behind the hole does not unpack to the text, zeros and mark"
    status=1
fi
exit $status

#!/bin/sh
# make.sh STAGE SOURCE_DIR IMAGE: a plain Makefile project, habitual flags
# and an ar archive included, builds unchanged with `make CC=tarn-cc`.
stage=$1 src=$2 image=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$src/../support/lib.sh"
cp "$src"/make-project/* "$work"/

make -s -C "$work" CC="$stage/bin/tarn-cc --image=$image" >"$work/log" 2>&1
check '[ $? -eq 0 ]' "make CC=tarn-cc builds the project ($(tail -n 3 "$work/log"))"
out=$("$stage/bin/tarn-run" "$work/packer" "made by make")
case $out in "packed 'made by make' into "*" bytes and back") ok=yes ;; *) ok=no ;; esac
check '[ $ok = yes ]' "the program runs (got: $out)"
interp=$(readelf -l "$work/packer" | sed -n 's/.*interpreter: \(.*\)\]/\1/p')
check '[ "$interp" = "$stage/lib/tarn/$image" ]' "it names $image (got $interp)"
check '! objdump -d "$work/packer" | grep -q "%gs"' "its -fstack-protector-strong is overridden"
check_done

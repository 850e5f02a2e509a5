#!/bin/sh
# Every function that the installed <zlib.h> declares to a program is in the
# public link map of both images (the kit links programs against it alone).
#   exports.sh TARN-CC MAP-DIR
set -u
cc=$1 maps=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The declarations as a program sees them, those of zlib.h only (by line
# marker), one per line; then the name before each parameter list.
echo '#include <zlib.h>' >"$tmp/z.c"
"$cc" -E "$tmp/z.c" -o "$tmp/z.i" || exit 1
awk '/^# [0-9]+ "/ { in_zlib = ($3 ~ /\/zlib\.h"$/); next } in_zlib' "$tmp/z.i" |
    tr '\n' ' ' | tr ';' '\n' |
    sed -n 's/^ *extern [^(]*[^A-Za-z0-9_(]\([A-Za-z_][A-Za-z0-9_]*\) *(.*/\1/p' |
    sort -u >"$tmp/names"

passed=0 failed=0
# The reading of the header itself: these must be among what it found.
for name in deflate inflate crc32 adler32_combine compress2 uncompress2 gzopen gzprintf \
            gzseek gzoffset gzgetc_ zlibVersion deflateInit_ inflateBackInit_; do
    if grep -qx "$name" "$tmp/names"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1)); echo "FAIL <zlib.h> seems not to declare $name"
    fi
done
for image in tarn tarn-a4; do
    while read -r name; do
        if grep -q "^$name = 0x" "$maps/$image.map"; then
            passed=$((passed + 1))
        else
            failed=$((failed + 1)); echo "FAIL $name is not in the link map of $image"
        fi
    done <"$tmp/names"
done
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]

#!/bin/sh
# zlib's headers are installed with tarn's, the very files the images were
# built with, and a program using zlib builds with the installed tarn-cc
# alone and runs on both images.
#   installed.sh BUILD-DIR EXAMPLE.c
set -u
build=$1 example=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
. "$(dirname "$0")/../support/lib.sh"

cmake --install "$build" --prefix "$prefix" >/dev/null
for h in zlib.h zconf.h; do
    check 'cmp -s "$prefix/include/tarn/$h" "$build/stage/include/tarn/$h"' "$h installed as staged"
done
check 'grep -q "^#if 1 .*was set" "$prefix/include/tarn/zconf.h"' "the installed zconf.h is configured"

for image in tarn tarn-a4; do
    "$prefix/bin/tarn-cc" --image=$image -O2 -o "$prefix/compress-$image" "$example"
    check '[ $? -eq 0 ]' "a zlib program builds with the installed tarn-cc for $image"
    out=$("$prefix/bin/tarn-run" "$prefix/compress-$image" "$prefix/demo-$image.gz")
    check '[ $? -eq 0 ] && echo "$out" | grep -q "restored .* identical"' "it runs on $image: $out"
done

check_done

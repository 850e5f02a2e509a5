#!/bin/sh
# cmake.sh STAGE SOURCE_DIR IMAGE: a CMake project builds with the kit's
# toolchain file; its checks (try_compile, try_run through tarn-run), its
# find_package(ZLIB) and pkg-config lookups see tarn, and ctest runs it.
stage=$1 src=$2 image=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$src/../support/lib.sh"

cmake -S "$src/cmake-project" -B "$work" -DCMAKE_TOOLCHAIN_FILE="$stage/lib/tarn/toolchain.cmake" \
      -DTARN_IMAGE="$image" >"$work/log" 2>&1
check '[ $? -eq 0 ]' "configure with the toolchain file ($(tail -n 3 "$work/log"))"
found() { grep -qx "$1" "$work/found.txt"; }
if [ "$image" = tarn ]; then check 'found creat=1' "tarn has creat"
else check 'found creat=' "tarn-a4 has no creat: the checks use the chosen image"; fi
check 'found no_such_function=' "a missing function is not found"
check 'found zlib.h=1' "zlib.h found"
zver=$(sed -n 's/^#define ZLIB_VERSION "\(.*\)"/\1/p' "$stage/include/tarn/zlib.h")
check 'found "zlib=TRUE $zver" && found "pc-zlib=$zver" && found pc-tarn=1' "find_package(ZLIB) and pkg-config zlib, tarn"
check 'found "probe=TRUE 7 probe ran"' "try_run runs through tarn-run"

cmake --build "$work" >>"$work/log" 2>&1
check '[ $? -eq 0 ]' "build"
interp=$(readelf -l "$work/counter" | sed -n 's/.*interpreter: \(.*\)\]/\1/p')
check '[ "$interp" = "$stage/lib/tarn/$image" ]' "the program names $image (got $interp)"
(cd "$work" && ctest >>log 2>&1)
check '[ $? -eq 0 ]' "ctest runs the program through tarn-run"
check_done

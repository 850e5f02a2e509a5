#!/bin/sh
# install.sh BUILD_DIR SOURCE_DIR: installs into a scratch prefix, builds C and
# C++ programs with the installed tarn-cc for both images, checks that they
# name the installed image as interpreter, and runs them with tarn-run.
build=$1 src=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
. "$(dirname "$0")/../support/lib.sh"

cmake --install "$build" --prefix "$prefix" >/dev/null
check '[ -x "$prefix/bin/tarn-cc" ] && [ -x "$prefix/bin/tarn-run" ]' "kit installed in bin/"
for f in tarn tarn-a4 tarn.map tarn-a4.map; do
    check '[ -f "$prefix/lib/tarn/$f" ]' "lib/tarn/$f installed"
done
check '[ -f "$prefix/include/tarn/unistd.h" ]' "headers installed in include/tarn"
check '! ls "$prefix/lib/tarn" | grep -q full' "the full symbol map stays in the build tree"

for image in tarn tarn-a4; do
    "$prefix/bin/tarn-cc" --image=$image -O2 -o "$prefix/hello-$image" "$src/../../examples/hello.c"
    check '[ $? -eq 0 ]' "C program builds for $image"
    interp=$(readelf -l "$prefix/hello-$image" | sed -n 's/.*interpreter: \(.*\)\]/\1/p')
    check '[ "$interp" = "$prefix/lib/tarn/$image" ]' "$image program names the installed image (got $interp)"
    out=$("$prefix/bin/tarn-run" "$prefix/hello-$image")
    check '[ "$out" = "Hello from tarn!" ]' "$image program runs"

    "$prefix/bin/tarn-cc" --image=$image -O2 -o "$prefix/cxx-$image" "$src/hello.cpp"
    check '[ $? -eq 0 ]' "C++ program builds for $image"
    out=$("$prefix/bin/tarn-run" "$prefix/cxx-$image" x y)
    status=$?
    check '[ "$out" = "hello from C++" ] && [ $status -eq 2 ]' "$image C++ program runs with argc (status $status)"
done
"$prefix/bin/tarn-cc" --image=nosuch -o "$prefix/x" "$src/hello.cpp" 2>/dev/null
check '[ $? -ne 0 ]' "an unknown image is refused"

check_done

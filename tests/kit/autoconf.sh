#!/bin/sh
# autoconf.sh STAGE SOURCE_DIR IMAGE: a minimal autoconf project, generated
# with the machine's autoconf, configures with
# ./configure --host=i686-linux-gnu CC=tarn-cc and builds; its checks see
# what the image offers (tarn-a4 has no creat).
stage=$1 src=$2 image=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$src/../support/lib.sh"
command -v autoconf >/dev/null || { echo "FAIL autoconf is missing (scripts/bootstrap installs it)"; exit 1; }
cp "$src"/autoconf-project/* "$work"/
cd "$work" || exit 1

autoconf && autoheader
check '[ -x configure ] && [ -f config.h.in ]' "autoconf and autoheader"
./configure --host=i686-linux-gnu CC="$stage/bin/tarn-cc --image=$image" >log 2>&1
check '[ $? -eq 0 ]' "configure succeeds ($(tail -n 3 log))"
has() { grep -q "^#define $1 1" config.h; }
for found in HAVE_UNISTD_H HAVE_FCNTL_H HAVE_SYS_WAIT_H HAVE_ZLIB_H HAVE_STRDUP HAVE_FORK; do
    check 'has $found' "configure finds $found"
done
for missing in HAVE_NO_SUCH_HEADER_H HAVE_NO_SUCH_FUNCTION; do
    check '! has $missing' "configure does not find $missing"
done
if [ "$image" = tarn ]; then want="creat"; check 'has HAVE_CREAT' "tarn has creat"
else want="no creat"; check '! has HAVE_CREAT' "tarn-a4 has no creat"; fi

make -s >>log 2>&1
check '[ $? -eq 0 ]' "make builds the configured project"
out=$("$stage/bin/tarn-run" ./greeter)
check '[ "$out" = "greeter 1.0 $want" ]' "the program runs (got: $out)"
check_done

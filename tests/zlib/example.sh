#!/bin/sh
# Runs zlib's own test/example on tarn and checks what it leaves behind.
#   example.sh TARN-RUN EXAMPLE GZFILE
# example exits non-zero at its first failed check; beyond that its report
# must be complete, nothing may go to standard error (a version mismatch
# warns there), the compile flags must describe tarn (32-bit uInt, uLong
# and pointers, 64-bit z_off_t: 0x95), and the gzip file it wrote with
# gzputc/gzputs/gzprintf/gzseek must be valid for the host's gzip.
set -u
run=$1 prog=$2 gz=$3
passed=0 failed=0
ok() { passed=$((passed + 1)); }
bad() { failed=$((failed + 1)); echo "FAIL $*"; }

rm -f "$gz" "$gz.out" "$gz.err"
if "$run" "$prog" "$gz" >"$gz.out" 2>"$gz.err"; then ok; else bad "example exited with status $?"; fi
if [ -s "$gz.err" ]; then bad "example wrote to standard error:"; cat "$gz.err"; else ok; fi

expected='zlib version VERSION = VERNUM, compile flags = 0x95
uncompress(): hello, hello!
gzread(): hello, hello!
gzgets() after gzseek:  hello!
inflate(): hello, hello!
large_inflate(): OK
after inflateSync(): hello, hello!
inflate with dictionary: hello, hello!'
got=$(sed -e '1s/^zlib version [0-9][0-9.]* = 0x[0-9a-f]*,/zlib version VERSION = VERNUM,/' "$gz.out")
if [ "$got" = "$expected" ]; then ok; else bad "example's report differs:"; cat "$gz.out"; fi

if gzip -t "$gz" 2>/dev/null && [ "$(gunzip -c "$gz" | od -An -c | tr -s ' ')" = \
     "$(printf 'hello, hello!\0' | od -An -c | tr -s ' ')" ]; then
    ok
else
    bad "the file example wrote is not the gzip of \"hello, hello!\\0\""
fi

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]

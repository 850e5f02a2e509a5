#!/bin/sh
# trace.sh PROGRAM IMAGE: runs trace_calls under qemu-i386 -strace and checks
# the exact arguments that reach the kernel: the fopen mode table, creat
# (tarn only), openat, reboot's magic numbers, umount, open_cloexec, lseek's
# two offset words, one write per stream output, statfs's record size.
prog=$1 image=$2
missing=/nonexistent-tarn-trace

# mode|flags (the access mode first, then the others in alphabetical order)
modes='r|O_RDONLY|O_LARGEFILE
r+|O_RDWR|O_LARGEFILE
w|O_WRONLY|O_CREAT|O_LARGEFILE|O_TRUNC
w+|O_RDWR|O_CREAT|O_LARGEFILE|O_TRUNC
a|O_WRONLY|O_APPEND|O_CREAT|O_LARGEFILE
ab+|O_RDWR|O_APPEND|O_CREAT|O_LARGEFILE
rb|O_RDONLY|O_LARGEFILE
wr|O_RDONLY|O_LARGEFILE
+|O_RDWR|O_LARGEFILE
|O_RDONLY|O_LARGEFILE'

set --
while IFS='|' read -r mode flags; do set -- "$@" "$mode"; done <<EOM
$modes
EOM

# One line per call, without the process id and the result; the flags of an
# open put in the canonical order.
. "$(dirname "$0")/../support/lib.sh"
got=$(trace "$prog" "$@" | sed 's/ = .*$//' | awk -F, '
    /^open(at)?\(/ {
        i = ($1 ~ /^openat/) ? 3 : 2
        n = split($i, f, "|")
        for (a = 2; a <= n; a++)
            for (b = a + 1; b <= n; b++)
                if (f[b] < f[a]) { t = f[a]; f[a] = f[b]; f[b] = t }
        s = f[1]
        for (a = 2; a <= n; a++) s = s "|" f[a]
        $i = s
    }
    { print }' OFS=,)

want=$(
    # The trace shows the mode argument only when the flags can create.
    printf '%s\n' "$modes" | while IFS='|' read -r mode flags; do
        case $flags in
        *O_CREAT*) echo "open(\"$missing/f\",$flags,0666)" ;;
        *) echo "open(\"$missing/f\",$flags)" ;;
        esac
    done
    [ "$image" = tarn ] && echo "open(\"$missing/f\",O_WRONLY|O_CREAT|O_LARGEFILE|O_TRUNC,0640)"
    echo "openat(AT_FDCWD,\"$missing/f\",O_RDONLY|O_LARGEFILE)"
    echo "reboot(-18751827,672274793,305419896,0,*"
    echo "umount2(\"$missing\",0)"
    echo "open(\"/dev/null\",O_RDWR|O_LARGEFILE)"
    echo "fcntl64(@FD@,F_SETFD,1)"
    echo "_llseek(@FD@,1,1073741824,*,SEEK_SET)"
    echo "write(@FD@,*,5)"
    echo "write(@FD@,*,100000)"
    echo "statfs64(\"/\",0x00000054)"
    echo "exit(0)"
)

# Compare line by line; the descriptor of /dev/null is whatever the open gave.
fd=$(printf '%s\n' "$got" | sed -n 's/^fcntl64(\([0-9]*\),.*/\1/p')
printf '%s\n' "$want" | sed "s/@FD@/$fd/g" >want.$$
printf '%s\n' "$got" >got.$$
# Each wanted line is a pattern in which only '*' is special.
awk '
    function glob_to_regex(p) {
        gsub(/[][\\.^$+?(){}|]/, "\\\\&", p)
        gsub(/\*/, ".*", p)
        return "^" p "$"
    }
    NR == FNR { want[++n] = $0; next }
    { got[++m] = $0 }
    END {
        for (i = 1; i <= n; i++) {
            if (got[i] ~ glob_to_regex(want[i])) passed++
            else { failed++; print "FAIL call " i ": want \047" want[i] "\047, got \047" got[i] "\047" }
        }
        if (m > n) { failed++; print "FAIL calls after the last one expected: " got[n + 1] }
        else passed++
        print passed + 0 " passed, " failed + 0 " failed"
        exit failed != 0
    }' want.$$ got.$$
status=$?
rm -f want.$$ got.$$
exit $status

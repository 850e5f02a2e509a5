#!/bin/sh
# trace.sh PROGRAM: runs the heap trace program under qemu-i386 -strace and
# compares its mmap2 and munmap calls with the expected sequence.  Mappings
# are named M1, M2, ... in the order the kernel returned them, and munmap
# addresses are written relative to them.
. "$(dirname "$0")/../support/lib.sh"
out=$(trace "$1") || { check false "the program failed"; check_done; exit 1; }
got=
n=0
while IFS= read -r line; do
    case $line in
    mmap2\(*)
        n=$((n + 1))
        len=$(printf '%s\n' "$line" | sed 's/.*mmap2([^,]*,\([0-9]*\),.*/\1/')
        base=$(printf '%s\n' "$line" | sed 's/.* = //')
        eval "base_$n=\$((base)) len_$n=\$len"
        got="$got mmap2 $len M$n;" ;;
    munmap\(*)
        addr=$(printf '%s\n' "$line" | sed 's/.*munmap(\([^,]*\),.*/\1/')
        len=$(printf '%s\n' "$line" | sed 's/.*munmap([^,]*,\([0-9]*\)).*/\1/')
        addr=$((addr)) where=$addr i=1
        while [ $i -le $n ]; do
            eval "b=\$base_$i l=\$len_$i"
            if [ "$addr" -ge "$b" ] && [ "$addr" -lt $((b + l)) ]; then
                where=M$i
                [ "$addr" -eq "$b" ] || where="$where+$((addr - b))"
            fi
            i=$((i + 1))
        done
        got="$got munmap $where $len;" ;;
    exit\(*) got="$got exit" ;;
    *) got="$got other: $line;" ;;
    esac
done <<EOT
$out
EOT
want=" mmap2 65536 M1; munmap M1 65536;\
 mmap2 65536 M2; munmap M2 65536;\
 mmap2 131072 M3; munmap M3 131072;\
 mmap2 262144 M4; munmap M4 196608; munmap M4+196608 65536; exit"
check '[ "$got" = "$want" ]' "kernel calls
  got: $got
  want:$want"
check_done

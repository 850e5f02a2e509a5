#!/bin/sh
# gzip round trips between zlib's minigzip on tarn and the host's gzip.
#   roundtrip.sh TARN-RUN MINIGZIP MAKE-DATA WORKDIR
# Files of 0 bytes, 1 byte, 100 KiB of text and 5 MiB of mixed data:
#  - what minigzip on tarn compresses passes the host's `gzip -t` and
#    restores with the host's gunzip to the original, byte for byte;
#  - what the host's gzip compresses restores with minigzip on tarn;
# by file name (gzopen) and through standard input and output (gzdopen on
# pipes, where nothing can seek).
set -u
run=$1 prog=$2 gen=$3 dir=$4
passed=0 failed=0

rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
: >empty
printf 'x' >one
"$gen" text 102400 text || exit 1
"$gen" mixed 5242880 mixed || exit 1

ok() { passed=$((passed + 1)); }
bad() { failed=$((failed + 1)); echo "FAIL $*"; }

for f in empty one text mixed; do
    # tarn compresses by name: minigzip replaces t-F by t-F.gz.
    cp "$f" "t-$f"
    if "$run" "$prog" "t-$f" && [ -f "t-$f.gz" ] && [ ! -e "t-$f" ]; then
        if gzip -t "t-$f.gz" 2>/dev/null; then ok; else bad "$f: tarn's output fails gzip -t"; fi
        if gunzip -c "t-$f.gz" | cmp -s - "$f"; then ok; else bad "$f: gunzip does not restore tarn's output"; fi
    else
        bad "$f: minigzip could not compress it"
    fi

    # The host compresses, tarn restores by name (h-F.gz becomes h-F).
    gzip -c "$f" >"h-$f.gz"
    if "$run" "$prog" -d "h-$f.gz" && cmp -s "h-$f" "$f"; then ok; else bad "$f: minigzip -d does not restore gzip's output"; fi

    # The same through pipes.
    if cat "$f" | "$run" "$prog" | cat >"p-$f.gz" && gunzip -c "p-$f.gz" | cmp -s - "$f"; then
        ok
    else
        bad "$f: minigzip on a pipe does not give what gunzip restores"
    fi
    if gzip -c "$f" | "$run" "$prog" -d | cmp -s - "$f"; then ok; else bad "$f: minigzip -d on a pipe does not restore gzip's output"; fi
done

# The extreme levels, and a file of two gzip members one after the other.
for levels in "1 mixed" "9 text"; do
    set -- $levels
    if "$run" "$prog" "-$1" <"$2" >"l$1-$2.gz" && gzip -t "l$1-$2.gz" 2>/dev/null &&
       gunzip -c "l$1-$2.gz" | cmp -s - "$2"; then
        ok
    else
        bad "$2: level $1 does not round-trip"
    fi
done
cat text mixed >both
{ gzip -c text; gzip -c mixed; } >members.gz
if "$run" "$prog" -d <members.gz | cmp -s - both; then
    ok
else
    bad "two gzip members do not restore to both files"
fi

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]

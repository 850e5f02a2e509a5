#!/bin/sh
# Derives the two link maps of an image from its unstripped link.
#   public map: every global function and variable that a public header names
#   full map:   every symbol with a plain name, internal ones included (tests only)
# Each line reads "name = 0xADDRESS;", the form ld takes as a script.
# usage: link-maps.sh UNSTRIPPED INCLUDE_DIR PUBLIC_OUT FULL_OUT [CPP-FLAGS...]
set -eu
export LC_ALL=C
elf=$1 include=$2 public=$3 full=$4
shift 4

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Every identifier that appears in the preprocessed public headers, with
# every feature switch on.  Each header is read on its own: a macro of one
# must not hide what another declares (<libgen.h>'s basename hides the
# declaration of <string.h>'s).
gcc_include=$(${CC:-gcc} -print-file-name=include)
find "$include" -name '*.h' | sed "s|^$include/||" | sort | while read -r header; do
    echo "#include <$header>" >"$tmp/one.c"
    ${CC:-gcc} -m32 -E -P -nostdinc -isystem "$include" -isystem "$gcc_include" \
        -D_GNU_SOURCE "$@" "$tmp/one.c"
done | grep -oE '[A-Za-z_][A-Za-z0-9_]*' | sort -u >"$tmp/names"

# nm -C turns C++ internal-linkage names (_ZL9heap_head) into plain ones;
# anything still not a plain identifier (member functions, overloads) is skipped.
nm -C "$elf" | awk '$3 ~ /^[A-Za-z_][A-Za-z0-9_]*$/ { print $3, $2, $1 }' | sort >"$tmp/syms"

# Names defined more than once (two files' static "state") are ambiguous: leave them out.
awk '{ n[$1]++; a[$1] = $3 } END { for (k in n) if (n[k] == 1) printf "%s = 0x%s;\n", k, a[k] }' \
    "$tmp/syms" | sort >"$full"

awk '$2 ~ /^[TDBR]$/ { print $1, $3 }' "$tmp/syms" |
    join - "$tmp/names" |
    awk '{ printf "%s = 0x%s;\n", $1, $2 }' >"$public"

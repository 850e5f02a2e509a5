#!/bin/sh
# Derives the link maps of an image from its unstripped link.
#   public map: every function and variable that a public header declares
#               and the image defines
#   full map:   every symbol with a plain name, internal ones included (tests only)
#   DECLARED:   the names the public headers declare as functions or variables
#               with no definition of their own (what the image must define)
#   EXPORTED:   the image's exports: its global symbols of default visibility
#               (the library is compiled with hidden visibility, so these are
#               what the headers declared)
# Map lines read "name = 0xADDRESS;", the form ld takes as a script.
# usage: link-maps.sh UNSTRIPPED INCLUDE_DIR PUBLIC_OUT FULL_OUT DECLARED EXPORTED [CPP-FLAGS...]
set -eu
export LC_ALL=C
elf=$1 include=$2 public=$3 full=$4 declared=$5 exported=$6
shift 6

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cc() { ${CC:-gcc} -m32 -std=gnu11 -nostdinc -isystem "$include" \
    -isystem "$(${CC:-gcc} -print-file-name=include)" "$@"; }

# The compiler decides what the headers declare, header by header and with
# every feature switch on: a macro of one header must not hide what another
# declares (<libgen.h>'s basename hides the declaration of <string.h>'s).
# Every identifier of a preprocessed header is a candidate; a program that
# includes the header and takes each one's address, one per line, compiles
# only on the lines of functions and variables (types, members, parameters,
# constants and keywords fail).  What then stays undefined in the program's
# object is declared without a body; a header's own inline functions are
# defined there and are not the image's.
probe() { # HEADER CANDIDATES: the probe program, one name a line
    echo "#include <$1>"
    echo '#line 1 "probe"'
    awk '{ printf "void *const probe_%d = (void *)&%s;\n", NR, $1 }' "$2"
}
find "$include" -name '*.h' | sed "s|^$include/||" | sort | while read -r header; do
    echo "#include <$header>" >"$tmp/one.c"
    cc -E -P -D_GNU_SOURCE "$@" "$tmp/one.c" | grep -oE '[A-Za-z_][A-Za-z0-9_]*' |
        sort -u >"$tmp/objects"
    # The compiler's recovery from one bad line can hide the error of the
    # next: drop the lines that fail until none does.
    while :; do
        probe "$header" "$tmp/objects" >"$tmp/probe.c"
        cc -fsyntax-only -fmax-errors=0 -w -D_GNU_SOURCE "$@" "$tmp/probe.c" 2>"$tmp/errors" && break
        sed -n 's/^probe:\([0-9]*\):.*/\1/p' "$tmp/errors" | sort -un >"$tmp/bad"
        [ -s "$tmp/bad" ] || { cat "$tmp/errors" >&2; exit 1; }
        awk 'NR == FNR { bad[$1] = 1; next } !(FNR in bad)' "$tmp/bad" "$tmp/objects" >"$tmp/next"
        mv "$tmp/next" "$tmp/objects"
    done
    [ -s "$tmp/objects" ] || continue
    cc -c -O0 -w -D_GNU_SOURCE "$@" -o "$tmp/probe.o" "$tmp/probe.c"
    nm -u "$tmp/probe.o" | awk '{ print $NF }'
done | sort -u >"$declared"

# nm -C turns C++ internal-linkage names (_ZL9heap_head) into plain ones;
# anything still not a plain identifier (member functions, overloads) is skipped.
nm -C "$elf" | awk '$3 ~ /^[A-Za-z_][A-Za-z0-9_]*$/ { print $3, $2, $1 }' | sort >"$tmp/syms"

# Names defined more than once (two files' static "state") are ambiguous: leave them out.
awk '{ n[$1]++; a[$1] = $3 } END { for (k in n) if (n[k] == 1) printf "%s = 0x%s;\n", k, a[k] }' \
    "$tmp/syms" | sort >"$full"

# Symbol table lines: number, value, size, type, binding, visibility, section, name.
readelf -sW "$elf" | awk '($5 == "GLOBAL" || $5 == "WEAK") && $6 == "DEFAULT" && $7 != "UND" {
    print $8, $2 }' | sort -u >"$tmp/exports"
cut -d' ' -f1 "$tmp/exports" >"$exported"
join "$tmp/exports" "$declared" | awk '{ printf "%s = 0x%s;\n", $1, $2 }' >"$public"

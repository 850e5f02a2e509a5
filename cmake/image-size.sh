#!/bin/sh
# Prints the size of an image's code and data after linking it.
set -eu
name=$1 unstripped=$2 image=$3
size -A "$unstripped" | awk -v n="$name" -v f="$(wc -c <"$image")" '
  $1 == ".text" { t = $2 } $1 == ".rodata" { r = $2 } $1 == ".data" { d = $2 } $1 == ".bss" { b = $2 }
  END { printf "%s: code %d, read-only data %d, data %d, bss %d bytes; file %d bytes\n", n, t, r, d, b, f }'

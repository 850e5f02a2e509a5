#!/bin/sh
# table_sizes.sh MAPS IMAGES...: the text tables the images export span as
# many entries as programs may index them with: sys_siglist and
# sys_sigabbrev one pointer per number below NSIG (65), sys_errlist one per
# number below sys_nerr (132).  Read from the symbol table of each image's
# unstripped link.
maps=$1
shift
. "$(dirname "$0")/../support/lib.sh"
for image in "$@"; do
    for entry in sys_siglist:65 sys_sigabbrev:65 sys_errlist:132; do
        name=${entry%%:*} count=${entry##*:}
        size=$(readelf -sW "$maps/$image.unstripped" | awk -v n="$name" '$8 == n { print $3 }')
        check '[ "$size" = $((count * 4)) ]' "$image: $name is ${size:-missing} bytes, want $((count * 4))"
    done
done
check_done

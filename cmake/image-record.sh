#!/bin/sh
# Gives an image the record of its build that programs copy and tarn-check
# compares: a note "tarn", type 1, holding the first 16 bytes of the SHA-256
# of the image's public link map.  Only the addresses programs are linked to
# enter it, so a rebuild that moves none of them keeps the record.
# The note is not loaded: it sits outside the image's segments.
# usage: image-record.sh PUBLIC_MAP IMAGE
set -eu
map=$1 image=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

hex=$(sha256sum "$map" | cut -c1-32)
# namesz 5, descsz 16, type 1, "tarn" padded to 8 bytes, then the record.
{
    printf '\005\000\000\000\020\000\000\000\001\000\000\000tarn\000\000\000\000'
    printf "$(echo "$hex" | awk '
        function digit(c) { return index("0123456789abcdef", c) - 1 }
        { for (i = 1; i < length($0); i += 2) printf "\\%03o", digit(substr($0, i, 1)) * 16 + digit(substr($0, i + 1, 1)) }')"
} >"$tmp/note"
objcopy --remove-section .note.tarn.image "$image" "$tmp/plain"
objcopy --add-section .note.tarn.image="$tmp/note" \
        --set-section-flags .note.tarn.image=contents,readonly \
        --set-section-alignment .note.tarn.image=4 "$tmp/plain" "$image"

#!/bin/sh
# Makes tarn's zconf.h from the zconf.h.in of zlib's source, as zlib's own
# configure step does on a system that has <unistd.h> and <stdarg.h>: the
# two "#ifdef HAVE_..._H  /* may be set to #if 1 ... */" tests become "#if 1".
# With Z_HAVE_UNISTD_H, zconf.h takes off_t from <unistd.h> for z_off_t,
# which is 64-bit here; nothing else of the template changes.
#   usage: make-zconf.sh ZCONF_H_IN ZCONF_H
set -eu
in=$1 out=$2

sed -e 's,^#ifdef \(HAVE_UNISTD_H\|HAVE_STDARG_H\)\([ \t]*\)/\* may be set,#if 1\2/* was set,' \
    "$in" >"$out.tmp"
n=$(grep -c '^#if 1[ \t]*/\* was set' "$out.tmp" || true)
if [ "$n" != 2 ]; then
    rm -f "$out.tmp"
    echo "make-zconf.sh: $in does not have the two configurable lines expected" >&2
    exit 1
fi
mv "$out.tmp" "$out"

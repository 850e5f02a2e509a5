#!/bin/sh
# interface.sh MAPS_DIR IMAGE...: the public headers and the image agree.
# Every function and variable a public header declares (its own inline
# functions and macros aside) is defined in the image, and every name the
# image exports (its global symbols of default visibility: the library is
# compiled with hidden visibility) is declared by a public header.
# IMAGE.declared and IMAGE.exported are made with the link maps.
maps=$1
shift
. "$(dirname "$0")/../support/lib.sh"
export LC_ALL=C
for image in "$@"; do
    declared=$maps/$image.declared exported=$maps/$image.exported
    check '[ -s "$declared" ] && [ -s "$exported" ]' "$image: the lists exist"
    for name in $(comm -23 "$declared" "$exported"); do
        check false "$image: a public header declares $name, which the image does not define (or defines outside __TARN_BEGIN_DECLS)"
    done
    for name in $(comm -13 "$declared" "$exported"); do
        check false "$image: the image exports $name, which no public header declares"
    done
    check '[ -z "$(comm -3 "$declared" "$exported")" ]' "$image: headers and exports agree"
done
check_done

#!/bin/sh
# dialects.sh STAGE SOURCE_DIR IMAGE...: every public header of the staged
# include tree compiles alone, as tarn-cc compiles it for each image, in C89
# (-ansi), C99, C11, C++98 and C++17 with -pedantic-errors -Wall -Wextra
# -Werror -- and its macros work there too, for compiling a header alone
# says nothing about a macro nobody expanded (NULL, assert, ...).  Each
# header is read plain and with _GNU_SOURCE for each image; a reading whose
# text is that of one already checked is not compiled again.
#
# The macros are found, not listed: each #define the header and the tarn
# headers it includes make (not the reserved __ and _TARN names) is tried
# in gnu11 as an expression, a function-like one with simple arguments, and
# what compiles cleanly there must do so in every dialect.  A function-like macro that
# needs real arguments (FD_SET, sigsetjmp) gets them in uses.c, which every
# compile takes too; one with no use at all fails the test.
stage=$1 src=$2
shift 2
include=$stage/include/tarn
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$src/../support/lib.sh"
export LC_ALL=C
[ -x "$stage/bin/tarn-cc" ] || { echo "no tarn-cc in $stage/bin"; exit 1; }

# tarn-cc is a script; the compiler command it runs for C and for C++ is
# recorded once per image (its arguments after the source file) and run
# directly: the same compiles at a fraction of the cost.
host=${TARN_HOST_CC:-gcc}
cat >"$work/record" <<'RECORD'
#!/bin/sh
case $1 in -print-*) exec $HOST_CC "$@" ;; esac
echo "$@" >"$RECORDED"
RECORD
chmod +x "$work/record"
for image in "$@"; do
    for lang in c cpp; do
        : >"$work/x.$lang"
        HOST_CC=$host RECORDED=$work/$image.$lang TARN_HOST_CC=$work/record \
            "$stage/bin/tarn-cc" --image="$image" -fsyntax-only "$work/x.$lang"
        sed -i "s|^.*/x\\.$lang ||" "$work/$image.$lang"
    done
    check '[ -s "$work/$image.c" ] && ! cmp -s "$work/$image.c" "$work/$image.cpp"' \
        "$image: tarn-cc's compile flags recorded for C and C++"
done
# compile IMAGE c|cpp ARGUMENTS...
compile() {
    flags=$(cat "$work/$1.$2")
    shift 2
    # shellcheck disable=SC2086
    $host -fsyntax-only "$@" $flags
}

dialects='c89:c:-x c -ansi
c99:c:-x c -std=c99
c11:c:-x c -std=c11
c++98:cpp:-x c++ -std=c++98
c++17:cpp:-x c++ -std=c++17'
strict='-pedantic-errors -Wall -Wextra -Werror'

# A line per macro the tarn headers define: NAME, or NAME and its
# parenthesized parameter list.  The #defines of the compiler's own headers
# (<stdarg.h>, <stddef.h>) and its predefined ones stand under other file
# names.
own_macros() {
    awk -v dir="$include/" '
        $1 == "#" && $2 ~ /^[0-9]+$/ { file = $3; gsub(/"/, "", file); next }
        $1 == "#define" && NF > 2 && index(file, dir) == 1 { print $2 }' |
        sed -n '/^__/d; /^_TARN/d; s/^\([A-Za-z_][A-Za-z0-9_]*\)$/\1/p
                s/^\([A-Za-z_][A-Za-z0-9_]*\)\((.*)\)$/\1 \2/p' | sort -u
}

# The probe lines of the candidates: "obj NAME" is tried as (void)(NAME);
# "fn NAME ARITY TRY" with every argument 0, then 1 (a divisor), then 1.0
# (a floating-point classifier) as TRY goes from 1 to 3.
render() {
    awk 'BEGIN { split("0 1 1.0", arg, " ") }
        $1 == "obj" { print "(void)(" $2 ");"; next }
        { args = $3 ? arg[$4] : ""; for (i = 2; i <= $3; i++) args = args ", " arg[$4]
          print "(void)(" $2 "(" args "));" }' "$work/candidates"
}

# check_reading HEADER IMAGE FEATURES: the macros of one reading, then the
# header alone with them and the uses in every dialect.
check_reading() {
    header=$1 image=$2 features=$3
    what="<$header> ($image${features:+ $features})"
    own_macros <"$work/pp" |
        awk 'NF == 1 { print "obj", $1; next }
             { print "fn", $1, $2 == "()" ? 0 : split($2, p, ","), 1 }' >"$work/candidates"
    # Keep the lines that compile cleanly in gnu11, trying the next
    # arguments on a failing one, until none fails (one error can hide the
    # next).
    while :; do
        { cat "$work/one.c"; echo 'void tarn_probe(void);'
          echo 'void tarn_probe(void) {'; echo '#line 1 "probe"'; render; echo '}'; } >"$work/probe.c"
        # shellcheck disable=SC2086
        compile "$image" c -x c -std=gnu11 $strict $features -fmax-errors=0 "$work/probe.c" \
            2>"$work/errors" && break
        sed -n 's/^probe:\([0-9]*\):.*/\1/p' "$work/errors" | sort -un >"$work/bad"
        if [ ! -s "$work/bad" ]; then
            check false "$what compiles in gnu11"
            head -5 "$work/errors"
            : >"$work/candidates"
            break
        fi
        awk -v out="$work/unfit" 'NR == FNR { bad[$1] = 1; next }
            !(FNR in bad) { print; next }
            $1 == "fn" && $4 < 3 { $4++; print; next }
            $1 == "fn" { print $2 >out }' "$work/bad" "$work/candidates" >"$work/kept"
        mv "$work/kept" "$work/candidates"
        # A function-like macro that none of them fits must have a use of its own.
        [ ! -f "$work/unfit" ] || for name in $(cat "$work/unfit"); do
            check 'grep -q "\<$name(" "$src/uses.c"' "$what: $name() is used nowhere (add a use to uses.c)"
        done
        rm -f "$work/unfit"
    done
    { cat "$work/one.c"; echo 'void tarn_probe(void);'; echo 'void tarn_probe(void) {'
      render; echo '}'; cat "$src/uses.c"; } >"$work/use.c"
    while IFS=: read -r name lang flags; do
        # shellcheck disable=SC2086
        compile "$image" "$lang" $flags $strict $features "$work/use.c" >"$work/errors" 2>&1
        check '[ $? -eq 0 ]' "$what in $name"
        [ ! -s "$work/errors" ] || head -5 "$work/errors"
    done <<DIALECTS
$dialects
DIALECTS
}

headers=$(cd "$include" && find . -name '*.h' | sed 's|^\./||' | sort)
check '[ -n "$headers" ]' "the staged include tree has headers"
for header in $headers; do
    echo "#include <$header>" >"$work/one.c"
    rm -f "$work"/seen.*
    seen=0
    for image in "$@"; do
        for features in "" -D_GNU_SOURCE; do
            # shellcheck disable=SC2086
            compile "$image" c -x c -std=gnu11 $features -E -dD "$work/one.c" >"$work/pp"
            # The text decides, without line markers and the switches' own
            # definitions.
            grep -v -e '^# [0-9]' -e '^#define \(_GNU_SOURCE\|__TARN_A4__\) 1$' "$work/pp" >"$work/text"
            new=yes
            for old in "$work"/seen.*; do
                ! cmp -s "$old" "$work/text" || new=no
            done
            [ $new = yes ] || continue
            seen=$((seen + 1))
            mv "$work/text" "$work/seen.$seen"
            check_reading "$header" "$image" "$features"
        done
    done
done
check_done

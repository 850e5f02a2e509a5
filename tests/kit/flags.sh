#!/bin/sh
# flags.sh STAGE SOURCE_DIR IMAGE: tarn-cc takes the flags programs pass by
# habit, keeps its own where they would break a program, refuses what
# cannot work, and still compiles, preprocesses and links in every form.
stage=$1 src=$2 image=$3
cc="$stage/bin/tarn-cc --image=$image"
run=$stage/bin/tarn-run
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$src/../support/lib.sh"
cd "$work" || exit 1

cat >main.c <<'C'
#include <stdio.h>
#include <string.h>
int twice(int);
/* A local array filled by a string copy: what stack protection guards. */
static int first(const char *s) { char b[64]; strcpy(b, s); return b[0]; }
int main(int argc, char **argv) { printf("%d %c\n", twice(argc), first(argv[0])); return 0; }
C
echo 'int twice(int n) { return 2 * n; }' >twice.c

# Habitual libraries and -static: the image holds libc, libm, librt and zlib.
$cc -O2 -static -o habit main.c twice.c -lc -lm -lrt -lz
check '[ $? -eq 0 ] && [ "$("$run" ./habit x)" = "4 ." ]' "-lc -lm -lrt -lz -static accepted"

# The program's hardening and position-independence flags are overridden:
# a canary would be read from %gs:0x14, which nothing sets up.
$cc -O2 -fstack-protector-all -fPIC -fPIE -pie -Wl,-z,relro,-z,now -rdynamic -o hard main.c twice.c
check '[ $? -eq 0 ] && [ "$("$run" ./hard)" = "2 ." ]' "a program built with its own hardening flags runs"
check '! objdump -d hard | grep -q "%gs"' "no stack-protector code (%gs) in the program"
check 'readelf -h hard | grep -q "EXEC (Executable file)"' "an executable, not a position-independent one"
check '! readelf -lS hard | grep -q "GNU_RELRO\|DYNAMIC\|\.got"' "no relro segment, dynamic section or GOT"

# Refused, with a message that says why.
for flags in -pthread -lpthread "-l pthread" -shared; do
    # shellcheck disable=SC2086
    msg=$($cc $flags -o refused main.c twice.c 2>&1)
    status=$?
    check '[ $status -ne 0 ] && [ ! -e refused ] && echo "$msg" | grep -q "^tarn-cc: "' "$flags refused ($msg)"
done
check 'echo "$($cc -pthread main.c 2>&1)" | grep -q "no threads"' "-pthread: the message names the reason"

# Compile only, assembly, preprocessing, several sources, objects, archives.
$cc -O2 -c twice.c && $cc -S -o twice.s twice.c && $cc -E main.c >main.i
check '[ -s twice.o ] && grep -q "twice" twice.s && grep -q "int main" main.i' "-c, -S and -E"
ar rcs libtwice.a twice.o
$cc -O2 -o from-archive main.c -L. -ltwice
check '[ "$("$run" ./from-archive a b)" = "6 ." ]' "a program linked with an ar archive"
$cc -O2 -c main.c && $cc -o from-objects main.o twice.o && $cc -o from-asm main.c twice.s
check '[ "$("$run" ./from-objects)" = "2 ." ] && [ "$("$run" ./from-asm)" = "2 ." ]' "objects and assembly link"
$cc -x c -o from-x main.c twice.c
check '[ "$("$run" ./from-x)" = "2 ." ]' "-x c before the sources leaves the kit's own files alone"
# The exact-width types come with <sys/types.h> too (programs written for
# other Linux C libraries rely on it), and <stdint.h> after it redefines none.
cat >types.c <<'C'
#include <sys/types.h>
int32_t a = -1; u_int32_t b = 1; uint64_t c = 2;
#include <stdint.h>
int main(void) { return a + (int32_t)b + (int32_t)c == 2 ? 0 : 1; }
C
$cc -std=gnu99 -Wall -Wextra -pedantic-errors -Werror -o types types.c
check '[ $? -eq 0 ] && "$run" ./types' "int32_t, u_int32_t, uint64_t from <sys/types.h>, pedantic C99"
# No input: the compiler answers and nothing is linked.
$cc --version >/dev/null && $cc -v 2>/dev/null
check '[ $? -eq 0 ] && [ ! -e a.out ]' "--version and -v link nothing"

check_done

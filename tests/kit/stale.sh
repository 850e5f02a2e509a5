#!/bin/sh
# stale.sh BUILD SOURCE_DIR IMAGE: programs carry the record of the image
# build they were linked against; tarn-run refuses a program whose image
# has another record, tarn-check reports it, and everything else runs as
# before.  Works on an installed copy, whose image it re-records.
build=$1 src=$2 image=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
. "$src/../support/lib.sh"
cmake --install "$build" --prefix "$prefix" >/dev/null
lib=$prefix/lib/tarn
record() { sh "$src/../../cmake/image-record.sh" "$1" "$lib/$image"; }

"$prefix/bin/tarn-cc" --image=$image -o "$prefix/hello" "$src/../../examples/hello.c"
id=$("$prefix/bin/tarn-check" --id "$lib/$image")
check '[ "$id" = "$(sha256sum "$lib/$image.map" | cut -c1-32)" ]' "the image's record is the hash of its link map"
check '[ "$("$prefix/bin/tarn-check" --id "$prefix/hello")" = "$id" ]' "the program carries its image's record"
out=$("$prefix/bin/tarn-check" "$prefix/hello")
check '[ $? -eq 0 ] && [ "$out" = "$prefix/hello: $lib/$image" ]' "tarn-check: a matching program ($out)"

# Another build of the image: its link map differs.
cp "$lib/$image.map" "$prefix/other.map"
echo "moved = 0x06000300;" >>"$prefix/other.map"
record "$prefix/other.map"
stale="$prefix/hello was linked against another build of $lib/$image: rebuild it"
out=$("$prefix/bin/tarn-run" "$prefix/hello" 2>"$prefix/err")
status=$?
check '[ $status -eq 127 ] && [ -z "$out" ]' "tarn-run refuses a stale program with status 127 (status $status, output $out)"
check '[ "$(cat "$prefix/err")" = "tarn-run: $stale" ]' "with one line: $(cat "$prefix/err")"
out=$("$prefix/bin/tarn-check" "$prefix/hello" /bin/true)
status=$?
check '[ $status -eq 1 ] && [ "$(echo "$out" | head -n 1)" = "$stale" ]' "tarn-check reports it, status 1 ($out)"
check '[ "$("$prefix/bin/tarn-check" -q /bin/true)" = "" ]' "-q prints nothing for programs that are not stale"
# Start-up checks nothing: started directly, the program still runs.
out=$(qemu-i386 "$prefix/hello")
check '[ "$out" = "Hello from tarn!" ]' "start-up itself does not check"
# A program without the record runs as before.
objcopy --remove-section .note.tarn.image "$prefix/hello" "$prefix/unrecorded"
out=$("$prefix/bin/tarn-run" "$prefix/unrecorded")
check '[ "$out" = "Hello from tarn!" ]' "a program without the record runs"
check '"$prefix/bin/tarn-check" "$prefix/unrecorded" | grep -q "not checked"' "tarn-check says it is not checked"

# A rebuild that moves no address gives the same record: old programs run.
record "$lib/$image.map"
out=$("$prefix/bin/tarn-run" "$prefix/hello")
check '[ "$out" = "Hello from tarn!" ]' "the same link map, the same record: the program runs"
check_done

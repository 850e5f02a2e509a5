#!/bin/sh
# maps.sh LIB_DIR MAPS_DIR: every stream function and adaptor is public in
# both link maps, except creat, which only the first image has: the second
# has no code for it at all (its full map, internal names included, lacks it).
lib=$1 maps=$2
names='fopen fread_bytes fwrite_bytes fread fwrite fgetc fgets fputc fputs puts putchar
statfs fstatfs umount open_cloexec setpgrp getpgrp wait wait3 waitpid seteuid setegid
getcwd send recv pselect ppoll getpriority gethostname getdomainname sleep usleep lseek
reboot bindresvport open openat'
awk -v names="$names" '
    FNR == 1 { file++ }
    / = 0x/ { defined[file, $1] = 1 }
    function expect(ok, what) {
        if (ok) passed++
        else { failed++; print "FAIL " what }
    }
    END {
        n = split(names, list, /[ \n]+/)
        for (i = 1; i <= n; i++) {
            expect(defined[1, list[i]], list[i] " is missing from tarn.map")
            expect(defined[2, list[i]], list[i] " is missing from tarn-a4.map")
        }
        expect(defined[1, "creat"], "creat is missing from tarn.map")
        expect(!defined[2, "creat"], "creat is in tarn-a4.map")
        expect(!defined[3, "creat"], "the tarn-a4 image has code for creat")
        print passed + 0 " passed, " failed + 0 " failed"
        exit failed != 0
    }' "$lib/tarn.map" "$lib/tarn-a4.map" "$maps/tarn-a4.full.map"

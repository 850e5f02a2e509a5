#!/bin/sh
# no_float.sh IMAGE...: the library's code uses no floating-point or vector
# state.  Each image's code is disassembled whole; no x87 instruction (all of
# them start with f, as does no integer one but the fs prefix), no MMX or SSE
# register and no SSE-only instruction may appear.
. "$(dirname "$0")/../support/lib.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for image in "$@"; do
    name=$(basename "$image")
    objdump -d --no-show-raw-insn "$image" >"$tmp/code" 2>"$tmp/err"
    # One instruction per line, its address dropped, prefixes kept.
    sed -n 's/^ *[0-9a-f][0-9a-f]*:\t//p' "$tmp/code" >"$tmp/insns"
    n=$(wc -l <"$tmp/insns")
    check '[ "$n" -gt 5000 ]' "$name: the disassembly has only $n instructions"
    awk '{
        i = 1
        while ($i ~ /^(rep|repz|repnz|repe|repne|lock|data16|addr16|[c-gs]s|notrack|bnd)$/) i++
        m = $i
        if ((m ~ /^f/ && m != "fs") || $0 ~ /%x?mm[0-9]|%[yz]mm[0-9]/ ||
            m ~ /^(emms|ldmxcsr|stmxcsr|[slm]fence|movnti|clflush|prefetch.*|maskmovq|movntq|fxsave|fxrstor)$/)
            print
    }' "$tmp/insns" >"$tmp/float"
    check '[ ! -s "$tmp/float" ]' "$name: floating-point or vector instructions: $(sort "$tmp/float" | uniq -c | head -5 | tr '\n' ';')"
done
check_done

# Shared by the suite's shell tests: count checks, print a line per failure,
# end with "N passed, N failed"; and read a program's kernel calls.
#   check 'shell condition' "what it checks"
passed=0 failed=0
check() {
    if eval "$1"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL $2"; fi
}
# The closing line and the exit status.
check_done() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
# trace PROGRAM [ARGUMENTS...]: runs PROGRAM under qemu-i386 -strace and
# prints its kernel calls one a line, as QEMU shows them without the process
# id: "name(arguments) = result" ("exit(0)" has no result).  The program's
# own output is dropped.  Returns the program's exit status.
trace() {
    trace_log=$(mktemp)
    qemu-i386 -strace "$@" >/dev/null 2>"$trace_log"
    trace_status=$?
    sed -n 's/^[0-9][0-9]* \([a-z_0-9]*(\)/\1/p' "$trace_log"
    rm -f "$trace_log"
    return $trace_status
}

# Shared by the suite's shell tests: count checks, print a line per failure,
# end with "N passed, N failed".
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

# Sourced by the script tests: every wait has its own deadline, and what a test started is ended by
# its process id.
#   wait_until SECONDS COMMAND...  runs COMMAND every 50 ms until it succeeds; returns 1 once
#                                  SECONDS have passed without success
#   alive PID, ended PID           whether the process runs (a zombie does not)
#   end_process PID [SECONDS]      TERM, then KILL when it still runs after SECONDS (5); reaps it
#                                  when it is this shell's child
#   elapsed                        seconds since this file was sourced, to the millisecond

# Microseconds since the epoch. Bash writes EPOCHREALTIME with the locale's decimal mark, a comma
# in the Russian session of the Windows tests.
microseconds() { echo "${EPOCHREALTIME//[!0-9]/}"; }

test_started=$(microseconds)

elapsed() {
    local ms=$((($(microseconds) - test_started) / 1000))
    printf '%d.%03d\n' $((ms / 1000)) $((ms % 1000))
}

wait_until() {
    local seconds=$1
    shift
    local deadline=$(($(microseconds) + seconds * 1000000))
    until "$@"; do
        (($(microseconds) < deadline)) || return 1
        sleep 0.05
    done
}

alive() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

ended() {
    ! alive "$1"
}

end_process() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill -TERM "$pid" 2>/dev/null || true
    if ! wait_until "${2:-5}" ended "$pid"; then
        echo "$(elapsed) s: process $pid did not end on TERM; killing it" >&2
        kill -KILL "$pid" 2>/dev/null || true
        wait_until 5 ended "$pid" || echo "$(elapsed) s: process $pid outlived KILL" >&2
    fi
    # Only an ended child is waited for: wait on a running one has no deadline.
    ended "$pid" && wait "$pid" 2>/dev/null || true
}

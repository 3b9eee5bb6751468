# Sourced by the tests that run the real program on a virtual X display.
#   start_xvfb [WIDTHxHEIGHT]  starts Xvfb on a free display and exports DISPLAY; exits 77
#                              (skipped) with one line when Xvfb or the X tools are missing
#   window_of_pid PID [NAME]   the id of the first visible window of that process (named NAME)
#   stop_xvfb                  ends what start_xvfb started

need_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
}

start_xvfb() {
    need_tools Xvfb xdotool xprop xdpyinfo
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$number_file" ] && break
        sleep 0.1
    done
    export DISPLAY=:$(head -n 1 "$number_file")
    rm -f "$number_file"
    for _ in $(seq 50); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "FAIL: Xvfb did not start"
    exit 1
}

stop_xvfb() {
    [ -z "${xvfb_pid:-}" ] || kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
}

# Waits up to 30 s: a program started while the machine builds in parallel can take long.
window_of_pid() {
    local id
    for _ in $(seq 300); do
        id=$(xdotool search --all --onlyvisible --pid "$1" ${2:+--name "^$2\$"} 2>/dev/null |
            head -n 1) && [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "FAIL: no window${2:+ named $2} of process $1" >&2
    return 1
}

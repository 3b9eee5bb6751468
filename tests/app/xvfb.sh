# Sourced by the tests that run the real program on a virtual X display.
#   start_xvfb [WIDTHxHEIGHT]  starts Xvfb on a free display and exports DISPLAY; exits 77
#                              (skipped) with one line when Xvfb or the X tools are missing
#   window_of_pid PID [NAME]   the id of the first visible window of that process (named NAME)
#   client_geometry ID         "left top width height" of a window's own area on the screen
#   frame_window ID            the window that holds it in a frame a window manager drew, or itself
#   frame_geometry ID          client_geometry of that frame: the window's outer frame
#   stop_xvfb                  ends what start_xvfb started
#   list_windows               the top-level windows, one a line, to say what a failure saw
#   wait_drawn SECONDS ID FILE [IMPORT_OPTION...]
#                              waits until two captures of the window 0.2 s apart show the same
#                              pixels and leaves the last in FILE; returns 1 at the deadline
#   wait_changed SECONDS ID PICTURE [IMPORT_OPTION...]
#                              waits until a capture of the window differs from PICTURE; returns
#                              1 at the deadline
# Every wait has a deadline (processes.sh).

. "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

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
    # -noreset: by default the server resets when its last client leaves, and a program that
    # connects in that moment (just after xdpyinfo or xdotool) is refused.
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset 3>"$number_file" \
        >/dev/null 2>&1 &
    xvfb_pid=$!
    if wait_until 20 test -s "$number_file"; then
        export DISPLAY=:$(head -n 1 "$number_file")
        rm -f "$number_file"
        wait_until 10 eval 'xdpyinfo >/dev/null 2>&1' && return 0
    fi
    echo "FAIL: Xvfb did not start in $(elapsed) s"
    stop_xvfb
    exit 1
}

stop_xvfb() {
    end_process "${xvfb_pid:-}"
    xvfb_pid=""
}

# The top-level windows on the display, for a message that says what was there instead.
list_windows() {
    xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) /\1 /p'
}

# One capture of window $1 into $2, kept when it shows what the capture before it showed.
same_as_before() {
    local window=$1 file=$2
    shift 2
    local before=${file%.*}.before.${file##*.}
    import "$@" -window "$window" "$file" 2>/dev/null || return 1
    if [ -e "$before" ] && [ "$(compare -metric AE "$before" "$file" /dev/null 2>&1)" = 0 ]; then
        rm -f "$before"
        return 0
    fi
    mv "$file" "$before"
    sleep 0.2
    return 1
}

wait_drawn() {
    local seconds=$1 window=$2 file=$3
    shift 3
    rm -f "${file%.*}.before.${file##*.}"
    wait_until "$seconds" same_as_before "$window" "$file" "$@"
}

# Whether a capture of window $1 differs from the picture $2.
changed_from() {
    local window=$1 picture=$2
    shift 2
    local now=${picture%.*}.now.${picture##*.} pixels
    import "$@" -window "$window" "$now" 2>/dev/null || return 1
    pixels=$(compare -metric AE "$picture" "$now" /dev/null 2>&1) || true
    rm -f "$now"
    [ "$pixels" != 0 ]
}

wait_changed() {
    local seconds=$1
    shift
    wait_until "$seconds" changed_from "$@"
}

# One look for the window, into found_window.
search_window() {
    found_window=$(xdotool search --all --onlyvisible --pid "$1" ${2:+--name "^$2\$"} 2>/dev/null |
        head -n 1) && [ -n "$found_window" ]
}

# Waits up to 30 s: a program started while the machine builds in parallel can take long.
window_of_pid() {
    if wait_until 30 search_window "$@"; then
        echo "$found_window"
        return 0
    fi
    echo "FAIL: after $(elapsed) s no window${2:+ named $2} of process $1, which" \
        "$(alive "$1" && echo still runs || echo has ended); the windows on $DISPLAY:" >&2
    list_windows >&2
    return 1
}

# Positions come from xwininfo, never from `xdotool getwindowgeometry`: for a window that a window
# manager has reparented into a frame, xdotool adds the frame's offset to the window's position a
# second time (a client at 488,427 in a frame with a 1-pixel side and a 20-pixel caption is
# reported at 489,447). Sizes from both agree. Parsed in the shell: one process a reading.
client_geometry() {
    local line x="" y="" width="" height=""
    while read -r line; do
        case $line in
        "Absolute upper-left X:"*) x=${line##* } ;;
        "Absolute upper-left Y:"*) y=${line##* } ;;
        "Width:"*) width=${line##* } ;;
        "Height:"*) height=${line##* } ;;
        esac
    done < <(xwininfo -id "$1")
    echo "$x $y $width $height"
}

# The frame is the window's parent under a reparenting window manager; without one the parent is
# the root window and the window is its own frame.
frame_window() {
    local line
    while read -r line; do
        case $line in
        "Parent window id:"*"(the root window)"*) echo "$1" ;;
        "Parent window id:"*) line=${line#*: } && echo "${line%% *}" ;;
        esac
    done < <(xwininfo -tree -id "$1")
}

frame_geometry() {
    client_geometry "$(frame_window "$1")"
}

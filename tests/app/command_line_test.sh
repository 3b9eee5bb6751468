#!/usr/bin/env bash
# Qt's own command-line options change nothing: the program started with them shows the same
# window, title, place and pixels as the program started without any.
#   command_line_test.sh <folder holding lumerata>
set -euo pipefail
bin=$1
. "$(dirname "$0")/xvfb.sh"
need_tools import compare

work=$(mktemp -d)
program=""
cleanup() {
    end_process "$program"
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
# A folder of its own without Data: the fallback texts make the picture the same for both runs.
cp "$bin/lumerata" "$work/"
start_xvfb

# Prints the window's title and geometry, and writes its pixels, once drawn, to $work/$1.png.
look() {
    local name=$1
    shift
    "$work/lumerata" "$@" >"$work/$name.log" 2>&1 &
    program=$!
    local window
    # In a subshell the EXIT trap does not run: a failure ends the program itself.
    window=$(window_of_pid "$program") || {
        echo "What the program printed:" >&2
        cat "$work/$name.log" >&2
        end_process "$program"
        exit 1
    }
    if ! wait_drawn 20 "$window" "$work/$name.png"; then
        echo "FAIL: after $(elapsed) s the window of the run \"$name\" still changes" >&2
        end_process "$program"
        exit 1
    fi
    xprop -id "$window" _NET_WM_NAME WM_NAME
    client_geometry "$window"
    end_process "$program"
    program=""
}

plain=$(look plain)
options=$(look options -reverse -qwindowtitle Hello -qwindowgeometry 300x200+10+10 -style fusion)
echo "$plain"
status=0
if [ "$plain" != "$options" ]; then
    echo "FAIL: with Qt's options the window became"
    echo "$options"
    status=1
fi
differing=$(compare -metric AE "$work/plain.png" "$work/options.png" /dev/null 2>&1 || true)
if [ "$differing" != 0 ]; then
    echo "FAIL: with Qt's options $differing pixels differ"
    status=1
fi
exit $status

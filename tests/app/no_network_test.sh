#!/usr/bin/env bash
# Starts the real program offscreen under strace, from a copy of its folder, and fails on any
# internet socket it opens. Start-up shows the current week, so a week switch is traced too.
# Exit code 77 (skipped) where tracing is refused.
#   no_network_test.sh <folder holding lumerata and Data>
set -euo pipefail
bin=$1
. "$(dirname "$0")/processes.sh"

if ! strace -f -o /dev/null true 2>/dev/null; then
    echo "SKIP: strace cannot trace here (ptrace refused)"
    exit 77
fi

work=$(mktemp -d)
tracer=""
program=""
cleanup() {
    # The program first: a tracer that ends first leaves it running, untraced.
    [ -n "$program" ] || program_in_trace || true
    end_process "$program"
    end_process "$tracer"
    rm -rf "$work"
}
trap cleanup EXIT
cp "$bin/lumerata" "$work/"
cp -r "$bin/Data" "$work/"
log=$work/trace.log

QT_QPA_PLATFORM=offscreen strace -f -qq -o "$log" -e trace=execve,socket,connect,openat \
    "$work/lumerata" &
tracer=$!

# The program's process id is the one that ran its execve in the trace: strace has children of
# its own (its ptrace probes) before it starts the program, so the tracer's child is not it.
program_in_trace() {
    program=$(sed -n "s|^\([0-9]*\) *execve(\"$work/lumerata\".* = 0$|\1|p" "$log" 2>/dev/null |
        head -n 1)
    [ -n "$program" ]
}
# The week is on show once its baby text has been opened.
week_shown() {
    grep -q 'Data/Text/baby[0-9]*\.txt' "$log" 2>/dev/null
}
tracer_gone() {
    ended "$tracer"
}
shown_or_gone() {
    week_shown || tracer_gone
}

# Nothing marks the end of what the first showing sets off: a call a program makes once its
# window is up (a look for an update, a lookup of a name) comes in the moments after it, and the
# trace is watched that long, in seconds, before the program is ended.
watch_after_showing=1

status=0
if ! wait_until 20 program_in_trace; then
    echo "FAIL: after $(elapsed) s the program has not started under strace"
    status=1
elif ! wait_until 40 shown_or_gone || ! week_shown; then
    echo "FAIL: after $(elapsed) s the program (process $program) has shown no week;" \
        "it $(alive "$program" && echo still runs || echo has ended)"
    status=1
else
    sleep "$watch_after_showing"
fi
end_process "$program"
program=""
end_process "$tracer"
tracer=""

grep -E 'socket\(|connect\(' "$log" || true
if ((status != 0)); then
    echo "The trace's last lines:"
    tail -n 15 "$log"
    exit 1
fi
if grep -qE 'socket\(AF_INET6?,|sa_family=AF_INET6?[,}]' "$log"; then
    echo "FAIL: an internet socket was opened"
    exit 1
fi
echo "No internet socket during start-up and the week switch ($(elapsed) s)"

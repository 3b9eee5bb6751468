#!/usr/bin/env bash
# Starts the real program offscreen under strace, from a copy of its folder, and fails on any
# internet socket it opens. Start-up shows the current week, so a week switch is traced too.
# Exit code 77 (skipped) where tracing is refused.
#   no_network_test.sh <folder holding lumerata and Data>
set -euo pipefail
bin=$1

if ! strace -f -o /dev/null true 2>/dev/null; then
    echo "SKIP: strace cannot trace here (ptrace refused)"
    exit 77
fi

work=$(mktemp -d)
tracer=""
program=""
cleanup() {
    [ -z "$program" ] || kill -KILL "$program" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
cp "$bin/lumerata" "$work/"
cp -r "$bin/Data" "$work/"
log=$work/trace.log

QT_QPA_PLATFORM=offscreen strace -f -qq -o "$log" -e trace=socket,connect,openat \
    "$work/lumerata" &
tracer=$!

# The week is on show once its baby text has been opened; a second more catches what follows.
shown=false
for _ in $(seq 300); do
    [ -n "$program" ] || program=$(pgrep -P "$tracer" || true)
    if grep -q 'Data/Text/baby[0-9]*\.txt' "$log" 2>/dev/null; then
        shown=true
        break
    fi
    kill -0 "$tracer" 2>/dev/null || break
    sleep 0.1
done
$shown && sleep 1
[ -z "$program" ] || kill -TERM "$program" 2>/dev/null || true
wait "$tracer" || true
program=""

grep -E 'socket\(|connect\(' "$log" || true
if ! $shown; then
    echo "FAIL: the program never showed a week"
    exit 1
fi
if grep -qE 'socket\(AF_INET6?,|sa_family=AF_INET6?[,}]' "$log"; then
    echo "FAIL: an internet socket was opened"
    exit 1
fi
echo "No internet socket during start-up and the week switch"

#!/usr/bin/env bash
# The wait helpers keep their deadlines in a locale that writes a decimal comma, as the Windows
# tests' Russian session does, and end a child that ignores TERM.
#   processes_test.sh
set -uo pipefail
locale -a 2>/dev/null | grep -qix ru_RU.utf8 || { echo "SKIP: no ru_RU.UTF-8 locale"; exit 77; }
export LC_ALL=ru_RU.UTF-8
. "$(dirname "$0")/processes.sh"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

[[ ${EPOCHREALTIME} == *,* ]] || echo "note: this bash writes EPOCHREALTIME with a point here"

start=$(now_ms)
wait_until 5 true 2>/dev/null || fail "wait_until gave up on a command that succeeds"
taken=$(($(now_ms) - start))
((taken < 1000)) || fail "wait_until took $taken ms for a command that succeeds at once"

start=$(now_ms)
if wait_until 1 false 2>/dev/null; then fail "wait_until reported success for a command that fails"; fi
taken=$(($(now_ms) - start))
((taken >= 900 && taken < 10000)) || fail "a 1 s wait_until returned after $taken ms"

[[ $(elapsed 2>/dev/null) =~ ^[0-9]+\.[0-9]{3}$ ]] || fail "elapsed printed '$(elapsed 2>&1)'"

trap '' TERM
sleep 60 &
stubborn=$!
trap - TERM
start=$(now_ms)
end_process "$stubborn" 1 2>/dev/null
taken=$(($(now_ms) - start))
alive "$stubborn" && { kill -KILL "$stubborn"; fail "end_process left a child that ignores TERM"; }
((taken < 10000)) || fail "end_process took $taken ms"

[ "$failures" -eq 0 ] && echo "processes_test: all passed"
exit $((failures > 0))

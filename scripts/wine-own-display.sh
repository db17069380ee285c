#!/usr/bin/env bash
# Runs one test program under Wine on an X server of its own: wine-own-display.sh WINE PROGRAM [ARGS...]
# Every test program keeps its windows on a Wine desktop of its own, and Wine shows each desktop
# as a window of the size of the screen at its top left: on one shared X server the desktop of
# the program started last lies over the others, and a test that reads the screen (what the
# user sees of a window) reads another program's desktop. Programs that a test starts inherit
# the display. With TRX_WINE_DISPLAY (a person watching) the person's display is kept.
set -u
wine=$1
shift
if [ -n "${TRX_WINE_DISPLAY:-}" ]; then
    exec "$wine" "$@"
fi
log=$(mktemp "${TMPDIR:-/tmp}/trx-xvfb.XXXXXX")
numbers=$(mktemp "${TMPDIR:-/tmp}/trx-xvfb-display.XXXXXX")
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numbers" >"$log" 2>&1 </dev/null &
xvfb=$!
n=
for _ in $(seq 600); do
    n=$(head -n 1 "$numbers")
    [ -n "$n" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$n" ]; then
    echo "Xvfb did not start for $*:" >&2
    cat "$log" >&2
    rm -f "$log" "$numbers"
    exit 1
fi
rc=0
DISPLAY=:$n "$wine" "$@" || rc=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
rm -f "$log" "$numbers"
exit "$rc"

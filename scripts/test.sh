#!/usr/bin/env bash
# Installs, builds and runs every test program under Wine; exits non-zero when a test fails.
# Usage: scripts/test.sh [ctest arguments...]
# TRX_BUILD_DIR=dir builds elsewhere than build/, TRX_TARGETS="a b" builds only these targets,
# TRX_JOBS=n builds and tests with n jobs (default: one per core).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${TRX_BUILD_DIR:-$here/build}

"$here/scripts/setup.sh" "$build"

. "$here/scripts/wine-env.sh"
trx_wine_start "$build/run"
trap trx_wine_stop EXIT
# Wine closes its desktop a second after the last program on it has ended, and a test program
# that starts just then ends with X's "BadWindow": a program that stays on the desktop for the
# whole run keeps it open (ended with the Wine server).
if [ -f "$build/tests/desktopkeeper.exe" ]; then
    wine "$build/tests/desktopkeeper.exe" >"$build/run/desktopkeeper.log" 2>&1 </dev/null &
fi

cd "$build"
ctest --output-on-failure --parallel "${TRX_JOBS:-$(nproc)}" "$@" </dev/null

#!/usr/bin/env bash
# Builds and runs every benchmark program under Wine, and the benchmarks of the scripts; prints
# their figures.
# Usage: scripts/bench.sh [name-filter]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${TRX_BUILD_DIR:-$here/build}

"$here/scripts/setup.sh" "$build"

. "$here/scripts/wine-env.sh"
trx_wine_start "$build/run-bench" reuse
trap trx_wine_stop EXIT

export WINEPATH=$(winepath -w "$build/install/prog")
cd "$build/bench"
for exe in *${1:-}*.exe; do
    [ -e "$exe" ] || continue
    echo "== $exe"
    wine "./$exe" >"$build/run-bench/$exe.log" 2>&1 </dev/null || echo "(exit code $?)"
    # The programs write in their code page, Windows-1252; the terminal reads UTF-8.
    iconv -c -f CP1252 -t UTF-8 "$build/run-bench/$exe.log" 2>/dev/null || true
done
# The benchmarks of the scripts, in Python beside the programs' sources, on the same prefix.
for script in "$here"/bench/*/*${1:-}*.py; do
    [ -e "$script" ] || continue
    name=$(basename "$script" .py)
    echo "== $name"
    /usr/bin/python3 "$script" "$build" 2>&1 </dev/null | tee "$build/run-bench/$name.log" || echo "(exit code $?)"
done

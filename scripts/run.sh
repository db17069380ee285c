#!/usr/bin/env bash
# The main job: installs and builds, then opens the sample position in the host stand-in.
# Usage: scripts/run.sh [position.kvx]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${TRX_BUILD_DIR:-$here/build}

"$here/scripts/setup.sh" "$build"
prog=$build/install/prog

if [ ! -e "$prog/kalvon2005.exe" ]; then
    echo "Built so far (no host stand-in yet):"
    (cd "$build/install" && find . -type f | sort)
    exit 0
fi

. "$here/scripts/wine-env.sh"
trx_wine_start "$build/run-main"
trap trx_wine_stop EXIT
sample=${1:-$build/install/Beispiele/PelkQ-Beispiel.kvx}
wine "$prog/kalvon2005.exe" "$(winepath -w "$sample")" >"$build/run-main/host.log" 2>&1

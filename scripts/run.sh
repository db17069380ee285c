#!/usr/bin/env bash
# The main job: installs and builds, then opens the sample position in the host stand-in.
# Usage: scripts/run.sh [position.kvx]
# Until a module and its sample exist, it lists what is built and shows the host driving the
# test plug-in without a window (create a position, calculate it).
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

if [ -e "$sample" ] && { [ $# -gt 0 ] || [ -e "$prog/DlgPelkQ.dll" ]; }; then
    wine "$prog/kalvon2005.exe" "$(winepath -w "$sample")" >"$build/run-main/host.log" 2>&1
    exit 0
fi

echo "Built so far (no module and sample position yet):"
(cd "$build/install" && find . -type f | sort)
if [ ! -e "$build/tests/hosttestplugin.dll" ]; then
    exit 0
fi

# The host in an installation of its own whose program database names the test plug-in.
demo=$build/run-main/demo
rm -rf "$demo"
mkdir -p "$demo/prog" "$demo/pi"
cp "$prog/kalvon2005.exe" "$build/tests/hosttestplugin.dll" "$demo/prog/"
cp "$here/tests/host/host_install/pi/TestP.pi" "$demo/pi/"
pos=$(winepath -w "$demo/Neu.kvx")
host() {
    echo "> kalvon2005.exe $*"
    local rc=0
    WINEPATH=$(winepath -w "$prog") TRX_STANDIN_BATCH=1 \
        wine "$demo/prog/kalvon2005.exe" "$@" >"$build/run-main/host.log" 2>&1 </dev/null || rc=$?
    cat "$build/run-main/host.log"
    echo "  exit code $rc"
}
echo
echo "Host stand-in with the test plug-in (no window):"
host /new TESTP T1 "$pos"
host /calc "$pos"
echo "Position written by the plug-in and calculated:"
cat "$demo/Neu.kvx"

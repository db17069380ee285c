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

cd "$build"
ctest --output-on-failure --parallel "${TRX_JOBS:-$(nproc)}" "$@" </dev/null

#!/usr/bin/env bash
# Installs what the build and the tests need (Debian, as root), then configures and builds.
# Usage: scripts/setup.sh [build-dir]   (TRX_TARGETS="a b": build only these targets;
#        DEBUG_INFO=ON: compile with debug information)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${TRX_BUILD_DIR:-$here/build}}

# step DESCRIPTION COMMAND...: runs the command; when it fails, says which step failed, with the
# command's status, and ends with that status.
step() {
    local what=$1 rc=0
    shift
    "$@" || rc=$?
    if [ "$rc" != 0 ]; then
        echo "setup.sh: $what failed ($1: exit code $rc)." >&2
        exit "$rc"
    fi
}

packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
          libz-mingw-w64-dev wine wine64 xvfb cmake ninja-build googletest ccache
          libreoffice-writer-nogui poppler-utils fonts-urw-base35 python3 python3-fonttools)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    step "installing the packages" apt-get update -qq
    step "installing the packages" apt-get install -y -qq "${missing[@]}" >/dev/null
fi

launcher=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR=$here CCACHE_NOHASHDIR=1
    # Sources read the class library's headers precompiled: the cache may take such objects.
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
configure=(-S "$here" -B "$build" -G Ninja
           -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake"
           -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}"
           -DTRX_DEBUG_INFO="${DEBUG_INFO:-OFF}")
# A configured tree is configured again only for other settings: the build itself runs CMake
# again when a CMakeLists.txt or a globbed folder changes.
if [ ! -f "$build/build.ninja" ] || [ "$(cat "$build/.trx-configure" 2>/dev/null)" != "${configure[*]}" ]; then
    step "configuring the build" cmake "${configure[@]}" >/dev/null
    echo "${configure[*]}" >"$build/.trx-configure"
fi
targets=()
for t in ${TRX_TARGETS:-}; do targets+=(--target "$t"); done
step "the build" cmake --build "$build" --parallel "${TRX_JOBS:-$(nproc)}" "${targets[@]}"

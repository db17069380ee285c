#!/usr/bin/env bash
# The main job: installs and builds, then works on a position of the laterally loaded pile
# through the host stand-in (a copy of the bundled sample unless a position is named). With a
# display (DISPLAY set, TRX_RUN_HEADLESS not), the host opens it in its window with the module's
# input dialog and preview, and saves it when the window is closed; without one, it calculates it
# without a window and prints where the result document lies and the main results.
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
windowed=
if [ -n "${DISPLAY:-}" ] && [ -z "${TRX_RUN_HEADLESS:-}" ] && [ -e "$prog/DlgPelkQ.dll" ]; then
    windowed=1
    export TRX_WINE_DISPLAY=$DISPLAY
fi
trx_wine_start "$build/run-main" reuse
trap trx_wine_stop EXIT
sample=${1:-$build/install/Beispiele/PelkQ-Beispiel.kvx}

if [ -e "$sample" ] && [ -e "$prog/DlgPelkQ.dll" ]; then
    pos=$sample
    if [ $# -eq 0 ]; then
        # The shipped sample stays as it is; its copy is calculated.
        pos=$build/run-main/$(basename "$sample")
        cp "$sample" "$pos"
    fi
    if [ -n "$windowed" ]; then
        echo "> kalvon2005.exe $pos"
        rc=0
        wine "$prog/kalvon2005.exe" "$(winepath -w "$pos")" >"$build/run-main/host.log" 2>&1 </dev/null || rc=$?
        cat "$build/run-main/host.log"
        echo "Position saved: $pos"
        exit $rc
    fi
    echo "> kalvon2005.exe /calc $pos"
    rc=0
    TRX_STANDIN_BATCH=1 wine "$prog/kalvon2005.exe" /calc "$(winepath -w "$pos")" \
        >"$build/run-main/host.log" 2>&1 </dev/null || rc=$?
    cat "$build/run-main/host.log"
    attr() {   # attr ELEMENT NAME: the attribute of the first such element of the position
        grep -o "<$1[^>]*" "$pos" | head -n 1 | grep -o " $2=\"[^\"]*\"" | sed 's/^[^"]*"//; s/"$//' |
            iconv -f WINDOWS-1252 -t UTF-8
    }
    export_value() {
        grep -o "varName=\"$1\" val=\"[^\"]*\"" "$pos" | head -n 1 | sed 's/.*val="//; s/"$//'
    }
    num() { LC_ALL=C printf "%.2f" "${1:-0}"; }
    out=$(printf '%s' "$pos" | sed 's/\.[kK][vV][xX]$//').rtf
    echo "Position:         $pos"
    echo "Result document:  $out"
    echo "Calculation:      $(attr 'result [^>]*abbruch=' message) (abbruch $(attr 'result [^>]*abbruch=' abbruch))"
    echo "Head displacement w_k:       $(num "$(export_value w_k)") cm (allowed $(num "$(attr "gebrauch " v_zul)") cm)"
    echo "Largest moment M_max:        $(num "$(export_value M_max)") kNm"
    echo "Earth support, utilisation:  $(num "$(export_value eta_EB)")"
    echo "Bending: M_Ed $(num "$(attr "biegung " md)") kNm, N_Ed $(num "$(attr "biegung " nd)") kN," \
         "as required $(num "$(attr "biegung " as)") cm², chosen $(num "$(attr "biegung " asgew)") cm²"
    echo "Shear: V_Ed $(num "$(attr "schub " ved)") kN, V_Rd,ct $(num "$(attr "schub " vrdct)") kN"
    exit $rc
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

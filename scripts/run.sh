#!/usr/bin/env bash
# The main job: installs and builds, then works on a position through the host stand-in: a copy
# of the bundled sample of the laterally loaded pile, of the axially loaded pile with "pelk", or
# the position named. The copy of a sample is made once and kept with what the user saved in
# it; "--fresh" copies the sample over it again. With a display (DISPLAY set, TRX_RUN_HEADLESS
# not) the position opens in the host's window with the module's input dialog and its preview
# beside it, and is saved when the window is closed; without a display the host calculates it
# without a window and prints where the result document lies, the main results and which
# proofs are not met or not shown, and exits with the host's status: 0 every proof met,
# 1 no result (not calculated, broken off, or not saved), 3 calculated but a proof not met,
# 4 calculated but a proof not shown (or loads in no combination, a precondition not met), never
# better than the result's rows printed; 2 the name given is no position file.
# Usage: scripts/run.sh [--fresh] [pelk | position.kvx]
# (TRX_RUN_DIR: the folder of the copies, the Wine prefix and the host's log; default
# build/run-main.)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${TRX_BUILD_DIR:-$here/build}
run=${TRX_RUN_DIR:-$build/run-main}
fresh=
if [ "${1:-}" = --fresh ]; then
    fresh=1
    shift
fi
# A position named is the caller's: a relative name is taken from the caller's folder. A name
# that is no position file is said and ends the run before anything is built or started.
case "${1:-}" in
    ""|pelk) ;;
    *)
        given=$1
        case "$given" in
            /*) ;;
            *) set -- "$PWD/$given" ;;
        esac
        # Its folder written out (without "..") where it exists.
        if folder=$(cd "$(dirname "$1")" 2>/dev/null && pwd); then
            set -- "${folder%/}/$(basename "$1")"
        fi
        if [ -d "$1" ]; then
            echo "run.sh: \"$given\" is a folder, not a position file ($1)." >&2
            exit 2
        elif [ ! -e "$1" ]; then
            echo "run.sh: there is no position file \"$given\" ($1)." >&2
            exit 2
        elif [ ! -f "$1" ] || [ ! -r "$1" ]; then
            echo "run.sh: \"$given\" is no position file that can be read ($1)." >&2
            exit 2
        fi
        ;;
esac

# Only what the main job runs is built, unless TRX_TARGETS names other targets ("all": everything).
main_targets="kalvon2005 DlgPelkQ pelkqcalc DlgPelk pelkcalc quarnel rtfview skizze Velpra Velunt trx_install_data"
if [ "${TRX_TARGETS:-}" = all ]; then
    TRX_TARGETS=
else
    TRX_TARGETS=${TRX_TARGETS:-$main_targets}
fi
TRX_TARGETS=$TRX_TARGETS "$here/scripts/setup.sh" "$build"
prog=$build/install/prog

if [ ! -e "$prog/kalvon2005.exe" ]; then
    echo "Built so far (no host stand-in yet):"
    (cd "$build/install" && find . -type f | sort)
    exit 0
fi

sample=$build/install/Beispiele/PelkQ-Beispiel.kvx
named=
case "${1:-}" in
    "") ;;
    pelk) sample=$build/install/Beispiele/Pelk-Beispiel.kvx ;;
    *) sample=$1; named=1 ;;
esac
# The module: the program the position's root element names, however its attribute is quoted
# or spaced; a comment or another element naming a program is not the position's.
module=PELKQ
if [ -e "$sample" ] &&
    [ "$(grep -m 1 -o '^[[:space:]]*<root[[:space:]][^>]*' "$sample" |
         grep -o "[[:space:]]progname[[:space:]]*=[[:space:]]*[\"'][^\"']*" | sed "s/.*[\"']//")" = PELK ]; then
    module=PELK
fi
plugin=$prog/DlgPelkQ.dll
[ "$module" = PELK ] && plugin=$prog/DlgPelk.dll

. "$here/scripts/wine-env.sh"
windowed=
if [ -n "${DISPLAY:-}" ] && [ -z "${TRX_RUN_HEADLESS:-}" ] && [ -e "$plugin" ]; then
    windowed=1
    export TRX_WINE_DISPLAY=$DISPLAY
fi
trx_wine_start "$run" reuse
trap trx_wine_stop EXIT

# The position's name as the host takes it. Wine maps drive Z: to the root: the name is made
# here, without starting a Wine program whose messages could come out instead of a name; only a
# prefix without that drive asks winepath, whose answer must be a drive path.
windows_path() {
    local path
    path=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
    if [ "$(readlink "$WINEPREFIX/dosdevices/z:" 2>/dev/null)" = / ]; then
        printf 'Z:%s\n' "${path//\//\\}"
        return
    fi
    local win
    win=$(winepath -w "$path" 2>/dev/null) || win=
    case "$win" in
        [A-Za-z]:\\*) if [ "$(printf '%s\n' "$win" | wc -l)" = 1 ]; then printf '%s\n' "$win"; return; fi ;;
    esac
    echo "Wine gave no Windows name for $path: ${win:-(nothing)}" >&2
    return 1
}
# What the host wrote: its texts are in its code page, Windows-1252 ("erfüllt"), the terminal's
# is UTF-8.
show_host_log() {
    iconv -c -f CP1252 -t UTF-8 "$run/host.log" 2>/dev/null || true
}
# Modification time and size of a file, to tell whether it was written.
file_stamp() {
    stat -c '%.9Y %s' "$1" 2>/dev/null || echo none
}

if [ -e "$sample" ] && [ -e "$plugin" ]; then
    pos=$sample
    if [ -z "$named" ]; then
        # The shipped sample stays as it is; its copy is worked on, and kept with what the user
        # saved in it until a fresh one is asked for.
        pos=$run/$(basename "$sample")
        if [ -n "$fresh" ] || [ ! -e "$pos" ]; then
            cp "$sample" "$pos"
            echo "Opening a fresh copy of the sample: $pos"
        else
            echo "Opening the copy of the sample saved before: $pos"
            echo "(bash scripts/run.sh --fresh${1:+ $1} starts again from the sample)"
        fi
    fi
    winpos=$(windows_path "$pos") || exit 1
    if [ -n "$windowed" ]; then
        echo "> kalvon2005.exe $pos"
        stamp_before=$(file_stamp "$pos")
        rc=0
        wine "$prog/kalvon2005.exe" "$winpos" >"$run/host.log" 2>&1 </dev/null || rc=$?
        # Wine's own notes ("wine: Read access denied for device ..." when the file dialog of
        # "Speichern unter ..." looks at the drives) are not the host's: they stay in the log.
        show_host_log | grep -v '^wine: ' || true
        # The host names the file it saved the position in when the user chose another name
        # because the position's own file could not be written.
        elsewhere=$(sed -n 's/^Gespeichert unter: //p' "$run/host.log" | tail -n 1 | tr -d '\r' |
            iconv -f CP1252 -t UTF-8 2>/dev/null || true)
        case "$elsewhere" in
            [Zz]:\\*) elsewhere=$(printf '%s' "${elsewhere#??}" | tr '\\' /) ;;
            ?*) elsewhere=$(winepath -u "$elsewhere" 2>/dev/null) || elsewhere= ;;
        esac
        # Saved only when the host ended on its own saying so and the file was written.
        if [ "$rc" = 0 ] && [ -n "$elsewhere" ] && [ -e "$elsewhere" ]; then
            echo "Position saved under another name: $elsewhere (its own file $pos could not be written)"
        elif [ "$rc" = 0 ] && [ "$(file_stamp "$pos")" != "$stamp_before" ]; then
            echo "Position saved: $pos"
        elif [ "$rc" = 0 ]; then
            echo "Position not saved (the host did not write it): $pos" >&2
            rc=1
        else
            echo "Position not saved (the host ended with exit code $rc): $pos" >&2
        fi
        exit $rc
    fi
    echo "> kalvon2005.exe /calc $pos"
    rc=0
    TRX_STANDIN_BATCH=1 wine "$prog/kalvon2005.exe" /calc "$winpos" \
        >"$run/host.log" 2>&1 </dev/null || rc=$?
    show_host_log
    # A file this run could not leave whole under its own name (the result document before, put
    # back in vain, or a file torn by a failed write) keeps its old content in a copy the host
    # named: the verdict names it too.
    kept_copies() {
        show_host_log | tr -d '\r' |
            sed -n 's/.*Das vorige liegt unter \(.*\)\.$/\1/p; s/.*ihr bisheriger Inhalt liegt in \(.*\)\.$/\1/p'
    }
    while IFS= read -r copy; do
        [ -n "$copy" ] || continue
        unix=$(winepath -u "$copy" 2>/dev/null) || unix=
        echo "Old content kept: $copy${unix:+ ($unix)}"
    done < <(kept_copies)
    # Only a position calculated and saved by this run has a result to print (0, 3, 4); the one
    # in the file otherwise is an earlier run's, or of input the host refused: its message
    # above says why.
    case $rc in
        0|3|4) ;;
        1)
            echo "Position:         $pos"
            echo "No result (exit status 1)."
            exit 1
            ;;
        *)
            echo "Position:         $pos"
            echo "No result: the host ended with exit code $rc."
            exit "$rc"
            ;;
    esac
    # Texts of the position in the code page its declaration names (the calculation saves UTF-8).
    encoding=$(head -c 200 "$pos" | grep -o 'encoding="[^"]*"' | sed 's/encoding="//; s/"$//' || true)
    encoding=${encoding:-UTF-8}
    xml_text() {   # an attribute's text as written: entities back to their signs, one message a line
        sed 's/&#10;/\n/g; s/&#xA;/\n/g; s/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&apos;/'"'"'/g; s/&amp;/\&/g'
    }
    result_attr() {   # result_attr NAME: the attribute of the calculation's "result" element
        { grep -o '<result [^>]*abbruch="[^>]*' "$pos" | head -n 1 | grep -o " $1=\"[^\"]*\"" |
            sed 's/^[^"]*"//; s/"$//' | xml_text | iconv -f "$encoding" -t UTF-8; } || true
    }
    # A calculation that wrote no result or broke off has no results to print: its message.
    abbruch=$(result_attr abbruch)
    if [ "${abbruch:-1}" != 0 ]; then
        echo "Position:         $pos"
        echo "The calculation failed: $(result_attr message)" >&2
        exit $(( rc != 0 ? rc : 1 ))
    fi
    attr() {   # attr ELEMENT NAME: the attribute of the first such element of the position
        grep -o "<$1[^>]*" "$pos" | head -n 1 | grep -o " $2=\"[^\"]*\"" | sed 's/^[^"]*"//; s/"$//' |
            iconv -f "$encoding" -t UTF-8
    }
    # export_value NAME: the value the calculation exported in the folder "Pfahl" of the
    # position's exports; a variable of the sheet of that name (its row in the input, its export
    # beside the folder) is not the calculation's.
    export_value() {
        awk -v name="$1" '
            index($0, "<exports>") { exports = 1; next }
            index($0, "</exports>") { exports = 0; next }
            exports && index($0, "<folder desc=\"Pfahl\">") { pile = 1; next }
            pile && index($0, "</folder>") { pile = 0; next }
            pile && index($0, "<value ") && index($0, " varName=\"" name "\" ") {
                v = $0; sub(/.* val="/, "", v); sub(/".*/, "", v); print v; exit
            }' "$pos"
    }
    num() { LC_ALL=C printf "%.2f" "${1:-0}"; }
    # A value of a proof whose governing combination is not shown is a lower bound.
    bound() {   # bound ELEMENT: "≥ " where the element of the position is marked so
        if [ "$(attr "$1" nicht_nachgewiesen)" = 1 ]; then printf '≥ '; fi
    }
    warned() {   # warned ELEMENT: whether the result's first such element holds a warning
        awk -v e="${1% }" '
            !open && index($0, "<" e " ") { if ($0 ~ /\/>[[:space:]]*$/) exit; open = 1; next }
            open && index($0, "</" e ">") { exit }
            open && index($0, "<warnung ") { found = 1; exit }
            END { exit !found }' "$pos"
    }
    # What the result says of a proof besides its values: not met, its governing combination
    # not shown, or resting on a warning (the load cases no combination holds, a precondition).
    marks() {   # marks ELEMENT: " (not met; not shown; rests on a warning)", as far as they hold
        local m=
        [ "$(attr "$1" nicht_erfuellt)" = 1 ] && m="not met"
        [ "$(attr "$1" nicht_nachgewiesen)" = 1 ] && m="${m:+$m; }not shown, values are lower bounds"
        warned "$1" && m="${m:+$m; }rests on a warning"
        if [ -n "$m" ]; then printf ' (%s)' "$m"; fi
    }
    # What the result document's summary says of the proofs, and the verdict. The verdict says
    # what the exit status says, and the status is never better than the rows above it: a
    # result that marks a proof not met (or not shown, or resting on a warning) is not reported
    # as met, whatever status the host ended with.
    verdict() {   # verdict ROWS: the rows printed of the proofs
        local not_met warning status=$rc says=0 why=
        not_met=$(result_attr nicht_erfuellt)
        [ -n "$not_met" ] && echo "Proofs not met:   $not_met"
        # The warning names what it is about itself ("Nicht nachgewiesen: ...", load cases in
        # no combination, a precondition not met).
        if [ "$(result_attr warnung)" = 1 ]; then
            warning=$(result_attr message | sed 's/^Berechnung mit Warnung beendet\. //')
            echo "Warning:          $warning"
        fi
        if [ -n "$not_met" ] || grep -q '(not met' <<<"$1"; then
            says=3
        elif [ -n "${warning:-}" ] || grep -q '(not shown\|rests on a warning)' <<<"$1"; then
            says=4
        fi
        # 3 goes before 4, 4 before 0.
        rank() { case $1 in 3) echo 2 ;; 4) echo 1 ;; *) echo 0 ;; esac; }
        if [ "$(rank "$says")" -gt "$(rank "$rc")" ]; then
            local marked="a proof not met"
            [ "$says" = 4 ] && marked="a proof not shown or resting on a warning"
            echo "The host ended with exit status $rc, though its result marks $marked: run.sh ends with $says."
            status=$says
        fi
        case $status in
            0) echo "Every proof is met (exit status 0)." ;;
            3) echo "A proof is not met (exit status 3)." ;;
            4)
                # What the warning is about: proofs not shown, load cases named, or what else
                # the proofs rest on.
                grep -q 'not shown' <<<"$1" && why="not every proof is shown"
                if grep -q '^Nicht nachgewiesen: ' <<<"${warning:-}"; then why="not every proof is shown"; fi
                local cases
                cases=$(grep -o 'Lastfall [0-9]* ist in keiner berechneten Lastkombination\( GZ[TG]\)\?\|Die Lastfälle [^.:]* sind in keiner berechneten Lastkombination\( GZ[TG]\)\?\|Lastfall [0-9]* ist nur in Lastkombinationen GZT einer außergewöhnlichen\|Die Lastfälle [^.:]* sind nur in Lastkombinationen GZT einer außergewöhnlichen' <<<"${warning:-}" |
                    sed 's/^Lastfall \(.*\) ist in keiner berechneten Lastkombination/load case \1 stands in no calculated combination/
                         s/^Die Lastfälle \(.*\) sind in keiner berechneten Lastkombination/load cases \1 stand in no calculated combination/
                         s/^Lastfall \(.*\) ist nur in Lastkombinationen GZT einer außergewöhnlichen/load case \1 stands only in accidental or seismic ultimate combinations/
                         s/^Die Lastfälle \(.*\) sind nur in Lastkombinationen GZT einer außergewöhnlichen/load cases \1 stand only in accidental or seismic ultimate combinations/
                         s/combination GZT$/ultimate combination/; s/combination GZG$/serviceability combination/
                         s/ und / and /g' | paste -sd ';' | sed 's/;/; /g')
                [ -n "$cases" ] && why="${why:+$why; }$cases"
                grep -q 'Mit dem zuletzt übernommenen Wert gerechnet' <<<"${warning:-}" &&
                    why="${why:+$why; }an imported value was kept from a source that gave none, as the warning says"
                grep -q 'Das Ergebnisdokument enthält den Text der Position nicht' <<<"${warning:-}" &&
                    why="${why:+$why; }the result document goes without the position's text, as the warning says"
                [ -z "$why" ] && why="a proof rests on a warning"
                echo "$(tr '[:lower:]' '[:upper:]' <<<"${why:0:1}")${why:1} (exit status 4)."
                ;;
        esac
        return "$status"
    }
    out=$(printf '%s' "$pos" | sed 's/\.[kK][vV][xX]$//').rtf
    echo "Position:         $pos"
    echo "Result document:  $out"
    # The calculation ran to its end; whether the proofs hold, the verdict below says.
    echo "Calculation:      completed"
    if [ "$module" = PELK ]; then
        proof() {   # proof ELEMENT TITLE: the rows of a compression or tension proof, when there is one
            if grep -q "<$1 " "$pos"; then
                echo "$2: E_d $(num "$(attr "$1 " einwirkung)") MN, R_d $(num "$(attr "$1 " widerstand)") MN," \
                     "utilisation $(num "$(attr "$1 " ausnutzung)") (load combination $(attr "$1 " rel_lk))$(marks "$1 ")"
            fi
        }
        rows() {
            proof druck "Compression"
            proof zug "Tension"
            if grep -q "<gebrauch " "$pos"; then
                echo "Serviceability: settlement $(num "$(attr "gebrauch " s_vorh)") cm" \
                     "(allowed $(num "$(attr "gebrauch " s_zul)") cm), utilisation $(num "$(attr "gebrauch " ausnutzung)")$(marks "gebrauch ")"
            fi
        }
        printed=$(rows)
        [ -n "$printed" ] && printf '%s\n' "$printed"
        status=0
        verdict "$printed" || status=$?
        exit $status
    fi
    exported() {   # exported NAME UNIT: the export value, or that the calculation gave none to export
        local v
        v=$(export_value "$1")
        if [ -n "$v" ]; then printf '%s %s' "$(num "$v")" "$2"; else printf 'not exported (not proven)'; fi
    }
    rows() {
        echo "Head displacement w_k:       $(exported w_k cm) (allowed $(num "$(attr "gebrauch " v_zul)") cm)$(marks "gebrauch ")"
        echo "Largest moment M_max:        $(exported M_max kNm)"
        if grep -q "<nachweis_eb " "$pos"; then
            echo "Earth support, utilisation:  $(bound "nachweis_eb ")$(num "$(attr "nachweis_eb " ausnutzung)")$(marks "nachweis_eb ")"
        fi
        n=1
        while grep -q "<abschnitt$n " "$pos"; do
            echo "Soil section $n, utilisation: $(bound "abschnitt$n ")$(num "$(attr "abschnitt$n " ausnutzung)")$(marks "abschnitt$n ")"
            n=$((n + 1))
        done
        if grep -q "<biegung " "$pos"; then
            # A section that cannot be designed needs more steel than it takes: no bars are chosen.
            if [ "$(attr "biegung " nicht_erfuellt)" = 1 ]; then
                steel="as required > $(num "$(attr "biegung " as)") cm², chosen none: the section cannot be designed"
            else
                steel="as required $(bound "biegung ")$(num "$(attr "biegung " as)") cm², chosen $(num "$(attr "biegung " asgew)") cm²"
            fi
            echo "Bending: M_Ed $(bound "biegung ")$(num "$(attr "biegung " md)") kNm, N_Ed $(num "$(attr "biegung " nd)") kN," \
                 "$steel$(marks "biegung ")"
        fi
        if grep -q "<schub " "$pos"; then
            echo "Shear: V_Ed $(bound "schub ")$(num "$(attr "schub " ved)") kN, V_Rd,ct $(num "$(attr "schub " vrdct)") kN," \
                 "a_sw,erf $(bound "schub ")$(num "$(attr "schub " asw)") cm²/m; strut: V_Ed,max $(bound "schub ")$(num "$(attr "schub " ved_max)") kN," \
                 "V_Rd,max $(num "$(attr "schub " vrdmax)") kN$(marks "schub ")"
        fi
    }
    printed=$(rows)
    printf '%s\n' "$printed"
    status=0
    verdict "$printed" || status=$?
    exit $status
fi

if [ -n "$named" ]; then
    echo "run.sh: the module that calculates \"$sample\" is not built ($plugin)." >&2
    exit 1
fi
echo "Built so far (no module and sample position yet):"
(cd "$build/install" && find . -type f | sort)
if [ ! -e "$build/tests/hosttestplugin.dll" ]; then
    exit 0
fi

# The host in an installation of its own whose program database names the test plug-in.
demo=$run/demo
rm -rf "$demo"
mkdir -p "$demo/prog" "$demo/pi"
cp "$prog/kalvon2005.exe" "$build/tests/hosttestplugin.dll" "$demo/prog/"
cp "$here/tests/host/host_install/pi/TestP.pi" "$demo/pi/"
pos=$(winepath -w "$demo/Neu.kvx")
host() {
    echo "> kalvon2005.exe $*"
    local rc=0
    WINEPATH=$(winepath -w "$prog") TRX_STANDIN_BATCH=1 \
        wine "$demo/prog/kalvon2005.exe" "$@" >"$run/host.log" 2>&1 </dev/null || rc=$?
    show_host_log
    echo "  exit code $rc"
}
echo
echo "Host stand-in with the test plug-in (no window):"
host /new TESTP T1 "$pos"
host /calc "$pos"
echo "Position written by the plug-in and calculated:"
cat "$demo/Neu.kvx"

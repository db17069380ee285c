#!/usr/bin/env bash
# The main job: installs and builds, then works on a position through the host stand-in: a copy
# of the bundled sample of the laterally loaded pile, of the axially loaded pile with "pelk", or
# the position named. The copy of a sample is made once and kept with what the user saved in
# it; "--fresh" copies the sample over it again. With a display (DISPLAY set, TRX_RUN_HEADLESS
# not) the position opens in the host's window with the module's input dialog and its preview
# beside it, and is saved when the window is closed; without a display the host calculates it
# without a window. Either way the run ends with the result the position holds then: where the
# result document lies, the main results, which proofs are not met or not shown, and a verdict
# with the exit status: 0 every proof met, 1 no result (not calculated, refused, broken off, not
# saved, or a step before failed: packages, build, Wine), 3 calculated but a proof not met,
# 4 calculated but a proof not shown (or loads in no combination, a precondition not met),
# never better than the result's rows printed; 2 the name given is no position file.
# Usage: scripts/run.sh [--fresh] [pelk | position.kvx]   ("pelk" is the keyword unless the
# current folder holds a file of that name: a name is a file when it is one)
# (TRX_RUN_DIR: the folder of the copies, the Wine prefix and the host's log; default
# build/run-main.)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${TRX_BUILD_DIR:-$here/build}
run=${TRX_RUN_DIR:-$build/run-main}
usage='Usage: bash scripts/run.sh [--fresh] [pelk | position.kvx]   (pelk: the axially loaded pile'"'"'s sample, unless the current folder holds a file named pelk: a name is a file when it is one)'

# Every run ends with a status of the table and a sentence: a step that fails on the way is
# named, and the run has no result (1), whatever status the step ended with.
step="reading the arguments"
finished=
wine_started=
stopped_by=
end() {   # end STATUS: the run ends as it says
    finished=1
    exit "$1"
}
no_result() {   # no_result POSITION: the verdict of a run without a result
    [ -n "${1:-}" ] && echo "Position:         $1"
    echo "No result (exit status 1)."
    end 1
}
finish() {
    local rc=$?
    trap - EXIT
    if [ -n "$wine_started" ]; then trx_wine_stop; fi
    if [ -z "$finished" ]; then
        if [ -n "$stopped_by" ]; then
            echo "run.sh: $step was stopped (signal $stopped_by)." >&2
        else
            echo "run.sh: $step failed (exit code $rc)." >&2
        fi
        echo "No result (exit status 1)."
        exit 1
    fi
    exit "$rc"
}
trap finish EXIT
# A run stopped by a signal says so: the status the shell passes on then is no step's.
for signal in INT TERM HUP; do
    trap "stopped_by=$signal; exit 1" "$signal"
done

fresh=
if [ "${1:-}" = --fresh ]; then
    fresh=1
    shift
fi
if [ $# -gt 1 ]; then
    echo "run.sh: one position at most, not $# (\"$1\", \"$2\"$([ $# -gt 2 ] && printf ', ...'))." >&2
    echo "$usage" >&2
    end 2
fi
if [ $# = 1 ] && [ -z "$1" ]; then
    echo "run.sh: the name given is empty: no position file." >&2
    echo "$usage" >&2
    end 2
fi

# The start tag of an XML document's root element: what follows a byte order mark, the
# declaration, processing instructions, comments and blanks; nothing for a file that starts
# otherwise or holds a zero byte (no text of the code pages positions are written in). A file
# with the mark of UTF-16 is read as such, as the host reads it.
root_tag() {
    local mark start
    mark=$(head -c 2 "$1" | od -An -tx1 | tr -d ' \n')
    start=$( { case "$mark" in
                   fffe|feff) head -c 65536 "$1" | iconv -c -f UTF-16 -t UTF-8 2>/dev/null ;;
                   *) head -c 65536 "$1" ;;
               esac; } | LC_ALL=C sed '1s/^\xEF\xBB\xBF//' | LC_ALL=C tr '\000\r\n\t' '\001   ') || true
    case "$start" in *$'\001'*) return 0 ;; esac
    printf '%s\n' "$start" | LC_ALL=C awk '{
        s = $0
        for (;;) {
            sub(/^ +/, "", s)
            if (substr(s, 1, 2) == "<?") { i = index(s, "?>"); if (i == 0) exit; s = substr(s, i + 2); continue }
            if (substr(s, 1, 4) == "<!--") { i = index(substr(s, 5), "-->"); if (i == 0) exit; s = substr(s, i + 7); continue }
            break
        }
        if (substr(s, 1, 1) != "<") exit
        i = index(s, ">")
        print (i ? substr(s, 1, i) : s)
    }'
}
# The program a position's root element names ("progname", however quoted or spaced); nothing
# when the tag names none.
root_progname() {
    local pattern="[[:space:]]progname[[:space:]]*=[[:space:]]*(\"([^\"]*)\"|'([^']*)')"
    if [[ $1 =~ $pattern ]]; then printf '%s\n' "${BASH_REMATCH[2]}${BASH_REMATCH[3]}"; fi
}

# The position: a sample by the keyword, or the file named, a relative name taken from the
# caller's folder. "pelk" is the keyword unless the caller's folder holds a file of that name. A
# name that is no position file of the two modules is said and ends the run before anything is
# built or started.
module=PELKQ
named=
if [ $# = 1 ] && { [ "$1" != pelk ] || [ -f "$PWD/pelk" ]; }; then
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
        end 2
    elif [ ! -e "$1" ]; then
        echo "run.sh: there is no position file \"$given\" ($1)." >&2
        end 2
    elif [ ! -f "$1" ] || [ ! -r "$1" ]; then
        echo "run.sh: \"$given\" is no position file that can be read ($1)." >&2
        end 2
    fi
    # A position is an XML document whose root element "root" names one of the two modules.
    root_pattern='^<root([[:space:]/>]|$)'
    tag=$(root_tag "$1")
    progname=$(root_progname "$tag")
    if [ -z "$tag" ]; then
        echo "run.sh: \"$given\" is no position file: it holds no XML document ($1)." >&2
        end 2
    elif ! [[ $tag =~ $root_pattern ]]; then
        echo "run.sh: \"$given\" is no position file: its root element is $(printf '%s' "$tag" | cut -c 1-60 | sed 's/[[:space:]/>].*//')>, not <root> ($1)." >&2
        end 2
    fi
    case "$progname" in
        PELKQ|PELK) module=$progname ;;
        *)
            named_program="no progname"
            [ -n "$progname" ] && named_program="progname=\"$progname\""
            echo "run.sh: \"$given\" is no position of the two modules: its root names $named_program, not \"PELKQ\" or \"PELK\" ($1)." >&2
            end 2
            ;;
    esac
    named=1
elif [ $# = 1 ]; then
    module=PELK
fi

# Only what the main job runs is built, unless TRX_TARGETS names other targets ("all": everything).
step="installing and building (scripts/setup.sh)"
main_targets="kalvon2005 DlgPelkQ pelkqcalc DlgPelk pelkcalc quarnel rtfview skizze Velpra Velunt trx_install_data"
# What TRX_TARGETS, where the caller set it, leaves out is named when it is missing.
targets_note=${TRX_TARGETS:+ (TRX_TARGETS=\"$TRX_TARGETS\" does not name it)}
if [ "${TRX_TARGETS:-}" = all ]; then
    TRX_TARGETS=
else
    TRX_TARGETS=${TRX_TARGETS:-$main_targets}
fi
TRX_TARGETS=$TRX_TARGETS "$here/scripts/setup.sh" "$build"
prog=$build/install/prog

step="looking at what was built"
if [ ! -e "$prog/kalvon2005.exe" ]; then
    echo "Built so far (no host stand-in yet):"
    (cd "$build/install" 2>/dev/null && find . -type f | sort) || true
    echo "run.sh: the host kalvon2005.exe is not built$targets_note: nothing is calculated."
    no_result
fi

sample=$build/install/Beispiele/PelkQ-Beispiel.kvx
[ "$module" = PELK ] && [ -z "$named" ] && sample=$build/install/Beispiele/Pelk-Beispiel.kvx
[ -n "$named" ] && sample=$1
plugin=$prog/DlgPelkQ.dll
[ "$module" = PELK ] && plugin=$prog/DlgPelk.dll

step="starting Wine"
. "$here/scripts/wine-env.sh"
windowed=
if [ -n "${DISPLAY:-}" ] && [ -z "${TRX_RUN_HEADLESS:-}" ] && [ -e "$plugin" ]; then
    windowed=1
    export TRX_WINE_DISPLAY=$DISPLAY
fi
wine_started=1
trx_wine_start "$run" reuse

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
# A file the run could not leave whole under its own name (the result document before, put back
# in vain, or a file torn by a failed write) keeps its old content in a copy the host named: the
# run names it too.
name_kept_copies() {
    local copy unix
    while IFS= read -r copy; do
        [ -n "$copy" ] || continue
        unix=$(winepath -u "$copy" 2>/dev/null) || unix=
        echo "Old content kept: $copy${unix:+ ($unix)}"
    done < <(show_host_log | tr -d '\r' |
        sed -n 's/.*Das vorige liegt unter \(.*\)\.$/\1/p; s/.*ihr bisheriger Inhalt liegt in \(.*\)\.$/\1/p')
}
# Modification time and size of a file, to tell whether it was written.
file_stamp() {
    stat -c '%.9Y %s' "$1" 2>/dev/null || echo none
}

# What a position holds, read from its file: $pos, and the code page its declaration names
# (the calculation saves UTF-8).
xml_text() {   # an attribute's text as written: entities back to their signs, one message a line
    sed 's/&#10;/\n/g; s/&#xA;/\n/g; s/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&apos;/'"'"'/g; s/&amp;/\&/g'
}
position_encoding() {
    encoding=$(head -c 200 "$pos" | grep -o 'encoding="[^"]*"' | sed 's/encoding="//; s/"$//' || true)
    encoding=${encoding:-UTF-8}
}
result_attr() {   # result_attr NAME: the attribute of the position's "result" element
    { grep -o '<result [^>]*abbruch="[^>]*' "$pos" | head -n 1 | grep -o " $1=\"[^\"]*\"" |
        sed 's/^[^"]*"//; s/"$//' | xml_text | iconv -f "$encoding" -t UTF-8; } || true
}
attr() {   # attr ELEMENT NAME: the attribute of the first such element of the position
    { grep -o "<$1[^>]*" "$pos" | head -n 1 | grep -o " $2=\"[^\"]*\"" | sed 's/^[^"]*"//; s/"$//' |
        iconv -f "$encoding" -t UTF-8; } || true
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
# The texts of the warnings the result holds below the element (with "own": below the result
# itself, the warnings of the whole calculation), one a line as written.
warnings_of() {   # warnings_of ELEMENT|own
    awk -v e="${1% }" '
        function text(line) { if (!match(line, / text="[^"]*"/)) return ""; return substr(line, RSTART + 7, RLENGTH - 8) }
        !inresult { if (index($0, "<result ") && index($0, "abbruch=")) { inresult = 1; if ($0 ~ /\/>[[:space:]]*$/) exit } next }
        {
            line = $0; sub(/^[[:space:]]+/, "", line)
            if (substr(line, 1, 2) == "</") {
                if (inside && depth == inside) inside = 0
                if (--depth < 0) exit
                next
            }
            if (substr(line, 1, 1) != "<") next
            if (line ~ /^<warnung[[:space:]]/ && ((e == "own" && depth == 0) || inside)) print text(line)
            open = line !~ /\/>[[:space:]]*$/
            if (open) depth++
            if (!inside && e != "own" && index(line, "<" e " ") == 1 && open) inside = depth
        }' "$pos"
}
# What the result says of a proof besides its values: not met, its governing combination not
# shown, or resting on a warning (the load cases no combination holds, a precondition).
marks() {   # marks ELEMENT [met|warned]: " (not met; not shown; rests on a warning)", as far as they hold
    local m= warned
    # A part of a proof (the shear's stirrups, met: no mark of its own) or one that rests only on
    # the warnings of the whole calculation (the strut, warned: not on those of its proof alone).
    if [ "${2:-}" != met ] && [ "$(attr "$1" nicht_erfuellt)" = 1 ]; then m="not met"; fi
    [ "$(attr "$1" nicht_nachgewiesen)" = 1 ] && m="${m:+$m; }not shown, values are lower bounds"
    warned=$(warnings_of "$1")
    if [ "${2:-}" = warned ] && [ -n "$warned" ]; then
        warned=$(grep -Fxf <(warnings_of own) <<<"$warned" || true)
    fi
    [ -n "$warned" ] && m="${m:+$m; }rests on a warning"
    if [ -n "$m" ]; then printf ' (%s)' "$m"; fi
}
# rows: the lines of the proofs of the module's result.
rows() {
    if [ "$module" = PELK ]; then
        local e
        for e in "druck Compression" "zug Tension"; do
            if grep -q "<${e%% *} " "$pos"; then
                echo "${e#* }: E_d $(num "$(attr "${e%% *} " einwirkung)") MN, R_d $(num "$(attr "${e%% *} " widerstand)") MN," \
                     "utilisation $(num "$(attr "${e%% *} " ausnutzung)") (load combination $(attr "${e%% *} " rel_lk))$(marks "${e%% *} ")"
            fi
        done
        if grep -q "<gebrauch " "$pos"; then
            echo "Serviceability: settlement $(num "$(attr "gebrauch " s_vorh)") cm" \
                 "(allowed $(num "$(attr "gebrauch " s_zul)") cm), utilisation $(num "$(attr "gebrauch " ausnutzung)")$(marks "gebrauch ")"
        fi
        return
    fi
    exported() {   # exported NAME UNIT: the export value, or that the calculation gave none to export
        local v
        v=$(export_value "$1")
        if [ -n "$v" ]; then printf '%s %s' "$(num "$v")" "$2"; else printf 'not exported (not proven)'; fi
    }
    echo "Head displacement w_k:       $(exported w_k cm) (allowed $(num "$(attr "gebrauch " v_zul)") cm)$(marks "gebrauch ")"
    echo "Largest moment M_max:        $(exported M_max kNm)"
    if grep -q "<nachweis_eb " "$pos"; then
        echo "Earth support, utilisation:  $(bound "nachweis_eb ")$(num "$(attr "nachweis_eb " ausnutzung)")$(marks "nachweis_eb ")"
    fi
    local n=1
    while grep -q "<abschnitt$n " "$pos"; do
        echo "Soil section $n, utilisation: $(bound "abschnitt$n ")$(num "$(attr "abschnitt$n " ausnutzung)")$(marks "abschnitt$n ")"
        n=$((n + 1))
    done
    if grep -q "<biegung " "$pos"; then
        # A section that cannot be designed needs more steel than it takes: no bars are chosen.
        local steel
        if [ "$(attr "biegung " nicht_erfuellt)" = 1 ]; then
            steel="as required > $(num "$(attr "biegung " as)") cm², chosen none: the section cannot be designed"
        else
            steel="as required $(bound "biegung ")$(num "$(attr "biegung " as)") cm², chosen $(num "$(attr "biegung " asgew)") cm²"
        fi
        echo "Bending: M_Ed $(bound "biegung ")$(num "$(attr "biegung " md)") kNm, N_Ed $(num "$(attr "biegung " nd)") kN," \
             "$steel$(marks "biegung ")"
    fi
    if grep -q "<schub " "$pos"; then
        # The shear's two cases on rows of their own: the stirrups, which rest also on the bars
        # of the bending, and the strut, which alone is "not met" and rests only on what the whole
        # calculation warns of.
        echo "Shear: V_Ed $(bound "schub ")$(num "$(attr "schub " ved)") kN, V_Rd,ct $(num "$(attr "schub " vrdct)") kN," \
             "a_sw,erf $(bound "schub ")$(num "$(attr "schub " asw)") cm²/m$(marks "schub " met)"
        echo "Strut: V_Ed,max $(bound "schub ")$(num "$(attr "schub " ved_max)") kN," \
             "V_Rd,max $(num "$(attr "schub " vrdmax)") kN$(marks "schub " warned)"
    fi
}
# The verdict: what the exit status says, never better than the rows above it. A result that
# marks a proof not met (or not shown, or resting on a warning) is not reported as met, whatever
# status the host ended with.
verdict() {   # verdict ROWS BASE [host]: the rows printed of the proofs; the status they start from, the host's
    local not_met warning status=$2 says=0 why=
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
    if [ "$(rank "$says")" -gt "$(rank "$status")" ]; then
        if [ "${3:-}" = host ]; then
            local marked="a proof not met"
            [ "$says" = 4 ] && marked="a proof not shown or resting on a warning"
            echo "The host ended with exit status $status, though its result marks $marked: run.sh ends with $says."
        fi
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
            cases=$(grep -o 'Lastfall [0-9]* ist in keiner berechneten Lastkombination\( GZ[TG]\)\?\|Die Lastfälle [^.:]* sind in keiner berechneten Lastkombination\( GZ[TG]\)\?\|Lastfall [0-9]* ist nur in Lastkombinationen GZT einer [^.:]*Bemessungssituation\|Die Lastfälle [^.:]* sind nur in Lastkombinationen GZT einer [^.:]*Bemessungssituation\|Lastfall [0-9]* ist nur in Lastkombinationen GZT der Lagesicherheit\|Die Lastfälle [^.:]* sind nur in Lastkombinationen GZT der Lagesicherheit' <<<"${warning:-}" |
                sed 's/^Lastfall \(.*\) ist in keiner berechneten Lastkombination/load case \1 stands in no calculated combination/
                     s/^Die Lastfälle \(.*\) sind in keiner berechneten Lastkombination/load cases \1 stand in no calculated combination/
                     s/^Lastfall \(.*\) ist nur in Lastkombinationen GZT einer \(.*\)Bemessungssituation$/load case \1 stands only in \2 ultimate combinations/
                     s/^Die Lastfälle \(.*\) sind nur in Lastkombinationen GZT einer \(.*\)Bemessungssituation$/load cases \1 stand only in \2 ultimate combinations/
                     s/außergewöhnlichen/accidental/; s/Erdbeben-/seismic/; s/Brand-/fire/; s/ oder / or /; s/  */ /g
                     s/^Lastfall \(.*\) ist nur in Lastkombinationen GZT der Lagesicherheit/load case \1 stands only in combinations of equilibrium or uplift, which are not calculated/
                     s/^Die Lastfälle \(.*\) sind nur in Lastkombinationen GZT der Lagesicherheit/load cases \1 stand only in combinations of equilibrium or uplift, which are not calculated/
                     s/combination GZT$/ultimate combination/; s/combination GZG$/serviceability combination/
                     s/ und / and /g' | paste -sd ';' | sed 's/;/; /g' || true)
            [ -n "$cases" ] && why="${why:+$why; }$cases"
            if grep -q 'Mit dem zuletzt übernommenen Wert gerechnet' <<<"${warning:-}"; then
                why="${why:+$why; }an imported value was kept from a source that gave none, as the warning says"
            fi
            if grep -q 'Das Ergebnisdokument enthält den Text der Position nicht' <<<"${warning:-}"; then
                why="${why:+$why; }the result document goes without the position's text, as the warning says"
            fi
            # An action the program made after the simplified rules, or one the position defines
            # given to a load case of its number: each as the warning names it.
            local given
            given=$(sed 's/zugeordnet worden/&\n/g' <<<"${warning:-}" |
                grep -o 'hatte keine Einwirkung: ihm ist die Einwirkung .* zugeordnet worden' || true)
            if grep -q 'der vereinfachten Kombinationsregeln zugeordnet worden' <<<"$given" ||
                grep -q 'war nicht definiert: sie ist als Einwirkung' <<<"${warning:-}"; then
                why="${why:+$why; }the program gave a load case an action of the simplified rules, as the warning says"
            fi
            if grep -v 'der vereinfachten Kombinationsregeln zugeordnet worden' <<<"$given" | grep -q .; then
                why="${why:+$why; }the program gave a load case the position's action of its number, as the warning says"
            fi
            [ -z "$why" ] && why="a proof rests on a warning"
            echo "$(tr '[:lower:]' '[:upper:]' <<<"${why:0:1}")${why:1} (exit status 4)."
            ;;
    esac
    return "$status"
}
# report POSITION BASE [host] DOCUMENT: what the position's result says, in both modes, and the
# run's end with its status. BASE: the status the host gave (host), or 0 for a result read from
# the file alone; DOCUMENT: the result document of that result, or a sentence why there is none.
report() {
    pos=$1
    position_encoding
    # A result that broke off (or none at all) has no results to print: its message.
    if [ "$(result_attr abbruch)" != 0 ]; then
        if [ "$(result_attr abgelehnt)" = 1 ]; then
            echo "The input check refused the input: $(result_attr message)" >&2
        elif [ -n "$(result_attr abbruch)" ]; then
            echo "The calculation failed: $(result_attr message)" >&2
        else
            echo "Not calculated: the position holds no result (entering the results tab calculates it)." >&2
        fi
        no_result "$pos"
    fi
    echo "Position:         $pos"
    echo "Result document:  $4"
    # The calculation ran to its end; whether the proofs hold, the verdict below says.
    echo "Calculation:      completed"
    local printed status=0
    printed=$(rows)
    [ -n "$printed" ] && printf '%s\n' "$printed"
    verdict "$printed" "$2" "${3:-}" || status=$?
    end "$status"
}

if [ ! -e "$sample" ] || [ ! -e "$plugin" ]; then
    if [ -n "$named" ]; then
        echo "run.sh: the module that calculates \"$sample\" is not built ($plugin)." >&2
        no_result
    fi
    step="looking at what was built"
    echo "Built so far (no module and sample position yet):"
    (cd "$build/install" && find . -type f | sort)
    if [ -e "$build/tests/hosttestplugin.dll" ]; then
        # The host in an installation of its own whose program database names the test plug-in.
        step="running the host with the test plug-in"
        demo=$run/demo
        rm -rf "$demo"
        mkdir -p "$demo/prog" "$demo/pi"
        cp "$prog/kalvon2005.exe" "$build/tests/hosttestplugin.dll" "$demo/prog/"
        cp "$here/tests/host/host_install/pi/TestP.pi" "$demo/pi/"
        demopos=$(winepath -w "$demo/Neu.kvx")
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
        host /new TESTP T1 "$demopos"
        host /calc "$demopos"
        echo "Position written by the plug-in and calculated:"
        cat "$demo/Neu.kvx"
    fi
    echo "run.sh: the module $(basename "$plugin") or its sample $(basename "$sample") is not built$targets_note: nothing is calculated."
    no_result
fi

pos=$sample
if [ -z "$named" ]; then
    # The shipped sample stays as it is; its copy is worked on, and kept with what the user
    # saved in it until a fresh one is asked for.
    step="copying the sample"
    pos=$run/$(basename "$sample")
    if [ -n "$fresh" ] || [ ! -e "$pos" ]; then
        cp "$sample" "$pos"
        echo "Opening a fresh copy of the sample: $pos"
    else
        echo "Opening the copy of the sample saved before: $pos"
        echo "(bash scripts/run.sh --fresh${1:+ $1} starts again from the sample)"
    fi
fi
step="naming the position for Wine"
winpos=$(windows_path "$pos")

if [ -n "$windowed" ]; then
    step="running the host's window (kalvon2005.exe)"
    echo "> kalvon2005.exe $pos"
    stamp_before=$(file_stamp "$pos")
    rc=0
    wine "$prog/kalvon2005.exe" "$winpos" >"$run/host.log" 2>&1 </dev/null || rc=$?
    # Wine's own notes ("wine: Read access denied for device ..." when the file dialog of
    # "Speichern unter ..." looks at the drives) are not the host's: they stay in the log.
    show_host_log | grep -v '^wine: ' || true
    name_kept_copies
    # The host names the file it saved the position in when the user chose another name
    # because the position's own file could not be written.
    host_line() {   # host_line START: the rest of the host's last line that starts so, as a Linux name
        local name
        name=$(sed -n "s/^$1//p" "$run/host.log" | tail -n 1 | tr -d '\r' | iconv -f CP1252 -t UTF-8 2>/dev/null || true)
        case "$name" in
            [Zz]:\\*) printf '%s' "${name#??}" | tr '\\' / ;;
            ?*) winepath -u "$name" 2>/dev/null || true ;;
        esac
    }
    elsewhere=$(host_line 'Gespeichert unter: ')
    # Saved only when the host ended on its own saying so and the file was written.
    saved=
    if [ "$rc" = 0 ] && [ -n "$elsewhere" ] && [ -e "$elsewhere" ]; then
        echo "Position saved under another name: $elsewhere (its own file $pos could not be written)"
        saved=$elsewhere
    elif [ "$rc" = 0 ] && [ "$(file_stamp "$pos")" != "$stamp_before" ]; then
        echo "Position saved: $pos"
        saved=$pos
    elif [ "$rc" = 0 ]; then
        echo "Position not saved (the host did not write it): $pos" >&2
    else
        echo "Position not saved (the host ended with exit code $rc): $pos" >&2
    fi
    [ -z "$saved" ] && no_result "$pos"
    # The result the window saved, where the host says that it is the one of the input saved:
    # one calculated, broken off or refused before the input was changed is none.
    step="reading the position saved"
    if ! grep -q '^Gespeichert mit dem Ergebnis der gespeicherten Eingabe\.' "$run/host.log"; then
        pos=$saved
        position_encoding
        if [ -n "$(result_attr abbruch)" ]; then
            echo "Not calculated: the result the position holds is not that of its input as saved (calculated, broken off or refused before the input was changed, or by another version); entering the results tab calculates it." >&2
            no_result "$saved"
        fi
    fi
    document=$(host_line 'Ergebnisdokument dieses Ergebnisses: ')
    [ -z "$document" ] &&
        document="none of this result (\"Ergebnisdokument erzeugen\" on the results tab, or the preview's \"Vorschau Ausgabe\", writes it)"
    report "$saved" 0 "" "$document"
fi

step="calculating the position (kalvon2005.exe /calc)"
echo "> kalvon2005.exe /calc $pos"
rc=0
TRX_STANDIN_BATCH=1 wine "$prog/kalvon2005.exe" /calc "$winpos" \
    >"$run/host.log" 2>&1 </dev/null || rc=$?
show_host_log
name_kept_copies
# Only a position calculated and saved by this run has a result to print (0, 3, 4); the one
# in the file otherwise is an earlier run's, or of input the host refused: its message
# above says why.
case $rc in
    0|3|4) ;;
    1) no_result "$pos" ;;
    *)
        echo "The host ended with exit code $rc, none of its statuses: it broke off (a crash, say)." >&2
        no_result "$pos"
        ;;
esac
report "$pos" "$rc" host "$(printf '%s' "$pos" | sed 's/\.[kK][vV][xX]$//').rtf"

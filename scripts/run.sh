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
# never better than the result's rows printed; 2 the name given is no position file. What the
# host did and what the position's result says is read by scripts/verdict.py, with an XML parser.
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

# The first character of a Linux name that the host, a Windows program of code page 1252, would
# read as another one, so that it would open, calculate and write another file than the one named
# (Wine maps "ł" to "l"; "\" ends a folder's name), as it is shown ("\x0A" for a control
# character, which no Windows name holds); nothing for a name the host reads as it is.
foreign_character() {
    (
        LC_ALL=C.UTF-8
        name=$1
        case "$name" in
            *\\* | *[[:cntrl:]]*) ;;
            *) if printf '%s' "$name" | iconv -f UTF-8 -t CP1252 >/dev/null 2>&1; then exit; fi ;;
        esac
        for ((i = 0; i < ${#name}; i++)); do
            c=${name:i:1}
            case "$c" in
                \\) printf '%s\n' "$c"; exit ;;
                [[:cntrl:]]) printf '\\x%02X\n' "'$c"; exit ;;
            esac
            if ! printf '%s' "$c" | iconv -f UTF-8 -t CP1252 >/dev/null 2>&1; then
                printf '%s\n' "$c"
                exit
            fi
        done
    )
}
# Why the host cannot be given the name.
foreign_name() {   # foreign_name NAME CHARACTER
    printf '%s\n' "it holds \"$2\", which the host (a Windows program of code page 1252) reads as another character or as a folder's end: it would work on another file than $1"
}
# The longest Windows name of a position the host opens, in characters ("Z:" and the
# backslashes counted): its file calls of code page 1252 take names of up to 259 under Wine.
host_longest_name=259
# A part of the Linux name that Windows reads as another (a dot or a blank at its end, which it
# drops: "d./x.kvx." is d/x.kvx), said; nothing for none.
dropped_part() {   # dropped_part PATH
    local path=$1 rest part
    rest=${path#/}
    while [ -n "$rest" ]; do
        part=${rest%%/*}
        case "$part" in
            *.) printf '%s\n' "its part \"$part\" ends with a dot, which Windows drops from a name: the host would work on another file than \"$path\""; return ;;
            *' ') printf '%s\n' "its part \"$part\" ends with a blank, which Windows drops from a name: the host would work on another file than \"$path\""; return ;;
        esac
        [ "$part" = "$rest" ] && break
        rest=${rest#*/}
    done
}
# A last part of the Linux name that names a device (with any extension, in any case, blanks
# before the extension dropped), said: Wine opens the device, not the file. Nothing for none.
device_name() {   # device_name PATH
    local path=$1 part stem
    part=${path##*/}
    stem=${part%%.*}
    stem=${stem%"${stem##*[! ]}"}
    case "${stem^^}" in
        CON | PRN | AUX | NUL | COM[1-9] | LPT[1-9] | 'CONIN$' | 'CONOUT$')
            printf '%s\n' "\"$part\" names the device ${stem^^} to the host (a Windows program), not a file: it cannot open \"$path\"" ;;
    esac
}
# Why the host cannot be given the file of this Linux name (the whole name, as it is passed to
# the host as "Z:" and the name with "\" for "/"): it would work on another file than the one
# named, or open none; nothing for a name the host reads as it is.
host_name_problem() {
    (
        LC_ALL=C.UTF-8
        path=$1
        foreign=$(foreign_character "$path")
        if [ -n "$foreign" ]; then
            foreign_name "$path" "$foreign"
            exit
        fi
        problem=$(dropped_part "$path")
        # Characters no Windows name holds (a ":" only after the drive "Z:" given to the host).
        character=$(printf '%s' "$path" | grep -o '[*?<>|":]' | head -n 1)
        if [ -z "$problem" ] && [ -n "$character" ]; then
            problem="it holds \"$character\", which no Windows name holds: the host cannot open \"$path\""
        fi
        [ -n "$problem" ] || problem=$(device_name "$path")
        if [ -z "$problem" ] && [ $((${#path} + 2)) -gt "$host_longest_name" ]; then
            problem="its Windows name (Z: and the name) is $((${#path} + 2)) characters long, longer than the $host_longest_name the host opens: it cannot open \"$path\""
        fi
        [ -z "$problem" ] || printf '%s\n' "$problem"
    )
}
# Why the host cannot save the position in the file a link leads to, by that file's Windows
# name: it would write another file, or none; nothing where it can.
host_final_problem() {   # host_final_problem FINAL_PATH
    (
        LC_ALL=C.UTF-8
        problem=$(dropped_part "$1")
        [ -n "$problem" ] || problem=$(device_name "$1")
        if [ -n "$problem" ]; then
            printf '%s\n' "the host saves it in the file a link leads to, \"$1\", and $problem"
        fi
    )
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
    # Its folder written out (without "." and "..") where it exists, as the system finds it:
    # ".." is the folder above the one reached, through a link the link's target's, not the name
    # as written less its last part ("cd" without -P). Newlines at the end of a part are kept:
    # "$(...)" alone drops them.
    folder=$(dirname -- "$1" && echo .)
    folder=${folder%$'\n.'}
    case "/$folder/" in
        */../*) resolve=-P ;;
        *) resolve=-L ;;
    esac
    if folder=$(cd "$resolve" -- "$folder" 2>/dev/null && pwd "$resolve" && echo .); then
        name=$(basename -- "$1" && echo .)
        set -- "${folder%$'\n.'}"
        set -- "${1%/}/${name%$'\n.'}"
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
    # The host must be able to name it: one it would read as another file's name, or cannot
    # open, is refused.
    # (A newline that ends the name stays in the reason.)
    problem=$(host_name_problem "$1" && echo .)
    problem=${problem%.}
    problem=${problem%$'\n'}
    # The host saves a position in the file its name leads to by links, by that file's Windows
    # name (the link stays): that name too must be the file's.
    if [ -z "$problem" ] && final=$(realpath -e -- "$1" && echo .) && [ "${final%$'\n.'}" != "$1" ]; then
        problem=$(host_final_problem "${final%$'\n.'}")
    fi
    if [ -n "$problem" ]; then
        echo "run.sh: the name \"$given\" cannot be given to the host: $problem." >&2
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
    local path problem
    path=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
    problem=$(host_name_problem "$path")
    if [ -n "$problem" ]; then
        echo "run.sh: the position $path cannot be given to the host: $problem." >&2
        return 1
    fi
    if [ "$(readlink "$WINEPREFIX/dosdevices/z:" 2>/dev/null)" = / ]; then
        printf 'Z:%s\n' "${path//\//\\}"
        return
    fi
    local win
    win=$(winepath -w "$path" 2>/dev/null) || win=
    case "$win" in
        [A-Za-z]:\\*)
            if [ "$(printf '%s\n' "$win" | wc -l)" = 1 ]; then
                if [ "$(printf '%s' "$win" | iconv -f UTF-8 -t CP1252 | wc -c)" -gt "$host_longest_name" ]; then
                    echo "run.sh: the position's Windows name $win is longer than the $host_longest_name characters the host opens." >&2
                    return 1
                fi
                printf '%s\n' "$win"
                return
            fi ;;
    esac
    echo "Wine gave no Windows name for $path: ${win:-(nothing)}" >&2
    return 1
}
# What the host wrote: its texts are in its code page, Windows-1252 ("erfüllt"), the terminal's
# is UTF-8.
show_host_log() {
    iconv -c -f CP1252 -t UTF-8 "$run/host.log" 2>/dev/null || true
}
# The verdict: what the host's output and the position it saved say, read by one program with an
# XML parser (scripts/verdict.py); its status is the run's: 0, 1, 3 or 4. A status of none of
# these is a fault of the reading, not a verdict: the step is named.
verdict() {   # verdict headless|window POSITION HOST_EXIT [STAMP_BEFORE]
    step="reading the result (scripts/verdict.py)"
    local rc=0
    /usr/bin/python3 "$here/scripts/verdict.py" "$1" "$2" "$3" "$run/host.log" ${4+"$4"} || rc=$?
    case $rc in
        0|1|3|4) end "$rc" ;;
        *) exit "$rc" ;;
    esac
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
    stamp_before=$(stat -c '%.9Y %s' "$pos" 2>/dev/null || echo none)
    rc=0
    wine "$prog/kalvon2005.exe" "$winpos" >"$run/host.log" 2>&1 </dev/null || rc=$?
    verdict window "$pos" "$rc" "$stamp_before"
fi

step="calculating the position (kalvon2005.exe /calc)"
echo "> kalvon2005.exe /calc $pos"
rc=0
TRX_STANDIN_BATCH=1 wine "$prog/kalvon2005.exe" /calc "$winpos" \
    >"$run/host.log" 2>&1 </dev/null || rc=$?
verdict headless "$pos" "$rc"

#!/usr/bin/env bash
# scripts/run.sh as a user runs it, with a run folder of the test's own (TRX_RUN_DIR):
# - run twice with a change saved between: the second run opens the saved copy, and the change
#   is still there; "--fresh" starts again from the sample;
# - a window session whose position cannot be saved in its own file and is saved under another
#   name ("Speichern unter ..."): the question says why, run.sh names that file and ends with
#   success, and Wine's notes of the file dialog stay out of what it prints;
# - without a window, a pile whose proofs are met and one with a proof not met: the summary and
#   the exit status tell them apart; each proof's line says whether it is not met, rests on a
#   warning or gives lower bounds; a position the host refuses prints the host's message and
#   no result, nothing of the result its file holds; a variable of the sheet named as a value the
#   calculation exports is not printed as that value; the proofs printed are those of the module
#   the position's root element names; a result that marks a proof not met is never reported
#   as met; a load case in no combination is named; a calculated position, read-only too, is not
#   written and ends with its result's status, a read-only one not calculated has no result; a
#   row of load case 0 is said by the run that removes it, and the next run ends with the proofs;
#   a refused source is left as it was;
# - a name that is no position file (missing, a folder, relative to another folder, no XML, another
#   root, another program), an empty name and more than one name, with and without a display:
#   said, with no host started and nothing built; a file named "pelk" is that file; a name the host
#   would read or save as another file's (also where a link leads to such a name, or a part
#   ends with a newline) is refused, and "lnk/../P.kvx" is the file the system names so;
# - with and without a display alike: a pile not met, one broken off, one refused end with the
#   same verdict and status, the window's read from the result it saved; a result of input
#   changed since is none; the window sessions without a user calculate nothing and end so; the
#   window's run says what the host saved in its own words, with Linux names, and calls a result
#   document beside the position that is not its result's an earlier result's;
# - a step that fails (packages, build, Wine, a crashing host, targets without the host) ends
#   with 1 and names the step.
# The window sessions run unattended (TRX_STANDIN_BATCH=1: opened, saved and closed without a
# user) except the last, which RunScriptDriver.exe plays from outside the host.
# Usage: RunScriptTest.sh <build folder> <RunScriptDriver.exe>
set -uo pipefail
build=$1
driver=$2
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "$build/tests/runscript.XXXXXX")
cleanup() {
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export TRX_BUILD_DIR=$build TRX_RUN_DIR=$work
unset TRX_RUN_HEADLESS TRX_STANDIN_ANSWERS
if [ -z "${DISPLAY:-}" ]; then
    echo "no display: run under scripts/test.sh"
    exit 1
fi
pos=$work/PelkQ-Beispiel.kvx
sample=$build/install/Beispiele/PelkQ-Beispiel.kvx
passed=0
failed=0
check() {   # check DESCRIPTION COMMAND...
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $what"
    fi
}
has() { grep -qF -- "$2" "$1"; }
not() { ! "$@"; }
run() {   # run OUTPUT [run.sh arguments...]: run.sh's exit code in $rc, its output in OUTPUT
    local out=$1
    shift
    rc=0
    TRX_STANDIN_BATCH=1 timeout 600 bash "$here/scripts/run.sh" "$@" >"$out" 2>&1 </dev/null || rc=$?
    echo "--- run.sh $* (exit code $rc)"
    cat "$out"
}

# The window sessions without a user calculate nothing: the sample holds no result, and the run
# ends with the status of no result, saying so.
ends_without_result() {   # ends_without_result OUTPUT: the verdict of a run without a result, last
    test "$rc" = 1 && test "$(tail -n 1 "$1")" = "No result (exit status 1)."
}
run "$work/out1"
check "first run ends without a result" ends_without_result "$work/out1"
check "first run says that the sample holds none" has "$work/out1" "Not calculated: the position holds no result (entering the results tab calculates it)."
check "first run copies the sample" has "$work/out1" "Opening a fresh copy of the sample: $pos"
check "first run saves the copy" has "$work/out1" "Position saved: $pos"

# The user's change, saved in the copy.
sed -i 's/posDesc="[^"]*"/posDesc="Bohrpfahl P1, vom Nutzer gesichert"/' "$pos"
check "the change is in the copy" has "$pos" 'posDesc="Bohrpfahl P1, vom Nutzer gesichert"'
run "$work/out2"
check "second run ends without a result" ends_without_result "$work/out2"
check "second run opens the saved copy" has "$work/out2" "Opening the copy of the sample saved before: $pos"
check "second run names the option for a fresh copy" has "$work/out2" "bash scripts/run.sh --fresh starts again from the sample"
check "second run saves the copy" has "$work/out2" "Position saved: $pos"
check "the change is still there" has "$pos" 'posDesc="Bohrpfahl P1, vom Nutzer gesichert"'

run "$work/out3" --fresh
check "a fresh run ends without a result" ends_without_result "$work/out3"
check "a fresh run copies the sample" has "$work/out3" "Opening a fresh copy of the sample: $pos"
check "a fresh run starts from the sample" cmp -s <(grep -o 'posDesc="[^"]*"' "$pos") <(grep -o 'posDesc="[^"]*"' "$sample")

# Without a window: the printed summary and the exit status tell a proof not met from a pile
# whose every proof is met, in the terminal's UTF-8.
export TRX_RUN_HEADLESS=1
run "$work/out5" --fresh
check "a run without a window of the sample ends with success" test "$rc" = 0
check "it says that every proof is met" has "$work/out5" "Every proof is met (exit status 0)."
# The sample calculated: a run of it writes nothing into the position (its bytes and its time) and
# ends with the status of the result it holds, read-only as well. A read-only position that is
# not calculated cannot be saved: no result, the reason said.
cp -p "$pos" "$work/Beispiel-vorher.kvx"
run "$work/out5b"
check "a run of the calculated sample ends with success" test "$rc" = 0
check "it says that every proof is met again" has "$work/out5b" "Every proof is met (exit status 0)."
check "it writes nothing into the position" cmp -s "$pos" "$work/Beispiel-vorher.kvx"
check "it keeps the position's time" test "$(stat -c %y "$pos")" = "$(stat -c %y "$work/Beispiel-vorher.kvx")"
chmod a-w "$pos"
run "$work/out5c"
chmod u+w "$pos"
check "a run of the read-only calculated sample ends with success" test "$rc" = 0
check "its verdict says that every proof is met" has "$work/out5c" "Every proof is met (exit status 0)."
check "it keeps the read-only position's time" test "$(stat -c %y "$pos")" = "$(stat -c %y "$work/Beispiel-vorher.kvx")"
readonly_new=$work/Nur-lesen.kvx
cp "$sample" "$readonly_new"
chmod a-w "$readonly_new"
run "$work/out5d" "$readonly_new"
chmod u+w "$readonly_new"
check "a read-only position not calculated ends without a result" ends_without_result "$work/out5d"
check "it says that the position cannot be saved and why" has "$work/out5d" "kann nicht gespeichert werden (die Datei ist schreibgeschützt)"
check "the read-only position is left as it was" cmp -s "$readonly_new" "$sample"
# A row of the load-case table naming load case 0: removed and said by the run that removes it
# (the warning status); the next run of the file as saved answers with the proofs and writes
# nothing.
dropped=$work/Zeile-0.kvx
sed 's#<lastfall lf="2" einw="2"/>#&<lastfall lf="0" einw="2"/>#' "$sample" >"$dropped"
check "the position holds a row of load case 0" has "$dropped" '<lastfall lf="0" einw="2"/>'
run "$work/out5e" "$dropped"
check "the run that removes the row ends with the warning status" test "$rc" = 4
check "it says the row removed" has "$work/out5e" "Die Zeile der Lastfalltabelle mit dem Lastfall 0 und der Einwirkung 2 ist entfernt worden"
check "its verdict names the row removed" has "$work/out5e" "A row of the load-case table naming no load case was removed, as the warning says (exit status 4)."
check "the row is removed from the file" not has "$dropped" 'lf="0"'
cp -p "$dropped" "$work/Zeile-0-vorher.kvx"
run "$work/out5f" "$dropped"
check "the next run answers with the proofs" test "$rc" = 0
check "its verdict says that every proof is met" has "$work/out5f" "Every proof is met (exit status 0)."
check "it does not say the row again as a warning" not has "$work/out5f" "Warning:"
check "it writes nothing" cmp -s "$dropped" "$work/Zeile-0-vorher.kvx"
check "it keeps the time" test "$(stat -c %y "$dropped")" = "$(stat -c %y "$work/Zeile-0-vorher.kvx")"
failing=$work/Abschnitt.kvx
sed 's/\(<lastgruppe lf="2"[^>]*\) h="120"/\1 h="150"/' "$sample" >"$failing"
run "$work/out6" "$failing"
check "a run without a window of a failing pile ends with the status of a proof not met" test "$rc" = 3
check "it names the proof not met" has "$work/out6" "Proofs not met:   Abschnitt 1"
check "the host's words reach the terminal as they are" has "$work/out6" "nicht erfüllt: Abschnitt 1"
check "it says that the calculation completed" has "$work/out6" "Calculation:      completed"
check "the calculation's message does not stand above the proofs not met" not has "$work/out6" "Berechnung fehlerfrei beendet."
# The failing pile's result with its marks removed (its form and its input unchanged): it is no
# longer the result the calculation stored, and is calculated again.
unmarked=$work/Ohne-Marken.kvx
sed 's/ nicht_erfuellt="[^"]*"//g' "$failing" >"$unmarked"
check "the unmarked result is of this version's form" has "$unmarked" 'ergebnisform="2"'
check "the unmarked result has no proof not met" not has "$unmarked" 'nicht_erfuellt='
run "$work/out6b" "$unmarked"
check "a failing pile whose marks were removed ends with the status of a proof not met" test "$rc" = 3
check "it names the proof not met again" has "$work/out6b" "Proofs not met:   Abschnitt 1"
check "it says why it was calculated again" has "$work/out6b" "wurde nach seiner Berechnung geändert und wird neu berechnet"
# The failing pile, calculated and saved above, with a number the host refuses: nothing is
# calculated or saved, and nothing of the result the file holds from the run before is printed.
refused=$work/Abgelehnt.kvx
sed 's/durchmesser="[^"]*"/durchmesser="1.200,5"/' "$failing" >"$refused"
check "the refused position holds the result of the run before" has "$refused" 'nicht_erfuellt="Abschnitt 1"'
run "$work/out7" "$refused"
check "a refused position ends with the status of no result" test "$rc" = 1
check "it prints the host's message" has "$work/out7" 'ist das Attribut "durchmesser" mit dem Text "1.200,5" keine Zahl'
check "it says that there is no result" has "$work/out7" "No result (exit status 1)."
for stored in "Calculation:" "Proofs not met:" "Head displacement" "Earth support" "Bending:" "exit status 3" "Every proof is met"; do
    check "it prints nothing of the stored result ($stored)" not has "$work/out7" "$stored"
done
check "the refused position is not written" has "$refused" 'durchmesser="1.200,5"'
# Every proof's line says what the result says of it. A pile of D 0.8 m whose section cannot be
# designed and whose strut fails (the wind's 560 kN at the head as 2,560 kN there and 2,000 kN
# back 0.25 m below), beside an impact (accidental, load case 3) that the position's own rules
# leave out: not met, resting on a warning, and no reinforcement that reads as designed.
line_has() {   # line_has OUTPUT START TEXT: the line that starts with START holds TEXT
    grep -- "^$2" "$1" | grep -qF -- "$3"
}
designed=$work/Bemessung.kvx
sed 's/durchmesser="1.2"/durchmesser="0.8"/
     s#<lastfall lf="2" einw="2"/>#&<lastfall lf="3" einw="3"/>#
     s#<einwirkungen>#&<einwirkung einw="3" lastfaelle="3 " indexGruppe="3" indexGruppeHHHH="3" indexKategorie="0"/>#
     s#lkmanuell="0"#lkmanuell="1"#
     s#</lastUeberlagerung>#<results><result art="GZT GEO BS-P" regel="1.35*(1) + 1.50*(2)" regelUser="1.35*(1) + 1.50*(2)"/><result art="GZG charakteristisch" regel="1.00*(1) + 1.00*(2)" regelUser="1.00*(1) + 1.00*(2)"/></results>&#
     s#\(<lastgruppe lf="2"[^>]*\) h="120" abstand="0"\([^>]*/>\)#\1 h="2560" abstand="0"\2\1 h="-2000" abstand="0.25"\2<lastgruppe lf="3" art="0" knoten="0" p="0" m="0" h="300" abstand="0" pl="0" pr="0" b="0"/>#' \
    "$sample" >"$designed"
run "$work/out8" "$designed"
check "a pile whose section cannot be designed ends with the status of a proof not met" test "$rc" = 3
check "its bending names no bars" line_has "$work/out8" "Bending: " \
    "as required > 452.39 cm², chosen none: the section cannot be designed (not met; rests on a warning)"
check "its strut is not met and rests on the load case left out" line_has "$work/out8" "Strut: " \
    "V_Rd,max 2189.72 kN (not met; rests on a warning)"
check "its stirrups rest on a warning" line_has "$work/out8" "Shear: " "cm²/m (rests on a warning)"
check "its earth support is not met" line_has "$work/out8" "Earth support, utilisation: " "(not met; rests on a warning)"
check "a soil section met rests on the load case left out" line_has "$work/out8" "Soil section 3, utilisation: " \
    "(rests on a warning)"
# Eleven variable actions and no rules: the program's own ultimate combinations are more than it
# solves one by one, so that no ultimate proof is shown and its values are lower bounds.
bounded=$work/Gezeigt.kvx
cases= actions= loads=
for lf in $(seq 3 12); do
    cases="$cases<lastfall lf=\"$lf\" einw=\"$lf\"/>"
    actions="$actions<einwirkung einw=\"$lf\" lastfaelle=\"$lf \" indexGruppe=\"1\" indexGruppeHHHH=\"1\" indexKategorie=\"11\"/>"
    loads="$loads<lastgruppe lf=\"$lf\" art=\"0\" knoten=\"0\" p=\"0\" m=\"0\" h=\"0.1\" abstand=\"0\" pl=\"0\" pr=\"0\" b=\"0\"/>"
done
sed "s#<lastfall lf=\"2\" einw=\"2\"/>#&$cases#; s#<einwirkungen>#&$actions#; s#<lastgruppe lf=\"2\"[^>]*/>#&$loads#" \
    "$sample" >"$bounded"
run "$work/out9" "$bounded"
check "a pile whose proofs are not shown ends with the status of a proof not shown" test "$rc" = 4
check "its earth support is a lower bound" line_has "$work/out9" "Earth support, utilisation: " \
    "≥ 0.29 (not shown, values are lower bounds)"
check "its moment is a lower bound" line_has "$work/out9" "Bending: " "M_Ed ≥ "
for value in "V_Ed ≥ " "a_sw,erf ≥ " "(not shown, values are lower bounds)"; do
    check "its shear line: $value" line_has "$work/out9" "Shear: " "$value"
done
for value in "V_Ed,max ≥ " "(not shown, values are lower bounds)"; do
    check "its strut line: $value" line_has "$work/out9" "Strut: " "$value"
done
# The same pile whose section cannot be designed, every load case in a combination: the stirrups
# rest on the bars the bending cannot have, the strut does not; the strut alone is not met.
undesigned=$work/Unbemessen.kvx
sed 's/durchmesser="1.2"/durchmesser="0.8"/
     s#\(<lastgruppe lf="2"[^>]*\) h="120" abstand="0"\([^>]*/>\)#\1 h="2560" abstand="0"\2\1 h="-2000" abstand="0.25"\2#' \
    "$sample" >"$undesigned"
run "$work/out9a" "$undesigned"
check "a pile whose section cannot be designed ends with the status of a proof not met" test "$rc" = 3
check "its stirrups rest on the bending's warning" line_has "$work/out9a" "Shear: " "cm²/m (rests on a warning)"
check "its strut is not met" line_has "$work/out9a" "Strut: " "kN (not met)"
check "its strut rests on no warning of the stirrups" not line_has "$work/out9a" "Strut: " "rests on a warning"
# A variable of the sheet named as a value the calculation exports is not the calculation's: the
# sample prints its own values, and the pile whose load case is left out, which exports none,
# prints none.
sheet='<vardef version="1.1" numOfEntries="2" bPageBreak="0"><entry idx="0" type="0" format="0" textHeight="0" digits="2" desc="Kopfverschiebung" varName="w_k" val="0.1" unit="cm" bExported="1"/><entry idx="1" type="0" format="0" textHeight="0" digits="2" desc="Moment" varName="M_max" val="1" unit="kNm" bExported="1"/></vardef>'
sheeted=$work/Blatt.kvx
sed "s#<steu #$sheet&#" "$sample" >"$sheeted"
run "$work/out10" "$sheeted"
check "a pile with sheet variables w_k and M_max ends with success" test "$rc" = 0
check "its head displacement is the calculation's" line_has "$work/out10" "Head displacement w_k: " " 0.38 cm"
check "its largest moment is the calculation's" line_has "$work/out10" "Largest moment M_max: " " 645.81 kNm"
sed "s#<steu #$sheet&#" "$designed" >"$sheeted"
run "$work/out11" "$sheeted"
check "a pile exporting no head displacement beside a sheet variable w_k ends as before" test "$rc" = 3
check "its head displacement is not exported" line_has "$work/out11" "Head displacement w_k: " "not exported (not proven)"
check "its largest moment is not exported" line_has "$work/out11" "Largest moment M_max: " "not exported (not proven)"
# The module is the one the root element names: not one a comment names, also when the root's
# attribute is quoted otherwise.
commented=$work/Kommentar.kvx
sed '1a <!-- Kopie von progname="PELK" -->' "$sample" >"$commented"
run "$work/out12" "$commented"
check "a laterally loaded pile beside a comment naming the other module prints its own proofs" \
    line_has "$work/out12" "Head displacement w_k: " " 0.38 cm"
check "it prints no proof of the other module" not has "$work/out12" "Serviceability: settlement"
quoted=$work/Axial.kvx
sed "s/progname=\"PELK\"/progname='PELK'/" "$build/install/Beispiele/Pelk-Beispiel.kvx" >"$quoted"
run "$work/out13" "$quoted"
check "an axially loaded pile whose root is quoted otherwise ends with success" test "$rc" = 0
check "it prints its compression proof" line_has "$work/out13" "Compression: " "E_d 2.22 MN, R_d 2.48 MN"
check "it prints no proof of the laterally loaded pile" not has "$work/out13" "Head displacement"
# A result whose marks say more than the host's status: the failing pile's result with the
# summary of its proofs not met removed. The rows say "not met", and so do the verdict and the
# exit status, never "Every proof is met".
unmarked=$work/Unmarkiert.kvx
sed 's/ nicht_erfuellt="Abschnitt 1"//' "$work/Abschnitt.kvx" >"$unmarked"
check "the unmarked result still marks its section not met" has "$unmarked" 'nicht_erfuellt="1"'
run "$work/out14" "$unmarked"
check "a result marking a proof not met ends with the status of a proof not met" test "$rc" = 3
check "its verdict says a proof is not met" has "$work/out14" "A proof is not met (exit status 3)."
check "it never says that every proof is met" not has "$work/out14" "Every proof is met"
# A load case that no combination holds is named by the verdict, not taken for a proof not shown.
uncombined=$work/Ohne.kvx
sed 's#<lastfall lf="2" einw="2"/>#&<lastfall lf="3" einw="3"/>#
     s#<einwirkungen>#&<einwirkung einw="3" lastfaelle="3 " indexGruppe="3" indexGruppeHHHH="3" indexKategorie="0"/>#
     s#lkmanuell="0"#lkmanuell="1"#
     s#</lastUeberlagerung>#<results><result art="GZT GEO BS-P" regel="1.35*(1) + 1.50*(2)" regelUser="1.35*(1) + 1.50*(2)"/><result art="GZG charakteristisch" regel="1.00*(1) + 1.00*(2)" regelUser="1.00*(1) + 1.00*(2)"/></results>&#
     s#\(<lastgruppe lf="2"[^>]*/>\)#\1<lastgruppe lf="3" art="0" knoten="0" p="0" m="0" h="30" abstand="0" pl="0" pr="0" b="0"/>#' \
    "$sample" >"$uncombined"
run "$work/out15" "$uncombined"
check "a pile with a load case in no combination ends with the status of a warning" test "$rc" = 4
check "its verdict names the load case" has "$work/out15" "Load case 3 stands in no calculated combination (exit status 4)."
check "it does not say that a proof is not shown" not has "$work/out15" "Not every proof is shown"
# A copy of the sample whose own rules hold load case 1 in "GZT GEO BS-P", load case 2 only in
# the proof given and in the characteristic one.
only_in() {   # only_in FILE PROOF RULE
    sed 's#lkmanuell="0"#lkmanuell="1"#
         s#</lastUeberlagerung>#<results><result art="GZT GEO BS-P" regel="1.35*(1)" regelUser="1.35*(1)"/><result art="'"$2"'" regel="'"$3"'" regelUser="'"$3"'"/><result art="GZG charakteristisch" regel="1.00*(1) + 1.00*(2)" regelUser="1.00*(1) + 1.00*(2)"/></results>&#' \
        "$sample" >"$1"
}
# A variable load case that only an accidental combination holds is named likewise, however its
# proof is spelt (a user's spelling in the position's code page, Windows-1252).
for accidental in "$work/Aussergewoehnlich.kvx:GZT GEO BS-A" \
                  "$work/Situation.kvx:"$'GZT Au\xdfergew\xf6hnliche Situation'; do
    only_in "${accidental%%:*}" "${accidental#*:}" "1.00*(1) + 1.00*(2)"
    check "the proof of ${accidental%%:*} is written as given" grep -qF "art=\"${accidental#*:}\"" "${accidental%%:*}"
    run "$work/out15a" "${accidental%%:*}"
    check "a pile with a load case only in an accidental combination (${accidental%%:*}) ends with the status of a warning" test "$rc" = 4
    check "its verdict names the load case" has "$work/out15a" "Load case 2 stands only in accidental ultimate combinations (exit status 4)."
done
# A proof whose words name no situation is refused.
nosituation=$work/KeineSituation.kvx
only_in "$nosituation" "GZT Situation" "1.00*(1) + 1.00*(2)"
run "$work/out15e" "$nosituation"
check "a pile with a proof naming no situation ends with the status of no result" test "$rc" = 1
check "it names the proof" has "$work/out15e" 'Lastkombination "GZT Situation" mit der Regel "1.00*(1) + 1.00*(2)": die Bemessungssituation ist unbekannt'
check "it says that there is no result" has "$work/out15e" "No result (exit status 1)."
# One that only a combination of equilibrium holds, which is no design situation of the pile.
equilibrium=$work/Lagesicherheit.kvx
only_in "$equilibrium" "GZT Lagesicherheit" "1.00*(1) + 1.50*(2)"
run "$work/out15b" "$equilibrium"
check "a pile with a load case only in a combination of equilibrium ends with the status of a warning" test "$rc" = 4
check "its verdict names the load case" has "$work/out15b" "Load case 2 stands only in combinations of equilibrium or uplift, which are not calculated (exit status 4)."
# A load of a load case the load-case table lacks: given an action of the simplified rules, said.
given=$work/Neu.kvx
sed 's#\(<lastgruppe lf="2"[^>]*/>\)#\1<lastgruppe lf="3" art="0" knoten="0" p="0" m="0" h="2" abstand="0" pl="0" pr="0" b="0"/>#' \
    "$sample" >"$given"
run "$work/out15c" "$given"
check "a pile whose new load case was given an action ends with the status of a warning" test "$rc" = 4
check "its verdict says so" has "$work/out15c" "The program gave a load case an action of the simplified rules, as the warning says (exit status 4)."
check "the position keeps the action given, as the program's" grep -q '<lastfall lf="3" einw="3" programmseitig="1"/>' "$given"
# The load changed: the action is still the program's, and said.
sed -i 's#\(<lastgruppe lf="3"[^>]*\) h="2"#\1 h="3"#' "$given"
check "the load was changed" grep -q '<lastgruppe lf="3"[^>]* h="3"' "$given"
run "$work/out15d" "$given"
check "the next run of changed input ends with the status of a warning" test "$rc" = 4
check "its verdict says it still" has "$work/out15d" "The program gave a load case an action of the simplified rules, as the warning says (exit status 4)."
# A source calculated, then its soil layers removed by hand, which its check refuses, and a pile
# importing its head displacement: the refused run writes nothing, and the pile, which takes
# nothing of a result whose input the source no longer holds, is calculated with the value it
# holds, ends with the warning status and names the value kept and why.
source=$work/Quelle.kvx
cp "$sample" "$source"
run "$work/out16a" "$source"
check "the source is calculated" test "$rc" = 0
sed -i 's#<bomegruppe [^>]*/>##g' "$source"
cp -p "$source" "$work/Quelle-vorher.kvx"
run "$work/out16" "$source"
check "a source without soil layers is refused by its check" test "$rc" = 1
check "the refusal is said" has "$work/out16" "ist nicht berechnet: BOME"
check "the refused source is left as it was" cmp -s "$source" "$work/Quelle-vorher.kvx"
check "the refused source keeps its time" test "$(stat -c %Y.%y "$source")" = "$(stat -c %Y.%y "$work/Quelle-vorher.kvx")"
check "its result is not marked refused" not has "$source" 'abgelehnt="1"'
imported='<vardef version="1.1" numOfEntries="1" bPageBreak="0"><entry idx="0" type="6" format="0" textHeight="0" digits="2" varPath="Quelle\\Pfahl\\Kopfverschiebung" desc="Kopfverschiebung" varName="Quelle_w_k" value="0.38" unit="cm"/></vardef>'
importing=$work/Ziel.kvx
sed "s#<steu #$imported&#" "$sample" >"$importing"
check "the importing pile names the source" has "$importing" 'varPath="Quelle\Pfahl\Kopfverschiebung"'
run "$work/out17" "$importing"
check "a pile calculated with a value kept from a refused source ends with the warning status" test "$rc" = 4
check "it names the value kept and why" has "$work/out17" \
    "Mit dem zuletzt übernommenen Wert gerechnet: Datei 'Quelle.kvx' ist für ihre Eingabe nicht berechnet: die Eingabe wurde nach der Berechnung geändert"
check "it names the value it went on with" has "$work/out17" "alter Wert Quelle_w_k=0.38 cm"
check "it does not blame an earlier version" not has "$work/out17" "früheren Programmversion"
check "its verdict says a value was kept" has "$work/out17" "An imported value was kept from a source that gave none, as the warning says (exit status 4)."
unset TRX_RUN_HEADLESS

# A name that is no position file, with and without a display: a missing file, a folder, a
# relative name given from another folder. Each ends before anything is built or started, with
# a sentence naming it; a relative name of a position is the caller's folder's.
mkdir -p "$work/elsewhere/Ordner.kvx"
cp "$sample" "$work/Relativ.kvx"
for headless in "" 1; do
    mode=${headless:+without a display}
    mode=${mode:-with a display}
    # (argument as given, folder it is given from, expected sentence)
    while IFS='|' read -r given from sentence; do
        rc=0
        (cd "$from" && TRX_RUN_HEADLESS=$headless TRX_STANDIN_BATCH=1 timeout 600 bash "$here/scripts/run.sh" "$given") \
            >"$work/outname" 2>&1 </dev/null || rc=$?
        echo "--- run.sh $given from $from, $mode (exit code $rc)"
        cat "$work/outname"
        check "$given from $from $mode ends with the status of a name that is no position" test "$rc" = 2
        check "$given from $from $mode is named" has "$work/outname" "$sentence"
        check "$given from $from $mode lists no files" not has "$work/outname" "Built so far"
        check "$given from $from $mode starts no host" not has "$work/outname" "> kalvon2005.exe"
    done <<EOF2
Tippfehler.kvx|$work|run.sh: there is no position file "Tippfehler.kvx" ($work/Tippfehler.kvx).
Relativ.kvx|$work/elsewhere|run.sh: there is no position file "Relativ.kvx" ($work/elsewhere/Relativ.kvx).
Ordner.kvx|$work/elsewhere|run.sh: "Ordner.kvx" is a folder, not a position file ($work/elsewhere/Ordner.kvx).
elsewhere|$work|run.sh: "elsewhere" is a folder, not a position file ($work/elsewhere).
EOF2
done
# The relative name from the folder that holds it is that position.
rc=0
(cd "$work/elsewhere" && TRX_RUN_HEADLESS=1 TRX_STANDIN_BATCH=1 timeout 600 bash "$here/scripts/run.sh" ../Relativ.kvx) \
    >"$work/outrel" 2>&1 </dev/null || rc=$?
echo "--- run.sh ../Relativ.kvx from $work/elsewhere (exit code $rc)"
cat "$work/outrel"
check "a relative name from the caller's folder is calculated" test "$rc" = 0
check "it is the position in the caller's folder" has "$work/outrel" "Position:         $work/Relativ.kvx"

# With and without a display the run ends alike: the verdict and the status of the result the
# position holds, read from the file the window saved. A pile with a proof not met, one whose
# calculation broke off (a rule naming a load case it lacks) and one whose input the check refused
# (no soil layer): each calculated without a display, then opened in the window and saved.
run_in() {   # run_in MODE OUTPUT [run.sh arguments...]: MODE "window" or "headless"
    local mode=$1 out=$2
    shift 2
    rc=0
    if [ "$mode" = window ]; then
        (unset TRX_RUN_HEADLESS; TRX_STANDIN_BATCH=1 timeout 600 bash "$here/scripts/run.sh" "$@") >"$out" 2>&1 </dev/null || rc=$?
    else
        TRX_RUN_HEADLESS=1 TRX_STANDIN_BATCH=1 timeout 600 bash "$here/scripts/run.sh" "$@" >"$out" 2>&1 </dev/null || rc=$?
    fi
    echo "--- run.sh $* $mode (exit code $rc)"
    cat "$out"
}
# The lines of the result: its rows, what it says not met or warns of, and the verdict.
result_lines() {
    grep -E '^(Head displacement|Largest moment|Earth support|Soil section|Bending|Shear|Strut|Compression|Tension|Serviceability|Proofs not met|Warning:|No result|Every proof|A proof|Not every|Load case|An imported)' "$1" || true
}
# Without a display a refusal of the input is said and not written: the window saves the position
# as it holds it, without a result. A result document that cannot be written (a folder holds its
# name) breaks the calculation off, which is written.
sed 's#<bomegruppe [^>]*/>##g' "$sample" >"$work/Ohne-Schichten.kvx"
cp "$sample" "$work/Ohne-Dokument.kvx"
mkdir -p "$work/Abgebrochen.rtf"
while IFS='|' read -r name source status verdict said; do
    cp "$source" "$work/$name"
    run_in headless "$work/outh-$name" "$work/$name"
    headless_rc=$rc
    run_in window "$work/outw-$name" "$work/$name"
    check "$name without a display ends with $status" test "$headless_rc" = "$status"
    check "$name with a display ends with $status" test "$rc" = "$status"
    check "$name with a display saves the position" has "$work/outw-$name" "Position saved: $work/$name"
    for out in "$work/outh-$name" "$work/outw-$name"; do
        check "$name ends with its verdict ($out)" test "$(tail -n 1 "$out")" = "$verdict"
    done
    check "$name prints the same result in both modes" cmp -s <(result_lines "$work/outh-$name") <(result_lines "$work/outw-$name")
    check "$name with a display says why" has "$work/outw-$name" "$said"
done <<EOF2
Nicht-erfuellt.kvx|$work/Abschnitt.kvx|3|A proof is not met (exit status 3).|Strut: V_Ed,max
Abgebrochen.kvx|$work/Ohne-Dokument.kvx|1|No result (exit status 1).|kann nicht gespeichert werden (unter diesem Namen gibt es einen Ordner).
Abgelehnt-Schichten.kvx|$work/Ohne-Schichten.kvx|1|No result (exit status 1).|Not calculated: the position holds no result (entering the results tab calculates it).
EOF2
check "its result document is that result's" has "$work/outw-Nicht-erfuellt.kvx" "Result document:  $work/Nicht-erfuellt.rtf"
# The window's run says what the host saved in its own words, with Linux names: none of the
# host's lines of it in German, no Windows name.
check "the window's run says nothing of what was saved in the host's words" \
    not grep -q 'Gespeichert\|Ergebnisdokument dieses' "$work/outw-Nicht-erfuellt.kvx"
check "the window's run names no file by its Windows name" not grep -q 'Z:\\' "$work/outw-Nicht-erfuellt.kvx"
# A result document beside the position that is not of its result (changed since it was
# written) is said to be an earlier result's, not taken for this one's.
cp "$work/Nicht-erfuellt.kvx" "$work/Frueher.kvx"
cp "$work/Nicht-erfuellt.rtf" "$work/Frueher.rtf"
echo '{\rtf1 frueher}' >>"$work/Frueher.rtf"
run_in window "$work/outw-earlier" "$work/Frueher.kvx"
check "a result whose document beside it is not its own ends with its verdict" test "$rc" = 3
check "it says that the document beside the position belongs to an earlier result" has "$work/outw-earlier" \
    "Result document:  none of this result: $work/Frueher.rtf beside the position belongs to an earlier result"
# A result calculated before the input was changed is not the position's: the window reports none.
sed 's/\(<lastgruppe lf="2"[^>]*\) h="[^"]*"/\1 h="121"/' "$work/Nicht-erfuellt.kvx" >"$work/Geaendert.kvx"
check "the changed position holds the result of the run before" has "$work/Geaendert.kvx" 'nicht_erfuellt="Abschnitt 1"'
run_in window "$work/outw-changed" "$work/Geaendert.kvx"
check "a result of input changed since ends without a result with a display" ends_without_result "$work/outw-changed"
check "it says that the result is not of the input saved" has "$work/outw-changed" \
    "Not calculated: the result the position holds is not that of its input as saved"
check "it prints nothing of that result" not has "$work/outw-changed" "Proofs not met:"
# So is a break-off calculated before the input was changed: the window reports no result of the
# input saved, not the old break-off as this input's.
sed 's/\(<lastgruppe lf="2"[^>]*\) h="[^"]*"/\1 h="121"/' "$work/Abgebrochen.kvx" >"$work/Abgebrochen-behoben.kvx"
check "the changed load is in the position" grep -q '<lastgruppe lf="2"[^>]* h="121"' "$work/Abgebrochen-behoben.kvx"
check "the changed position holds the break-off of the run before" has "$work/Abgebrochen-behoben.kvx" 'unter diesem Namen gibt es einen Ordner'
run_in window "$work/outw-mended" "$work/Abgebrochen-behoben.kvx"
check "a break-off of input changed since ends without a result with a display" ends_without_result "$work/outw-mended"
check "it says that the break-off is not of the input saved" has "$work/outw-mended" \
    "Not calculated: the result the position holds is not that of its input as saved"
check "it does not report the old break-off as this input's" not has "$work/outw-mended" "The calculation failed:"

# A load case of the loads without a row of the load-case table is given the user's own action of
# its number (a permanent one here, defined by the user), not one of the simplified rules: the
# verdict says what the warning says.
sed 's#\(<lastgruppe lf="2"[^>]*/>\)#\1<lastgruppe lf="3" art="0" knoten="0" bez="Zusatz" p="300" m="0" h="0" abstand="0" pl="0" pr="0" b="0"/>#
     s#</einwirkungen>#<einwirkung einw="3" title="3" lastfaelle="" indexGruppe="0" indexGruppeHHHH="0" indexKategorie="0" indexKLED="0" einwNichtAufteilen="0" lastfallMax="0" lastfallMin="0" alternativgruppe="0" desc="3: Ausbau" readonly="0" maxmin="0" indexLuda="0"/>&#' \
    "$sample" >"$work/Eigene-Einwirkung.kvx"
run_in headless "$work/outh-own-action" "$work/Eigene-Einwirkung.kvx"
check "a load case given the user's action ends with 4" test "$rc" = 4
check "the warning names the user's action" has "$work/outh-own-action" \
    "Lastfall 3 hatte keine Einwirkung: ihm ist die Einwirkung 3 (Ständige Einwirkungen) zugeordnet worden;"
check "the verdict does not call the user's action one of the simplified rules" \
    not has "$work/outh-own-action" "an action of the simplified rules"
check "the verdict says that the position's action was given" has "$work/outh-own-action" \
    "The program gave a load case the position's action of its number, as the warning says (exit status 4)."

# Names and statuses, with and without a display: a name that is empty, more than one name, a
# file that is no position (text, XML of another root, a root of another program), and a file
# named like the keyword "pelk", which is that file. Each is said before anything is built or
# started, and ends with 2.
mkdir -p "$work/Namen"
echo "Einkaufsliste" >"$work/Namen/Notiz.txt"
printf '<?xml version="1.0"?>\n<!-- Liste -->\n<liste progname="PELKQ"/>\n' >"$work/Namen/Fremd.xml"
printf '<?xml version="1.0" encoding="UTF-8"?>\n<root progname="MUFY" modulename="H1"><input/></root>\n' >"$work/Namen/Andere.kvx"
printf '<?xml version="1.0" encoding="UTF-8"?>\n<root modulename="G1"><input/></root>\n' >"$work/Namen/Ohne-Programm.kvx"
echo "kein Pfahl" >"$work/Namen/pelk"
cp "$sample" "$work/Namen/Eins.kvx"
cp "$sample" "$work/Namen/Zwei.kvx"
# Names the host would read as another file's: Wine gives it "Pfahl-l.kvx" for "Pfahl-ł.kvx" and
# the file b.kvx of the folder a for "a\b.kvx"; both lie beside them.
cp "$sample" "$work/Namen/Pfahl-ł.kvx"
cp "$sample" "$work/Namen/Pfahl-l.kvx"
cp "$sample" "$work/Namen/a\b.kvx"
mkdir -p "$work/Namen/a"
cp "$sample" "$work/Namen/a/b.kvx"
for mode in window headless; do
    # (arguments as the shell reads them|expected sentence)
    while IFS='|' read -r args sentence; do
        eval "set -- $args"
        rc=0
        (cd "$work/Namen" && run_in "$mode" "$work/outname" "$@" && exit "$rc") || rc=$?
        check "run.sh $args ($mode) ends with the status of a name that is no position" test "$rc" = 2
        check "run.sh $args ($mode) says why" has "$work/outname" "$sentence"
        check "run.sh $args ($mode) builds and starts nothing" not grep -q 'Built so far\|> kalvon2005.exe\|^\[[0-9]*/[0-9]*\]\|^ninja: ' "$work/outname"
    done <<EOF2
''|run.sh: the name given is empty: no position file.
Eins.kvx Zwei.kvx|run.sh: one position at most, not 2 ("Eins.kvx", "Zwei.kvx").
--fresh Eins.kvx Zwei.kvx Notiz.txt|run.sh: one position at most, not 3 ("Eins.kvx", "Zwei.kvx", ...).
Eins.kvx --fresh|run.sh: one position at most, not 2 ("Eins.kvx", "--fresh").
Notiz.txt|run.sh: "Notiz.txt" is no position file: it holds no XML document ($work/Namen/Notiz.txt).
Fremd.xml|run.sh: "Fremd.xml" is no position file: its root element is <liste>, not <root> ($work/Namen/Fremd.xml).
Andere.kvx|run.sh: "Andere.kvx" is no position of the two modules: its root names progname="MUFY", not "PELKQ" or "PELK" ($work/Namen/Andere.kvx).
Ohne-Programm.kvx|run.sh: "Ohne-Programm.kvx" is no position of the two modules: its root names no progname, not "PELKQ" or "PELK" ($work/Namen/Ohne-Programm.kvx).
pelk|run.sh: "pelk" is no position file: it holds no XML document ($work/Namen/pelk).
Pfahl-ł.kvx|run.sh: the name "Pfahl-ł.kvx" cannot be given to the host: it holds "ł", which the host (a Windows program of code page 1252) reads as another character or as a folder's end: it would work on another file than $work/Namen/Pfahl-ł.kvx.
'a\b.kvx'|run.sh: the name "a\b.kvx" cannot be given to the host: it holds "\", which the host (a Windows program of code page 1252) reads as another character or as a folder's end: it would work on another file than $work/Namen/a\b.kvx.
EOF2
done
check "the files the host would have read instead are as they were" cmp -s "$sample" "$work/Namen/Pfahl-l.kvx"
check "the folder's file the host would have read instead is as it was" cmp -s "$sample" "$work/Namen/a/b.kvx"

# Names the host would read as another file's (Windows drops a dot or a blank at the end of each
# part of a name) or cannot open (a device's name, a character no Windows name holds, a Windows
# name longer than the host opens), each beside a position of another content: refused before
# anything is built or started, with the reason; nothing is written, and the position named and
# the one beside it stay as they were. The longest Windows name the host opens is calculated.
beside=$work/Daneben
# A folder whose Windows name ("Z:" and the name) of a position "Lang.kvx" in it is 260 characters
# long; "Lan.kvx" beside it is 259.
long=$(printf '%*s' $((258 - ${#beside} - 1 - 9)) '' | tr ' ' L)
mkdir -p "$beside/d" "$beside/d." "$beside/$long"
position_of() {   # position_of FILE DESCRIPTION: the sample under another description
    sed "s/posDesc=\"[^\"]*\"/posDesc=\"$2\"/" "$sample" >"$1"
}
file_state() {   # file_state FOLDER: every name below it, with the size, time and content of the files
    (cd "$1" && find . -print0 | sort -z | xargs -0 stat -c '%n %s %.9Y' && find . -type f -print0 | sort -z | xargs -0 sha256sum)
}
holds() {   # holds FILE TEXT: the file holds the text, lines and all
    local text
    text=$(cat "$1")
    [[ $text == *"$2"* ]]
}
refused() {   # refused FOLDER MODE NAME REASON: run.sh given the name in the folder ends with 2 and the
    # reason, before anything is built or started, and writes nothing there
    local folder=$1 mode=$2 given=$3 reason=$4
    file_state "$folder" >"$work/state-before"
    rc=0
    (cd "$folder" && run_in "$mode" "$work/outrefused" "$given" && exit "$rc") || rc=$?
    check "run.sh \"$given\" ($mode) ends with the status of a name that is no position" test "$rc" = 2
    check "run.sh \"$given\" ($mode) says why" holds "$work/outrefused" "run.sh: the name \"$given\" cannot be given to the host: $reason."
    check "run.sh \"$given\" ($mode) builds and starts nothing" not grep -q 'Built so far\|> kalvon2005.exe\|^\[[0-9]*/[0-9]*\]\|^ninja: ' "$work/outrefused"
    check "run.sh \"$given\" ($mode) writes nothing" cmp -s "$work/state-before" <(file_state "$folder")
}
for mode in window headless; do
    # (name given in the folder $beside|the position beside it|the reason said)
    while IFS='|' read -r given other reason; do
        position_of "$beside/$given" "genannt"
        position_of "$beside/$other" "daneben"
        cp "$beside/$given" "$work/named-before"
        cp "$beside/$other" "$work/beside-before"
        refused "$beside" "$mode" "$given" "$reason"
        check "run.sh \"$given\" ($mode) leaves the position named as it was" cmp -s "$work/named-before" "$beside/$given"
        check "run.sh \"$given\" ($mode) leaves $other beside it as it was" cmp -s "$work/beside-before" "$beside/$other"
    done <<EOF2
x.kvx.|x.kvx|its part "x.kvx." ends with a dot, which Windows drops from a name: the host would work on another file than "$beside/x.kvx."
y.kvx |y.kvx|its part "y.kvx " ends with a blank, which Windows drops from a name: the host would work on another file than "$beside/y.kvx "
d./x.kvx|d/x.kvx|its part "d." ends with a dot, which Windows drops from a name: the host would work on another file than "$beside/d./x.kvx"
CON.kvx|CON.rtf|"CON.kvx" names the device CON to the host (a Windows program), not a file: it cannot open "$beside/CON.kvx"
nul .kvx|nul.kvx|"nul .kvx" names the device NUL to the host (a Windows program), not a file: it cannot open "$beside/nul .kvx"
a*b.kvx|ab.kvx|it holds "*", which no Windows name holds: the host cannot open "$beside/a*b.kvx"
a:b.kvx|a.kvx|it holds ":", which no Windows name holds: the host cannot open "$beside/a:b.kvx"
$long/Lang.kvx|$long/Lan.kvx|its Windows name (Z: and the name) is 260 characters long, longer than the 259 the host opens: it cannot open "$beside/$long/Lang.kvx"
EOF2
done
run_in headless "$work/outlongest" "$beside/$long/Lan.kvx"
check "the position of the longest Windows name the host opens is calculated" test "$rc" = 0
check "it is that position" has "$work/outlongest" "Position:         $beside/$long/Lan.kvx"
# A name whose last part leads by a link to a file the host would save as another's (the host
# saves a position in the file its name leads to, by that file's Windows name: a dot at the end of
# a part, which Windows drops; a device's name), and names with a newline at the end of a part
# (which "$(...)" drops), each beside the position the host or run.sh would take instead: refused
# before anything runs, with the reason; nothing is written. ("<NL>" in the table is a newline.)
links=$work/Verweise
mkdir -p "$links/x." "$links/x" "$links/nl"$'\n' "$links/nl"
position_of "$links/x.kvx." genannt
ln -s x.kvx. "$links/Punkt.kvx"
position_of "$links/x.kvx" daneben
position_of "$links/x./in.kvx" genannt
ln -s x. "$links/xl"
position_of "$links/x/in.kvx" daneben
position_of "$links/CON.kvx" genannt
ln -s CON.kvx "$links/Geraet.kvx"
position_of "$links/z.kvx"$'\n' genannt
position_of "$links/z.kvx" daneben
position_of "$links/nl"$'\n'"/z.kvx" genannt
position_of "$links/nl/z.kvx" daneben
for mode in window headless; do
    # (name given in the folder $links|the reason said)
    while IFS='|' read -r given reason; do
        refused "$links" "$mode" "${given//<NL>/$'\n'}" "${reason//<NL>/$'\n'}"
    done <<EOF2
Punkt.kvx|the host saves it in the file a link leads to, "$links/x.kvx.", and its part "x.kvx." ends with a dot, which Windows drops from a name: the host would work on another file than "$links/x.kvx."
xl/in.kvx|the host saves it in the file a link leads to, "$links/x./in.kvx", and its part "x." ends with a dot, which Windows drops from a name: the host would work on another file than "$links/x./in.kvx"
Geraet.kvx|the host saves it in the file a link leads to, "$links/CON.kvx", and "CON.kvx" names the device CON to the host (a Windows program), not a file: it cannot open "$links/CON.kvx"
z.kvx<NL>|it holds "\x0A", which the host (a Windows program of code page 1252) reads as another character or as a folder's end: it would work on another file than $links/z.kvx<NL>
nl<NL>/z.kvx|it holds "\x0A", which the host (a Windows program of code page 1252) reads as another character or as a folder's end: it would work on another file than $links/nl<NL>/z.kvx
EOF2
done
# ".." is the folder above the one reached, as the system takes it: "lnk/../P.kvx" through a link
# to echt/unter is echt/P.kvx, not the P.kvx beside the link.
mkdir -p "$links/echt/unter"
ln -s echt/unter "$links/lnk"
position_of "$links/echt/P.kvx" gemeint
position_of "$links/P.kvx" daneben
cp "$links/P.kvx" "$work/beside-before"
for mode in window headless; do
    rc=0
    (cd "$links" && run_in "$mode" "$work/outdots" lnk/../P.kvx && exit "$rc") || rc=$?
    check "run.sh lnk/../P.kvx ($mode) works on the position the system names so" has "$work/outdots" "Position:         $links/echt/P.kvx"
    check "run.sh lnk/../P.kvx ($mode) leaves the P.kvx beside the link as it was" cmp -s "$work/beside-before" "$links/P.kvx"
done
check "run.sh lnk/../P.kvx calculates the position the system names so" test "$rc" = 0
# Wine finds a name regardless of case: beside P.kvx the host writes the result document into
# an earlier p.rtf (there being no P.rtf), and run.sh names that file, the one the host wrote,
# with and without a display; the window's look at the document beside the position takes it too.
cased=$work/Schreibung
mkdir -p "$cased"
cp "$sample" "$cased/P.kvx"
echo '{\rtf1 alt}' >"$cased/p.rtf"
run_in headless "$work/outcase" "$cased/P.kvx"
check "P.kvx beside p.rtf is calculated" test "$rc" = 0
check "run.sh names the document the host wrote" has "$work/outcase" "Result document:  $cased/p.rtf"
check "the host wrote it into p.rtf" not grep -q 'rtf1 alt' "$cased/p.rtf"
check "there is no P.rtf" test ! -e "$cased/P.rtf"
run_in window "$work/outcase" "$cased/P.kvx"
check "P.kvx beside p.rtf, saved by the window, ends with its result" test "$rc" = 0
check "the window's run names the document of the result, p.rtf" has "$work/outcase" "Result document:  $cased/p.rtf"
echo ' ' >>"$cased/p.rtf"
run_in window "$work/outcase" "$cased/P.kvx"
check "the window's run calls p.rtf changed since the result an earlier result's" has "$work/outcase" "Result document:  none of this result: $cased/p.rtf beside the position belongs to an earlier result"
# A position named "pelk" in the caller's folder is that position, not the keyword's sample; the
# keyword from a folder without such a file is the axially loaded pile's sample.
cp "$sample" "$work/Namen/pelk"
rc=0
(cd "$work/Namen" && run_in headless "$work/outpelk" pelk && exit "$rc") || rc=$?
check "a position named pelk is calculated" test "$rc" = 0
check "it is the file of that name" has "$work/outpelk" "Position:         $work/Namen/pelk"
check "it is the laterally loaded pile it holds" line_has "$work/outpelk" "Head displacement w_k: " " 0.38 cm"
rc=0
(cd "$work" && run_in headless "$work/outkeyword" pelk && exit "$rc") || rc=$?
check "the keyword pelk calculates the axially loaded pile's sample" test "$rc" = 0
check "it opens a copy of that sample" has "$work/outkeyword" "Pelk-Beispiel.kvx"
check "it prints the axially loaded pile's proofs" line_has "$work/outkeyword" "Compression: " "E_d "

# A position in UTF-16 with its byte order mark is a position, as the host reads it.
sed 's/encoding="windows-1252"/encoding="UTF-16"/' "$sample" | iconv -f CP1252 -t UTF-16 >"$work/Namen/Breit.kvx"
run_in headless "$work/outwide" "$work/Namen/Breit.kvx"
check "a position in UTF-16 is calculated" test "$rc" = 0
check "it prints its proofs" line_has "$work/outwide" "Head displacement w_k: " " 0.38 cm"

# A step that fails on the way ends with the status of no result and a sentence naming it, never
# with the step's own status: the packages (apt-get 100), the build (an unknown target), Wine
# (its server does not start; the host crashes with 5, in both modes), a run stopped by a signal,
# and a build that names targets without the host.
real_wine=$(command -v wine)
real_wineserver=$(command -v wineserver)
fake() {   # fake FOLDER NAME SCRIPT: a program of that name in the folder, running the script
    mkdir -p "$1"
    printf '#!/bin/bash\n%s\n' "$3" >"$1/$2"
    chmod +x "$1/$2"
}
fake "$work/fake-apt" dpkg-query 'exit 1'
fake "$work/fake-apt" apt-get 'exit 100'
fake "$work/fake-crash" wine 'case "$1" in *kalvon2005.exe) exit 5 ;; esac; exec '"$real_wine"' "$@"'
fake "$work/fake-server" wineserver 'if [ "$1" = -p ]; then exit 2; fi; exec '"$real_wineserver"' "$@"'
fake "$work/fake-cmake" cmake 'exit 0'
# A build stopped from outside (a user's kill): the build sends TERM to the run.sh above it.
fake "$work/fake-stop" cmake 'p=$PPID
while [ "$p" -gt 1 ]; do
    if tr "\0" " " </proc/$p/cmdline | grep -q "scripts/run.sh"; then kill -TERM "$p"; break; fi
    p=$(awk "{print \$4}" /proc/$p/stat)
done
exit 0'
mkdir -p "$work/leer/install"
while IFS='|' read -r what mode env sentence; do
    echo "--- with $what"
    rc=0
    (eval "export $env" && run_in "$mode" "$work/outstep" "$work/Abschnitt.kvx" && exit "$rc") || rc=$?
    check "$what ($mode) ends with the status of no result" ends_without_result "$work/outstep"
    check "$what ($mode) names the step" has "$work/outstep" "$sentence"
done <<EOF2
failing packages|headless|PATH=$work/fake-apt:$PATH|setup.sh: installing the packages failed (apt-get: exit code 100).
failing packages|headless|PATH=$work/fake-apt:$PATH|run.sh: installing and building (scripts/setup.sh) failed (exit code 100).
an unknown target|headless|TRX_TARGETS=trx_no_such_target|setup.sh: the build failed (cmake: exit code 1).
a Wine server that does not start|headless|PATH=$work/fake-server:$PATH|run.sh: starting Wine failed (exit code 1).
a host that crashes|headless|PATH=$work/fake-crash:$PATH|The host ended with exit code 5, none of its statuses: it broke off (a crash, say).
a host that crashes|window|PATH=$work/fake-crash:$PATH|Position not saved (the host ended with exit code 5): $work/Abschnitt.kvx
a run stopped by a signal|headless|PATH=$work/fake-stop:$PATH|run.sh: installing and building (scripts/setup.sh) was stopped (signal TERM).
targets without the host|headless|PATH=$work/fake-cmake:$PATH TRX_BUILD_DIR=$work/leer TRX_TARGETS=DlgPelkQ|run.sh: the host kalvon2005.exe is not built (TRX_TARGETS="DlgPelkQ" does not name it): nothing is calculated.
EOF2

# The copy cannot be saved (read-only): the user saves it under another name.
chmod a-w "$pos"
rm -f "$work/host.log"
rescued=$work/Gerettet.kvx
rc=0
(
    unset TRX_STANDIN_BATCH
    timeout 600 bash "$here/scripts/run.sh" >"$work/out4" 2>&1 </dev/null
) &
runner=$!
for _ in $(seq 1200); do
    [ -e "$work/host.log" ] && break
    kill -0 "$runner" 2>/dev/null || break
    sleep 0.1
done
WINEPREFIX=$work/wineprefix WINEDEBUG=-all timeout 120 wine "$driver" saveas "Z:${rescued//\//\\}" \
    >"$work/driver.log" 2>&1 </dev/null
driven=$?
wait "$runner" || rc=$?
echo "--- run.sh with Save-As (exit code $rc; driver $driven)"
cat "$work/out4" "$work/driver.log"
check "the driver found every window" test "$driven" = 0
check "run.sh ends with success after Save-As" test "$rc" = 0
check "run.sh names the file saved under another name" has "$work/out4" "Position saved under another name: $rescued"
check "the position is in that file" has "$rescued" 'posDesc="'
check "the question says why the copy could not be saved" has "$work/driver.log" "kann nicht gespeichert werden (die Datei ist schreibgesch"
check "Wine's notes stay out of run.sh's output" test -z "$(grep '^wine: ' "$work/out4")"
check "run.sh reports the result saved under another name" has "$work/out4" "Position:         $rescued"
check "it has no result document beside that file" has "$work/out4" "Result document:  none of this result"
check "it ends with the verdict of that result" test "$(tail -n 1 "$work/out4")" = "Every proof is met (exit status 0)."

echo "$passed passed, $failed failed"
test "$failed" = 0

#!/usr/bin/env python3
"""scripts/verdict.py, the main job's verdict, on a table of result files as the host leaves them:
every status, every cause of the warning status as the result records it, both modules, both
modes (after "/calc" and after a window session, with the host's output as it writes it), the
file's code page from its declaration, and elements of a result's names outside the result,
which must not be read.

Usage: VerdictTest.py [verdict program]   (default: scripts/verdict.py of this tree)
"""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
VERDICT = os.path.join(HERE, "..", "..", "scripts", "verdict.py")

# The laterally loaded pile's sample as calculated: its result and its exports.
PELKQ_PROOFS = """
    <nachweis_eb summe_bhd="381.83214683324314" ausnutzung="0.288693773206535" rel_lk="2"{eb}>{eb_w}</nachweis_eb>
    <gebrauch max_v="0.38235269610869826" v_zul="2" ausnutzung="0.19117634805434913" rel_lk="6"{service}>{service_w}</gebrauch>
    <nachweis_se>
        <abschnitt1 summe_sigma="306.3964084943229" ausnutzung="{section1}" rel_lk="2"{section}/>
        <abschnitt2 ausnutzung="0.06672093850818359" rel_lk="2"/>
        <abschnitt3 ausnutzung="0.03194193933339849" rel_lk="2"/>
    </nachweis_se>
    <bemessung>
        <biegung nd="1620" md="645.8053933639603" as="{steel}" asgew="28.274333882308138" as_min="28.27433388230814"{bending}>{bending_w}</biegung>
        <schub ved="260.00000000029104" vrdct="514.361668840391" vrdmax="4926.873600000002" asw="0" rel_lk="4" ved_max="288.0000000015716" rel_lk_max="2"{shear}>{shear_w}</schub>
    </bemessung>
    <verlaeufe title="Verl\u00e4ufe"><lk1 title="LK 1"><w type="0" title="Verschiebung" unit="cm" dataLength="1" data="AAAAAA=="/></lk1></verlaeufe>"""
PELKQ_EXPORTS = """
<exports>
    <folder desc="Pfahl">
        <value desc="Kopfverschiebung" varName="w_k" val="0.38235269610869826" unit="cm"/>
        <value desc="Maximales Moment" varName="M_max" val="645.8053933639749" unit="kNm"/>
    </folder>
    <folder desc="Baugrund"><value desc="max H" varName="" val="200" unit="kN"/></folder>
</exports>"""
PELKQ_ROWS = [
    "Head displacement w_k:       0.38 cm (allowed 2.00 cm)",
    "Largest moment M_max:        645.81 kNm",
    "Earth support, utilisation:  0.29",
    "Soil section 1, utilisation: 0.94",
    "Soil section 2, utilisation: 0.07",
    "Soil section 3, utilisation: 0.03",
    "Bending: M_Ed 645.81 kNm, N_Ed 1620.00 kN, as required 0.00 cm², chosen 28.27 cm²",
    "Shear: V_Ed 260.00 kN, V_Rd,ct 514.36 kN, a_sw,erf 0.00 cm²/m",
    "Strut: V_Ed,max 288.00 kN, V_Rd,max 4926.87 kN",
]
# The axially loaded pile's sample as calculated.
PELK_PROOFS = """
    <druck din1054_lf="1" einwirkung="{action}" widerstand="2.4819218813579414" ausnutzung="0.8944922513428466" rel_lk="2" min_asl_druck="0"{compression}>{compression_w}</druck>
    <gebrauch einwirkung="1.6" s_vorh="0.9894551474612768" widerstand="1.8" s_zul="2" ausnutzung="0.6351948197624521"{service}>{service_w}</gebrauch>"""
PELK_ROWS = [
    "Compression: E_d 2.22 MN, R_d 2.48 MN, utilisation 0.89 (load combination 2)",
    "Serviceability: settlement 0.99 cm (allowed 2.00 cm), utilisation 0.64",
]
MET_MESSAGE = "Berechnung fehlerfrei beendet."
WARNED = "Berechnung mit Warnung beendet. "

# What a decoy holds: elements of the result's names outside it, with values and marks that
# would change every row and the verdict if they were read.
DECOYS = """
    <lastUeberlagerung>
        <results>
            <result art="GZT GEO BS-P" regel="1.35*(1)" abbruch="1" abgelehnt="1" message="falsch" nicht_erfuellt="Falsch" warnung="1"/>
        </results>
    </lastUeberlagerung>
    <druck einwirkung="9.99" nicht_erfuellt="1"/>
    <gebrauch v_zul="9" s_vorh="9" nicht_nachgewiesen="1"><warnung text="falsch"/></gebrauch>
    <nachweis_eb ausnutzung="9" nicht_erfuellt="1"/>
    <nachweis_se><abschnitt4 ausnutzung="9"/></nachweis_se>
    <abschnitt4 ausnutzung="9"/>
    <bemessung><biegung md="9" nicht_erfuellt="1"/><schub ved="9" nicht_erfuellt="1"/></bemessung>
    <ursache art="keine_kombination" lastfaelle="9"/>
    <exports><folder desc="Pfahl"><value varName="w_k" val="9" unit="cm"/></folder></exports>
    <vardef><entry varName="w_k" val="9" unit="cm" bExported="1"/><entry varName="M_max" val="9" unit="kNm"/></vardef>"""


def position(module="PELKQ", result=None, attributes=None, proofs=None, causes=(), warnings="", exports=None,
             decoys="", before_result="", encoding="UTF-8", text_encoding=None, **marks):
    """A position file's bytes: its root naming the module, an input, the result (None: none)."""
    if proofs is None:
        fields = {"eb": "", "service": "", "section1": "0.9417065729996299", "section": "", "steel": "0", "bending": "",
                  "shear": "", "action": "2.2200000000000002", "compression": ""}
        for key in ("eb", "service", "bending", "shear", "compression"):
            fields[key + "_w"] = ""
        for key, value in marks.items():
            # A proof's warnings ("shear_w": a sentence or a list of them) as its "warnung" children.
            if key.endswith("_w"):
                value = "".join(f'<warnung text="{text}"/>' for text in ([value] if isinstance(value, str) else value))
            fields[key] = value
        proofs = (PELKQ_PROOFS if module == "PELKQ" else PELK_PROOFS).format(**fields)
    if exports is None:
        exports = PELKQ_EXPORTS if module == "PELKQ" else ""
    if result is None:
        result_text = ""
    else:
        status = {"abbruch": "0", "message": MET_MESSAGE, "nNode": "61", "nElem": "60"}
        status.update(attributes or {})
        written = " ".join(f'{name}="{value}"' for name, value in status.items())
        cause_text = "".join(
            "<ursache " + " ".join(f'{n}="{v}"' for n, v in cause.items()) + "/>" for cause in causes)
        result_text = f'<result ergebnisform="2" {written}>{warnings}{proofs if result else ""}{cause_text}</result>'
    text = (f'<?xml version="1.0" encoding="{encoding}"?>\n'
            f'<root progname="{module}" modulename="G1" version="2.00">\n'
            f'<info comment="Beispiel"/>\n<input posDesc="Bohrpfahl P1">{decoys}</input>\n'
            f'{before_result}{result_text}{exports}\n</root>\n')
    return text.encode(text_encoding or encoding)


def warned(message, **attributes):
    """The status attributes of a complete result with a warning."""
    status = {"warnung": "1", "message": WARNED + message}
    status.update(attributes)
    return status


class Run:
    """verdict.py run once on a position file, with the host's output and exit code."""

    def __init__(self, folder, content, host_exit=0, host_log="", mode="headless", name="Pfahl.kvx", stamp=None,
                 files=None):
        self.position = os.path.join(folder, name)
        with open(self.position, "wb") as f:
            f.write(content)
        for file_name, data in (files or {}).items():
            with open(os.path.join(folder, file_name), "wb") as f:
                f.write(data)
        log = os.path.join(folder, "host.log")
        with open(log, "wb") as f:
            f.write(host_log.replace("{folder}", "Z:" + folder.replace("/", "\\")).encode("cp1252"))
        args = [sys.executable, VERDICT, mode, self.position, str(host_exit), log]
        if mode == "window":
            args.append(stamp if stamp is not None else "0.000000000 0")
        done = subprocess.run(args, capture_output=True, text=True, encoding="utf-8")
        self.status = done.returncode
        self.out = done.stdout
        self.err = done.stderr
        self.lines = done.stdout.splitlines()
        self.both = done.stdout + done.stderr

    def __str__(self):
        return f"exit {self.status}\n--- stdout\n{self.out}--- stderr\n{self.err}"


# (what, module, position arguments, host exit, status, the last line, lines the output holds)
CASES = [
    ("every proof met", "PELKQ", {"result": True}, 0, 0, "Every proof is met (exit status 0).", PELKQ_ROWS),
    ("every proof met", "PELK", {"result": True}, 0, 0, "Every proof is met (exit status 0).", PELK_ROWS),
    # The stored 2.295 is the double 2.29499999999999992894572642399, which rounds to 2.29, as
    # the window's "%.2lf" shows it.
    ("the action 2.295 in two decimals", "PELK", {"result": True, "action": "2.295"}, 0, 0,
     "Every proof is met (exit status 0).",
     ["Compression: E_d 2.29 MN, R_d 2.48 MN, utilisation 0.89 (load combination 2)"]),
    ("an exact half in two decimals", "PELK", {"result": True, "action": "0.125"}, 0, 0,
     "Every proof is met (exit status 0).",
     ["Compression: E_d 0.12 MN, R_d 2.48 MN, utilisation 0.89 (load combination 2)"]),
    ("a soil section not met", "PELKQ",
     {"result": True, "attributes": {"nicht_erfuellt": "Abschnitt 1"}, "section1": "1.2", "section": ' nicht_erfuellt="1"'},
     3, 3, "A proof is not met (exit status 3).",
     ["Soil section 1, utilisation: 1.20 (not met)", "Proofs not met:   Abschnitt 1"]),
    ("the compression not met", "PELK",
     {"result": True, "attributes": {"nicht_erfuellt": "Druck"}, "compression": ' nicht_erfuellt="1"'}, 3, 3,
     "A proof is not met (exit status 3).",
     ["Compression: E_d 2.22 MN, R_d 2.48 MN, utilisation 0.89 (load combination 2) (not met)", "Proofs not met:   Druck"]),
    ("a proof not met that the host's status does not say", "PELKQ",
     {"result": True, "section1": "1.2", "section": ' nicht_erfuellt="1"'}, 0, 3, "A proof is not met (exit status 3).",
     ["Soil section 1, utilisation: 1.20 (not met)",
      "The host ended with exit status 0, though its result marks a proof not met: run.sh ends with 3."]),
    ("a section that cannot be designed, its stirrups resting on it, the strut not met", "PELKQ",
     {"result": True, "attributes": {"nicht_erfuellt": "Biegebemessung, Druckstrebe"}, "steel": "452.3893421169302",
      "bending": ' nicht_erfuellt="1"',
      "shear": ' nicht_erfuellt="1"', "shear_w": "Die Bewehrung der Biegung fehlt."},
     3, 3, "A proof is not met (exit status 3).",
     ["Bending: M_Ed 645.81 kNm, N_Ed 1620.00 kN, as required > 452.39 cm², chosen none: the section cannot be designed (not met)",
      "Shear: V_Ed 260.00 kN, V_Rd,ct 514.36 kN, a_sw,erf 0.00 cm²/m (rests on a warning)",
      "Strut: V_Ed,max 288.00 kN, V_Rd,max 4926.87 kN (not met)"]),
    ("a strut resting on what the whole calculation warns of", "PELKQ",
     {"result": True, "attributes": warned("Lastfall 3 fehlt."), "warnings": '<warnung text="Lastfall 3 fehlt."/>',
      "shear_w": "Lastfall 3 fehlt.",
      "causes": [{"art": "keine_kombination", "lastfaelle": "3"}]},
     4, 4, "Load case 3 stands in no calculated combination (exit status 4).",
     ["Shear: V_Ed 260.00 kN, V_Rd,ct 514.36 kN, a_sw,erf 0.00 cm²/m (rests on a warning)",
      "Strut: V_Ed,max 288.00 kN, V_Rd,max 4926.87 kN (rests on a warning)",
      "Warning:          Lastfall 3 fehlt."]),
    ("proofs not shown", "PELKQ",
     {"result": True, "attributes": warned("Nicht nachgewiesen: Erdwiderlager."), "eb": ' nicht_nachgewiesen="1"',
      "causes": [{"art": "nicht_nachgewiesen"}]},
     4, 4, "Not every proof is shown (exit status 4).",
     ["Earth support, utilisation:  ≥ 0.29 (not shown, values are lower bounds)"]),
    ("an earlier result that records no cause of its warning", "PELKQ",
     {"result": True, "attributes": warned("Lastfall 3 ist in keiner berechneten Lastkombination angesetzt."),
      "service_w": "Lastfall 3 ist in keiner berechneten Lastkombination angesetzt."},
     4, 4, "A proof rests on a warning (exit status 4).",
     ["Head displacement w_k:       0.38 cm (allowed 2.00 cm) (rests on a warning)"]),
    ("an earlier result of the other module", "PELK",
     {"result": True, "attributes": warned("Die Einwirkung 3 hatte keine Einwirkung der vereinfachten Regeln.")},
     4, 4, "A proof rests on a warning (exit status 4).", []),
    ("a cause whose sentence is worded otherwise", "PELK",
     {"result": True, "attributes": warned("Irgendein neuer Wortlaut."), "causes": [{"art": "keine_kombination", "lastfaelle": "3"}]},
     4, 4, "Load case 3 stands in no calculated combination (exit status 4).", []),
    ("load cases in no ultimate combination", "PELKQ",
     {"result": True, "attributes": warned("..."), "causes": [{"art": "keine_kombination", "lastfaelle": "2 4", "grenzzustand": "GZT"}]},
     4, 4, "Load cases 2 and 4 stand in no calculated ultimate combination (exit status 4).", []),
    ("load cases in no serviceability combination", "PELK",
     {"result": True, "attributes": warned("..."),
      "causes": [{"art": "keine_kombination", "lastfaelle": "2 3 4", "grenzzustand": "GZG"}]},
     4, 4, "Load cases 2, 3 and 4 stand in no calculated serviceability combination (exit status 4).", []),
    ("a load case only in accidental combinations", "PELKQ",
     {"result": True, "attributes": warned("..."), "causes": [{"art": "nur_aussergewoehnlich", "lastfaelle": "2", "grenzzustand": "GZT"}]},
     4, 4, "Load case 2 stands only in accidental or seismic ultimate combinations (exit status 4).", []),
    ("a load case only in fire combinations", "PELK",
     {"result": True, "attributes": warned("..."), "causes": [{"art": "nur_brand", "lastfaelle": "2", "grenzzustand": "GZT"}]},
     4, 4, "Load case 2 stands only in ultimate combinations of fire (exit status 4).", []),
    ("a load case only in equilibrium combinations", "PELKQ",
     {"result": True, "attributes": warned("..."), "causes": [{"art": "nur_lagesicherheit", "lastfaelle": "2"}]},
     4, 4, "Load case 2 stands only in combinations of equilibrium or uplift, which are not calculated (exit status 4).", []),
    ("load cases only in equilibrium combinations of the ultimate ones", "PELK",
     {"result": True, "attributes": warned("..."), "causes": [{"art": "nur_lagesicherheit", "lastfaelle": "2 5", "grenzzustand": "GZT"}]},
     4, 4, "Load cases 2 and 5 stand only in combinations of equilibrium or uplift, which are not calculated (exit status 4).", []),
    ("a precondition of the proofs not met", "PELK",
     {"result": True, "attributes": warned("Der Pfahlfuß liegt unter der letzten Schicht."),
      "compression_w": "Der Pfahlfuß liegt unter der letzten Schicht.",
      "causes": [{"art": "voraussetzung"}]},
     4, 4, "A precondition of the proofs is not met, as the warning says (exit status 4).",
     ["Compression: E_d 2.22 MN, R_d 2.48 MN, utilisation 0.89 (load combination 2) (rests on a warning)"]),
    ("an action of the simplified rules given", "PELKQ",
     {"result": True, "attributes": warned("..."), "causes": [{"art": "einwirkung_vereinfacht"}]},
     4, 4, "The program gave a load case an action of the simplified rules, as the warning says (exit status 4).", []),
    ("the position's action given", "PELK",
     {"result": True, "attributes": warned("..."), "causes": [{"art": "einwirkung_position"}]},
     4, 4, "The program gave a load case the position's action of its number, as the warning says (exit status 4).", []),
    ("a load case without an action under own combinations", "PELKQ",
     {"result": True, "attributes": warned("..."), "causes": [{"art": "ohne_einwirkung"}]},
     4, 4, "A load case has no action and is taken only by the position's own combinations, as the warning says (exit status 4).", []),
    ("a row of the load-case table removed", "PELK",
     {"result": True, "attributes": warned("Die Zeile ... ist entfernt worden."), "causes": [{"art": "zeile_entfernt"}]},
     4, 4, "A row of the load-case table naming no load case was removed, as the warning says (exit status 4).",
     ["Warning:          Die Zeile ... ist entfernt worden."]),
    # A later run of the position, which no longer holds the row: the host answers with the
    # proofs, and so does the verdict, saying what the result said.
    ("a row removed, said by the run before", "PELKQ",
     {"result": True, "attributes": warned("Die Zeile ... ist entfernt worden."),
      "causes": [{"art": "zeile_entfernt"}, {"art": "zeile_entfernt"}]},
     0, 0, "Every proof is met (exit status 0).",
     ["Row removed:      Die Zeile ... ist entfernt worden. (said by the calculation that removed it; the position "
      "holds the row no more, and the result rests on no warning)"]),
    ("a row removed, said by the run before, a proof not met", "PELK",
     {"result": True, "attributes": warned("...", nicht_erfuellt="Druck"), "compression": ' nicht_erfuellt="1"',
      "causes": [{"art": "zeile_entfernt"}]},
     3, 3, "A proof is not met (exit status 3).", ["Proofs not met:   Druck", "Row removed:      ... (said by the "
                                                   "calculation that removed it; the position holds the row no more, "
                                                   "and the result rests on no warning)"]),
    ("a code replaced and a row removed, said by the run before", "PELK",
     {"result": True, "attributes": warned("Die Datei nennt ..."),
      "causes": [{"art": "lastkombinationsnorm"}, {"art": "bemessungsnorm"}, {"art": "zeile_entfernt"}]},
     0, 0, "Every proof is met (exit status 0).",
     ["Said before:      Die Datei nennt ... (said by the calculation that read the file so; the position holds "
      "what it names no more, and the result rests on no warning)"]),
    ("a code replaced, said by this run", "PELKQ",
     {"result": True, "attributes": warned("Die Datei nennt ..."), "causes": [{"art": "bemessungsnorm"}]},
     4, 4, "The file named a design code the control page does not offer, and the one the page shows was taken, "
           "as the warning says (exit status 4).",
     ["Warning:          Die Datei nennt ..."]),
    ("a row removed beside a value kept, on a later run", "PELKQ",
     {"result": True, "attributes": warned("..."), "causes": [{"art": "zeile_entfernt"}, {"art": "wert_behalten"}]},
     0, 4, "A row of the load-case table naming no load case was removed, as the warning says; an imported value was "
           "kept from a source that gave none, as the warning says (exit status 4).", []),
    ("a row removed, a proof resting on a warning of its own", "PELK",
     {"result": True, "attributes": warned("..."), "compression_w": "Der Pfahlfuß liegt unter der letzten Schicht.",
      "causes": [{"art": "zeile_entfernt"}]},
     0, 4, "A row of the load-case table naming no load case was removed, as the warning says (exit status 4).", []),
    ("load cases only in accidental combinations, the situations named", "PELKQ",
     {"result": True, "attributes": warned("..."),
      "causes": [{"art": "nur_aussergewoehnlich", "lastfaelle": "3", "grenzzustand": "GZT", "situationen": "aussergewoehnlich"}]},
     4, 4, "Load case 3 stands only in accidental ultimate combinations (exit status 4).", []),
    ("load cases only in accidental or fire combinations", "PELK",
     {"result": True, "attributes": warned("..."),
      "causes": [{"art": "nur_aussergewoehnlich", "lastfaelle": "3 4", "grenzzustand": "GZT",
                  "situationen": "aussergewoehnlich erdbeben brand"}]},
     4, 4, "Load cases 3 and 4 stand only in accidental, seismic or fire ultimate combinations (exit status 4).", []),
    ("an imported value kept", "PELKQ",
     {"result": True, "attributes": warned("Mit dem zuletzt übernommenen Wert gerechnet: ..."), "causes": [{"art": "wert_behalten"}]},
     4, 4, "An imported value was kept from a source that gave none, as the warning says (exit status 4).",
     ["Warning:          Mit dem zuletzt übernommenen Wert gerechnet: ..."]),
    ("transferred loads kept", "PELK",
     {"result": True, "attributes": warned("..."), "causes": [{"art": "lasten_behalten"}]},
     4, 4, "Transferred loads were kept from a source that gave none, as the warning says (exit status 4).", []),
    ("a text left out", "PELKQ",
     {"result": True, "attributes": warned("..."), "causes": [{"art": "text_ausgelassen"}]},
     4, 4, "The result document goes without the position's text, as the warning says (exit status 4).", []),
    ("a picture of the variable sheet left out", "PELK",
     {"result": True, "attributes": warned("..."), "causes": [{"art": "bild_ausgelassen"}]},
     4, 4, "The result document goes without a picture of the variable sheet, as the warning says (exit status 4).", []),
    ("an angle calculated in radians", "PELKQ",
     {"result": True, "attributes": warned("Winkel im Bogenmaß gerechnet: die Einstellung angleUnit „1x“ ist keine "
                                           "Winkeleinheit (0 Bogenmaß, 1 Grad, 2 Gon)"),
      "causes": [{"art": "winkel_bogenmass"}]},
     4, 4, "An angle was calculated in radians because the angle setting names no unit, as the warning says (exit status 4).",
     ["Warning:          Winkel im Bogenmaß gerechnet: die Einstellung angleUnit „1x“ ist keine Winkeleinheit "
      "(0 Bogenmaß, 1 Grad, 2 Gon)"]),
    ("several causes, one twice, in their order", "PELKQ",
     {"result": True, "attributes": warned("..."), "eb": ' nicht_nachgewiesen="1"',
      "causes": [{"art": "nicht_nachgewiesen"}, {"art": "keine_kombination", "lastfaelle": "3"}, {"art": "wert_behalten"},
                 {"art": "keine_kombination", "lastfaelle": "3"}]},
     4, 4, "Not every proof is shown; load case 3 stands in no calculated combination; an imported value was kept from "
           "a source that gave none, as the warning says (exit status 4).", []),
    ("a cause of a kind this version does not know", "PELK",
     {"result": True, "attributes": warned("..."), "causes": [{"art": "text_ausgelassen"}, {"art": "spaeter"},
                                                              {"art": "keine_kombination"}]},
     4, 4, "The result document goes without the position's text, as the warning says; a proof rests on a warning "
           "(exit status 4).", []),
    ("a cause whose load cases are damaged", "PELKQ",
     {"result": True, "attributes": warned("..."), "causes": [{"art": "keine_kombination", "lastfaelle": "3 x"},
                                                              {"art": "nur_brand", "lastfaelle": "0"},
                                                              {"art": "keine_kombination", "lastfaelle": "-2"},
                                                              {"art": "nur_aussergewoehnlich", "lastfaelle": "\uff13"},
                                                              {"art": "nur_brand", "lastfaelle": "2\u00a03"},
                                                              {"art": "keine_kombination", "lastfaelle": "2 301"},
                                                              {"art": "nur_brand", "lastfaelle": "9" * 10000}]},
     4, 4, "A proof rests on a warning (exit status 4).", []),
    ("a proof not met before a warning", "PELKQ",
     {"result": True, "attributes": warned("...", nicht_erfuellt="Abschnitt 1"), "section1": "1.2",
      "section": ' nicht_erfuellt="1"', "causes": [{"art": "wert_behalten"}]},
     3, 3, "A proof is not met (exit status 3).", ["Proofs not met:   Abschnitt 1"]),
    ("a broken-off result, though the host ended with 0", "PELKQ",
     {"result": False, "attributes": {"abbruch": "1", "message": "Lastkombination &quot;GZT&quot;: die Regel nennt Lastfall 99 &amp; 98."}},
     0, 1, "No result (exit status 1).", ['The calculation failed: Lastkombination "GZT": die Regel nennt Lastfall 99 & 98.']),
    ("a refused result, though the host ended with 0", "PELK",
     {"result": False, "attributes": {"abbruch": "1", "abgelehnt": "1", "message": "BOME Keine Schicht&#10;LAST Keine Last"}},
     0, 1, "No result (exit status 1).", ["The input check refused the input: BOME Keine Schicht", "LAST Keine Last"]),
    ("no result at all", "PELKQ", {"result": None}, 0, 1, "No result (exit status 1).",
     ["Not calculated: the position holds no result (entering the results tab calculates it)."]),
    ("a host that refused the position", "PELKQ", {"result": True}, 1, 1, "No result (exit status 1).", []),
    ("a host that crashed", "PELK", {"result": True}, 5, 1, "No result (exit status 1).",
     ["The host ended with exit code 5, none of its statuses: it broke off (a crash, say)."]),
]


class VerdictTest(unittest.TestCase):
    def setUp(self):
        self.folder_object = tempfile.TemporaryDirectory(prefix="verdict.")
        self.folder = self.folder_object.name

    def tearDown(self):
        self.folder_object.cleanup()

    def run_verdict(self, content, **kwargs):
        return Run(self.folder, content, **kwargs)

    def expect(self, run, status, last, lines=(), absent=()):
        self.assertEqual(status, run.status, str(run))
        self.assertEqual(last, run.lines[-1] if run.lines else "", str(run))
        for line in lines:
            self.assertIn(line, run.both.splitlines(), str(run))
        for text in absent:
            self.assertNotIn(text, run.both, str(run))

    def test_the_table_of_results(self):
        for what, module, arguments, host_exit, status, last, lines in CASES:
            with self.subTest(f"{module}: {what}"):
                run = self.run_verdict(position(module, **arguments), host_exit=host_exit)
                # Rows and verdict only of a result: nothing of one broken off, refused or none.
                absent = ["Calculation:", "Every proof"] if status == 1 else ["Traceback"]
                self.expect(run, status, last, lines, absent)
                if status == 1 and host_exit not in (0, 3, 4):
                    self.assertNotIn("Position saved", run.both)

    def test_the_samples_print_as_the_readme_shows(self):
        for module, rows in (("PELKQ", PELKQ_ROWS), ("PELK", PELK_ROWS)):
            with self.subTest(module):
                run = self.run_verdict(position(module, result=True), name="Beispiel.kvx")
                expected = [f"Position:         {self.folder}/Beispiel.kvx",
                            f"Result document:  {self.folder}/Beispiel.rtf",
                            "Calculation:      completed"] + rows + ["Every proof is met (exit status 0)."]
                self.assertEqual(expected, run.lines, str(run))
                self.assertEqual("", run.err)

    def test_elements_of_the_results_names_outside_it_are_not_read(self):
        # In the input, in a comment and before the result: rows, marks, causes and exports of
        # the result's names that would change every row and the verdict.
        comment = '<!-- <result abbruch="1" message="Kommentar"/> -->\n'
        for module, rows in (("PELKQ", PELKQ_ROWS), ("PELK", PELK_ROWS)):
            for result in (True, None):
                with self.subTest(f"{module}, {'a result' if result else 'no result'}"):
                    run = self.run_verdict(position(module, result=result, decoys=DECOYS, before_result=comment))
                    if result:
                        self.expect(run, 0, "Every proof is met (exit status 0).", rows, ["9.00", "falsch", "Falsch"])
                    else:
                        self.expect(run, 1, "No result (exit status 1).",
                                    ["Not calculated: the position holds no result (entering the results tab calculates it)."],
                                    ["Kommentar", "falsch"])
        # A variable of the sheet named as an export of the calculation, which exported none.
        run = self.run_verdict(position("PELKQ", result=True, decoys=DECOYS, exports=""))
        self.expect(run, 0, "Every proof is met (exit status 0).",
                    ["Head displacement w_k:       not exported (not proven) (allowed 2.00 cm)",
                     "Largest moment M_max:        not exported (not proven)"])

    def test_the_code_page_is_the_declarations(self):
        message = "Die Lastfälle 2 und 3 gehen in keinen Nachweis ein (Lastfall „3“)."
        for encoding, text_encoding in (("windows-1252", None), ("ISO-8859-1", None), ("UTF-8", None),
                                        ("UTF-16", "utf-16")):
            with self.subTest(encoding):
                if encoding == "ISO-8859-1":
                    shown = message.replace("„", "").replace("“", "")
                else:
                    shown = message
                run = self.run_verdict(position("PELKQ", result=True, encoding=encoding, text_encoding=text_encoding,
                                                attributes=warned(shown),
                                                causes=[{"art": "keine_kombination", "lastfaelle": "2 3"}]))
                self.expect(run, 4, "Load cases 2 and 3 stand in no calculated combination (exit status 4).",
                            [f"Warning:          {shown}"])

    def test_the_encodings_the_host_reads_are_read(self):
        # As the host's reader takes them: the byte order mark of UTF-16 before whatever the
        # declaration names, "utf8" and US-ASCII as UTF-8, a byte order mark of UTF-8 before a
        # declaration of Windows-1252, ISO-8859-1 as Windows-1252, whose five unused bytes are the
        # characters of their numbers.
        message = "Die Lastfälle 2 und 3 gehen in keinen Nachweis ein (Lastfall „3“)."

        def warned_position(encoding, text_encoding, shown=message):
            return position("PELKQ", result=True, encoding=encoding, text_encoding=text_encoding,
                            attributes=warned(shown), causes=[{"art": "keine_kombination", "lastfaelle": "2 3"}])
        cases = [
            ("UTF-16 with a mark, the declaration naming UTF-8", b"\xff\xfe" + warned_position("UTF-8", "utf-16-le"),
             message),
            ("UTF-16 with a mark, the declaration naming none the host reads",
             b"\xfe\xff" + warned_position("x-foo", "utf-16-be"), message),
            ("utf8", warned_position("utf8", "utf-8"), message),
            ("US-ASCII holding UTF-8", warned_position("US-ASCII", "utf-8"), message),
            ("a byte order mark of UTF-8 before Windows-1252", b"\xef\xbb\xbf" + warned_position("Windows-1252", "cp1252"),
             message),
            ("ISO-8859-1 as Windows-1252", warned_position("iso-8859-1", "cp1252"), message),
            ("a byte unused in Windows-1252", warned_position("cp1252", "latin-1", "Lastfall \x813\x9d."),
             "Lastfall \x813\x9d."),
        ]
        for what, content, shown in cases:
            with self.subTest(what):
                run = self.run_verdict(content)
                self.expect(run, 4, "Load cases 2 and 3 stand in no calculated combination (exit status 4).",
                            [f"Warning:          {shown}"])

    def test_the_result_document_is_the_file_wine_writes(self):
        # Wine finds a name regardless of case: the document of "Pfahl.kvx" is "pfahl.RTF" where
        # that file is beside it and "Pfahl.rtf" is not, the first of several in the folder's
        # order; the one of the name as written where it is there.
        own = "Gespeichert mit dem Ergebnis der gespeicherten Eingabe.\r\n"
        document = "Ergebnisdokument dieses Ergebnisses: {folder}\\Pfahl.rtf\r\n"
        writes = '"Ergebnisdokument erzeugen" on the results tab, or the preview\'s "Vorschau Ausgabe", writes'
        for beside in (["pfahl.RTF"], ["PFAHL.rtf", "pfahl.rtf"], ["pfahl.rtf", "Pfahl.rtf"]):
            with self.subTest(beside):
                for name in os.listdir(self.folder):
                    os.remove(os.path.join(self.folder, name))
                for name in beside:
                    with open(os.path.join(self.folder, name), "wb") as f:
                        f.write(b"{\\rtf1 alt}")
                found = "Pfahl.rtf" if "Pfahl.rtf" in beside else next(
                    name for name in os.listdir(self.folder) if name.lower() == "pfahl.rtf")
                found = os.path.join(self.folder, found)
                for mode, log, said in (("headless", "", f"Result document:  {found}"),
                                        ("window", own + document, f"Result document:  {found}"),
                                        ("window", own,
                                         f"Result document:  none of this result: {found} beside the position belongs"
                                         f" to an earlier result or was changed after it was written ({writes} one of"
                                         f" this result)")):
                    run = self.run_verdict(position("PELKQ", result=True), mode=mode, host_log=log)
                    self.expect(run, 0, "Every proof is met (exit status 0).", [said])
        # A position saved under another name, typed in another case than the file's.
        elsewhere = os.path.join(self.folder, "Gerettet.kvx")
        with open(elsewhere, "wb") as f:
            f.write(position("PELK", result=True, compression=' nicht_erfuellt="1"', attributes={"nicht_erfuellt": "Druck"}))
        run = self.run_verdict(position("PELK", result=True), mode="window",
                               host_log="Gespeichert unter: {folder}\\GERETTET.KVX\r\n" + own)
        self.expect(run, 3, "A proof is not met (exit status 3).",
                    [f"Position saved under another name: {elsewhere} (its own file {run.position} could not be written)",
                     f"Position:         {elsewhere}"])

    def test_a_number_the_program_does_not_read_is_none(self):
        # What the position's reader takes as a number and the window shows, and what it does
        # not: no value, as the window shows none, never a value Python's float() makes of it.
        for text, shown in (("2.2", "2.20"), (" +2.2\t", "2.20"), ("2.2e0", "2.20"), (".5", "0.50"), ("+.5", "0.50"),
                            ("2.", "2.00"), ("&#9;2.2&#10;", "2.20"), ("0" * 10000 + "2.2", "2.20"),
                            ("1_000", "(none)"), ("\uff11\uff15", "(none)"), ("nan", "(none)"), ("inf", "(none)"),
                            ("-Infinity", "(none)"), ("1e400", "(none)"), ("1e-400", "(none)"), ("0x10", "(none)"),
                            ("1,5", "(none)"), ("+-1", "(none)"), ("", "(none)"), ("\u0662.2", "(none)"),
                            ("2\u066b2", "(none)"), ("&#160;2.2", "(none)"), ("- 2.2", "(none)"), ("2.2e", "(none)"),
                            (".", "(none)"), ("9" * 10000, "(none)"), ("9" * 10000 + "x", "(none)")):
            with self.subTest(text[:20]):
                run = self.run_verdict(position("PELK", result=True, action=text))
                self.expect(run, 0, "Every proof is met (exit status 0).",
                            [f"Compression: E_d {shown} MN, R_d 2.48 MN, utilisation 0.89 (load combination 2)"],
                            ["Traceback"])

    def test_a_position_that_cannot_be_read_has_no_result(self):
        # Not well-formed, or in an encoding the host does not read (its reader takes UTF-8,
        # US-ASCII, Windows-1252, ISO-8859-1, and UTF-16 only after its byte order mark), also
        # where Python reads it: said in a sentence, never a traceback, never a result the host
        # would not read.
        reads = "which the program does not read (it reads UTF-8, US-ASCII, Windows-1252, ISO-8859-1, and UTF-16 with" \
                " a byte order mark)"
        cases = [("no XML", b"<?xml version=\"1.0\"?>\n<root progname=\"PELKQ\"><result abbruch=\"0\">", "no element found")]
        # (what, the encoding declared, the one the file is written in, bytes before it)
        for what, declared, written, mark in (
                ("an unknown encoding", "x-foo", "utf-8", b""),
                ("a codec of bytes", "hex", "utf-8", b""),
                ("a codec of text to text", "rot13", "utf-8", b""),
                ("an encoding of several bytes a character", "UTF-7", "utf-7", b""),
                ("an encoding Python reads and the host does not", "koi8-r", "utf-8", b""),
                ("another Latin code page", "ISO-8859-15", "latin-1", b""),
                ("UTF-16 without a byte order mark", "UTF-16", "utf-16-le", b""),
                ("a byte order mark of UTF-8 before another encoding", "koi8-r", "utf-8", b"\xef\xbb\xbf")):
            cases.append((what, mark + position("PELKQ", result=True, encoding=declared, text_encoding=written),
                          f'its declaration names the encoding "{declared}", {reads}'))
        cases += [
            ("bytes that are no UTF-8", position("PELKQ", result=True, encoding="US-ASCII", text_encoding="cp1252",
                                                 attributes={"message": "Ger\u00e4t"}),
             "not well-formed (invalid token): line 5, column "),
            ("a byte order mark of UTF-16 before bytes that are none", b"\xff\xfe" + position(
                "PELKQ", result=True, text_encoding="utf-16-le")[:-1],
             "its bytes after the byte order mark of UTF-16 are no UTF-16 text (truncated data at byte "),
        ]
        for what, content, reason in cases:
            with self.subTest(what):
                run = self.run_verdict(content)
                self.expect(run, 1, "No result (exit status 1).", [], ["Traceback", "Calculation:"])
                self.assertTrue(run.err.startswith(f"The position cannot be read: {reason}"), str(run))

    def test_marks_are_whole_numbers_as_the_host_reads_them(self):
        # A result is complete only where its "abbruch" reads as 0, and a mark ("warnung",
        # "nicht_nachgewiesen") that is no whole number counts as set, as the host's reader takes
        # them: blanks (space, tab, CR, LF) and a sign around ASCII digits, within an int; not
        # another script's digits, "_" between them, a no-break space or a decimal number, which
        # Python's int() takes.
        met = "Every proof is met (exit status 0)."
        whole = [" 0 ", "+0", "-0", "00", "&#9;0&#13;&#10;"]
        none = ["\u0660", "0_0", "\uff10", "&#160;0", "0.0", "1e0", "0x0", "", " ", "- 0", "99999999999"]
        shown = "Earth support, utilisation:  0.29"
        not_shown = "Earth support, utilisation:  ≥ 0.29 (not shown, values are lower bounds)"
        # (mark, its text, host exit, status, last line, lines the output holds)
        cases = []
        for text in whole:
            cases += [("abbruch", text, 0, 0, met, ["Calculation:      completed"]),
                      ("warnung", text, 0, 0, met, [shown]),
                      ("nicht_nachgewiesen", text, 0, 0, met, [shown])]
        for text in none:
            # The host ends with 1 here; one that ends with 0 for it (an earlier version) does not
            # make it a result.
            cases += [("abbruch", text, 0, 1, "No result (exit status 1).",
                       ["The calculation failed: " + MET_MESSAGE]),
                      ("warnung", text, 4, 4, "A proof rests on a warning (exit status 4).",
                       ["Warning:          " + MET_MESSAGE]),
                      ("nicht_nachgewiesen", text, 0, 4, "Not every proof is shown (exit status 4).",
                       [not_shown, "The host ended with exit status 0, though its result marks a proof not shown or"
                                   " resting on a warning: run.sh ends with 4."])]
        for name, text, host_exit, status, last, lines in cases:
            with self.subTest(f'{name}="{text}"'):
                if name == "nicht_nachgewiesen":
                    arguments = {"result": True, "eb": f' nicht_nachgewiesen="{text}"'}
                else:
                    arguments = {"result": True, "attributes": {name: text}}
                run = self.run_verdict(position("PELKQ", **arguments), host_exit=host_exit)
                self.expect(run, status, last, lines, ["Traceback"])

    def test_the_host_output_after_calc_is_shown_as_it_is(self):
        log = "Position {folder}\\Pfahl.kvx: nicht erfüllt: Abschnitt 1\r\nwine: eine Notiz\r\n"
        run = self.run_verdict(position("PELKQ", result=True), host_log=log)
        self.assertEqual(f"Position Z:{self.folder.replace('/', chr(92))}\\Pfahl.kvx: nicht erfüllt: Abschnitt 1",
                         run.lines[0])
        self.assertEqual("wine: eine Notiz", run.lines[1])

    def test_a_window_session_is_said_in_the_runs_words_with_linux_names(self):
        own = "Gespeichert mit dem Ergebnis der gespeicherten Eingabe.\r\n"
        document = "Ergebnisdokument dieses Ergebnisses: {folder}\\Pfahl.rtf\r\n"
        notes = "wine: Read access denied for device L\"\\\\??\\\\Z:\\\\\"\r\nKalvon 2005: Eine Meldung.\r\n"
        rtf = {"Pfahl.rtf": b"{\\rtf1 alt}"}
        writes = '"Ergebnisdokument erzeugen" on the results tab, or the preview\'s "Vorschau Ausgabe", writes'
        cases = [
            ("the result and its document", own + document, rtf,
             f"Result document:  {self.folder}/Pfahl.rtf"),
            ("the result, the document beside it an earlier one's", own, rtf,
             f"Result document:  none of this result: {self.folder}/Pfahl.rtf beside the position belongs to an earlier"
             f" result or was changed after it was written ({writes} one of this result)"),
            ("the result, no document", own, {}, f"Result document:  none of this result ({writes} it)"),
        ]
        for what, log, files, said in cases:
            with self.subTest(what):
                for name in ("Pfahl.rtf",):
                    path = os.path.join(self.folder, name)
                    if os.path.exists(path):
                        os.remove(path)
                run = self.run_verdict(position("PELKQ", result=True), mode="window", host_log=notes + log, files=files)
                self.expect(run, 0, "Every proof is met (exit status 0).",
                            ["Kalvon 2005: Eine Meldung.", f"Position saved: {self.folder}/Pfahl.kvx", said] + PELKQ_ROWS,
                            ["Gespeichert", "Ergebnisdokument dieses", "Z:\\", "wine: "])

    def test_a_window_session_ends_as_a_run_without_one_does(self):
        own = "Gespeichert mit dem Ergebnis der gespeicherten Eingabe.\r\n"
        for what, module, arguments, host_exit, status, last, lines in CASES:
            if host_exit not in (0, 3, 4) or status == 1:
                continue
            with self.subTest(f"{module}: {what}"):
                content = position(module, **arguments)
                # A warning of nothing but what the reading changed (rows removed, a code
                # replaced) is the status of the run that read the file so (the host's 4); the
                # window's saved result answers with its proofs, as a later run without one does.
                causes = arguments.get("causes", [])
                reading = ("zeile_entfernt", "lastkombinationsnorm", "bemessungsnorm")
                if host_exit == 4 and causes and all(cause["art"] in reading for cause in causes):
                    host_exit = status = 0
                    last = "Every proof is met (exit status 0)."
                headless = self.run_verdict(content, host_exit=host_exit)
                window = self.run_verdict(content, mode="window", host_log=own)
                result_lines = [line for line in headless.lines if not line.startswith(("Result document:", "The host"))]
                self.assertEqual(result_lines, [line for line in window.lines if not line.startswith(
                    ("Result document:", "Position saved:"))], str(window))
                self.assertEqual(status if "The host ended" not in headless.out else host_exit,
                                 window.status if "The host ended" not in headless.out else host_exit)

    def test_a_window_session_that_saved_nothing_of_this_input_has_no_result(self):
        own = "Gespeichert mit dem Ergebnis der gespeicherten Eingabe.\r\n"
        refused = {"abbruch": "1", "abgelehnt": "1", "message": "BOME Keine Schicht"}
        cases = [
            ("a result of input changed since", "", {"result": True}, 0, None,
             "Not calculated: the result the position holds is not that of its input as saved (calculated, broken off or"
             " refused before the input was changed, or by another version); entering the results tab calculates it."),
            ("a refusal of input changed since", "", {"result": False, "attributes": refused}, 0, None,
             "Not calculated: the result the position holds is not that of its input as saved"),
            ("no result", "", {"result": None}, 0, None,
             "Not calculated: the position holds no result (entering the results tab calculates it)."),
            ("a refusal of the input saved", own, {"result": False, "attributes": refused}, 0, None,
             "The input check refused the input: BOME Keine Schicht"),
            ("a position the host did not write", own, {"result": True}, 0, "same",
             "Position not saved (the host did not write it): {position}"),
            ("a host that crashed", own, {"result": True}, 5, None,
             "Position not saved (the host ended with exit code 5): {position}"),
        ]
        for what, log, arguments, host_exit, stamp, said in cases:
            with self.subTest(what):
                path = os.path.join(self.folder, "Pfahl.kvx")
                if stamp == "same":
                    # The position as it was before the session: the host did not write it.
                    with open(path, "wb") as f:
                        f.write(position("PELKQ", **arguments))
                    st = os.stat(path)
                    stamp = f"{st.st_mtime_ns // 10**9}.{st.st_mtime_ns % 10**9:09d} {st.st_size}"
                    os.utime(path, ns=(st.st_atime_ns, st.st_mtime_ns))
                    done = subprocess.run([sys.executable, VERDICT, "window", path, str(host_exit),
                                           os.path.join(self.folder, "none.log"), stamp],
                                          capture_output=True, text=True, encoding="utf-8")
                    self.assertEqual(1, done.returncode, done.stdout + done.stderr)
                    self.assertIn(said.format(position=path), done.stderr.splitlines())
                    self.assertEqual("No result (exit status 1).", done.stdout.splitlines()[-1])
                    continue
                run = self.run_verdict(position("PELKQ", **arguments), mode="window", host_log=log, host_exit=host_exit)
                self.expect(run, 1, "No result (exit status 1).", [], ["Calculation:", "Every proof"])
                self.assertTrue(any(line.startswith(said.format(position=run.position)) for line in run.both.splitlines()),
                                str(run))

    def test_a_window_session_saved_under_another_name_reports_that_file(self):
        elsewhere = os.path.join(self.folder, "Gerettet.kvx")
        with open(elsewhere, "wb") as f:
            f.write(position("PELK", result=True, compression=' nicht_erfuellt="1"',
                             attributes={"nicht_erfuellt": "Druck"}))
        log = ("Gespeichert unter: {folder}\\Gerettet.kvx\r\n"
               "Gespeichert mit dem Ergebnis der gespeicherten Eingabe.\r\n"
               "Kalvon 2005: Das Ergebnisdokument {folder}\\Pfahl.rtf konnte nicht zurückgelegt werden."
               " Das vorige liegt unter {folder}\\Pfahl.alt-1.rtf.\r\n")
        run = self.run_verdict(position("PELK", result=True), mode="window", host_log=log)
        self.expect(run, 3, "A proof is not met (exit status 3).",
                    [f"Position saved under another name: {elsewhere} (its own file {run.position} could not be written)",
                     f"Position:         {elsewhere}",
                     f"Old content kept: {self.folder}/Pfahl.alt-1.rtf",
                     f"Result document:  none of this result ({chr(34)}Ergebnisdokument erzeugen{chr(34)} on the results"
                     f" tab, or the preview's {chr(34)}Vorschau Ausgabe{chr(34)}, writes it)"],
                    ["Gespeichert unter"])


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        VERDICT = sys.argv.pop(1)
    unittest.main(verbosity=2)

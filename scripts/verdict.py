#!/usr/bin/env python3
"""The main job's verdict: what a position's result says, and the run's exit status.

scripts/run.sh runs the host on a position and then this program once. It reads the host's
output and the position the host saved, with an XML parser: the result is the element "result"
(or "results") of the root, each proof the element at its path below it, the calculation's
values those of its export folder "Pfahl". It prints where the result document lies, a row per
proof with what the result marks of it, the proofs not met, the warning, and a last line that
says what the exit status says: 0 every proof met, 1 no result, 3 a proof not met, 4 a proof not
shown or resting on a warning, never better than the rows printed. What a warning rests on is
read from the causes the result records ("ursache", by their kind "art"), not from its German
sentences; a result that records none (an earlier version's) rests on "a warning". A warning of
nothing but rows removed from the load-case table is the run's that removed them: the host's
status says it (4 on that run, the proofs' on a later one).

Usage:
  verdict.py headless POSITION HOST_EXIT HOST_LOG
      after "kalvon2005.exe /calc POSITION": the host's output is shown as it is.
  verdict.py window POSITION HOST_EXIT HOST_LOG STAMP_BEFORE
      after a window session on POSITION; STAMP_BEFORE is the position's "mtime size" before
      it (stat -c '%.9Y %s'), to tell whether the host wrote it.
"""

import codecs
import math
import os
import re
import string
import subprocess
import sys
import traceback
import xml.etree.ElementTree as ET
from xml.parsers import expat

# The host's lines that say what a window session saved (host/kalvon2005): said here in the
# run's own words.
SAVED_ELSEWHERE = "Gespeichert unter: "
SAVED_OWN_RESULT = "Gespeichert mit dem Ergebnis der gespeicherten Eingabe."
SAVED_OWN_DOCUMENT = "Ergebnisdokument dieses Ergebnisses: "
# The host's messages that name the copy holding a file's old content.
KEPT_COPY = (re.compile(r".*Das vorige liegt unter (.*)\.$"),
             re.compile(r".*ihr bisheriger Inhalt liegt in (.*)\.$"))
# The calculation's opening of a message that ends with a warning.
DONE_WITH_WARNING = "Berechnung mit Warnung beendet. "
WRITES_DOCUMENT = ('"Ergebnisdokument erzeugen" on the results tab, or the preview\'s '
                   '"Vorschau Ausgabe", writes')

# Marks of a row: every mark of its element (OWN); not its "not met", which is another row's
# (MET: the shear's stirrups); or, of its warnings, only those of the whole calculation
# (WARNED: the strut, which rests on nothing its proof alone warns of).
OWN, MET, WARNED = "own", "met", "warned"

# The rows of each module's proofs: the element below the result (an "{n}" in it counts 1, 2, ...
# while there is one), the label, the values, the marks, and where the element is missing what
# the row says then (None: no row). A value "{name}" is the element's attribute as a number of
# two decimals, "{>name}" the same after "≥ " where the proof is not shown (a least value),
# "{=name}" the attribute as written, "{@name unit}" the value the calculation exported of that
# name with its unit. A template for a proof not met stands after a "|".
ROWS = {
    "PELK": [
        ("druck", "Compression: ",
         "E_d {einwirkung} MN, R_d {widerstand} MN, utilisation {ausnutzung} (load combination {=rel_lk})",
         OWN, None),
        ("zug", "Tension: ",
         "E_d {einwirkung} MN, R_d {widerstand} MN, utilisation {ausnutzung} (load combination {=rel_lk})",
         OWN, None),
        ("gebrauch", "Serviceability: ",
         "settlement {s_vorh} cm (allowed {s_zul} cm), utilisation {ausnutzung}", OWN, None),
    ],
    "PELKQ": [
        ("gebrauch", "Head displacement w_k:       ", "{@w_k cm} (allowed {v_zul} cm)", OWN, "{@w_k cm}"),
        ("", "Largest moment M_max:        ", "{@M_max kNm}", None, None),
        ("nachweis_eb", "Earth support, utilisation:  ", "{>ausnutzung}", OWN, None),
        ("nachweis_se/abschnitt{n}", "Soil section {n}, utilisation: ", "{>ausnutzung}", OWN, None),
        ("bemessung/biegung", "Bending: ",
         "M_Ed {>md} kNm, N_Ed {nd} kN, as required {>as} cm², chosen {asgew} cm²"
         "|M_Ed {>md} kNm, N_Ed {nd} kN, as required > {as} cm², chosen none: the section cannot be designed",
         OWN, None),
        ("bemessung/schub", "Shear: ", "V_Ed {>ved} kN, V_Rd,ct {vrdct} kN, a_sw,erf {>asw} cm²/m", MET, None),
        ("bemessung/schub", "Strut: ", "V_Ed,max {>ved_max} kN, V_Rd,max {vrdmax} kN", WARNED, None),
    ],
}

# What each kind of cause the result records says (WarningCauses in common/values).
CAUSES = {
    "nicht_nachgewiesen": "not every proof is shown",
    "voraussetzung": "a precondition of the proofs is not met, as the warning says",
    "einwirkung_vereinfacht": "the program gave a load case an action of the simplified rules, as the warning says",
    "einwirkung_position": "the program gave a load case the position's action of its number, as the warning says",
    "ohne_einwirkung": "a load case has no action and is taken only by the position's own combinations, as the warning says",
    "zeile_entfernt": "a row of the load-case table naming no load case was removed, as the warning says",
    "lastkombinationsnorm": "the file named other load combinations than its design code forms, and the design code's were taken, as the warning says",
    "bemessungsnorm": "the file named a design code the control page does not offer, and the one the page shows was taken, as the warning says",
    "wert_behalten": "an imported value was kept from a source that gave none, as the warning says",
    "lasten_behalten": "transferred loads were kept from a source that gave none, as the warning says",
    "text_ausgelassen": "the result document goes without the position's text, as the warning says",
    "bild_ausgelassen": "the result document goes without a picture of the variable sheet, as the warning says",
    "winkel_bogenmass": "an angle was calculated in radians because the angle setting names no unit, as the warning says",
}
# The kinds about load cases: what the load cases do, for one and for several.
CASE_CAUSES = {
    "keine_kombination": ("stands in no calculated {state}combination", "stand in no calculated {state}combination"),
    "nur_aussergewoehnlich": ("stands only in accidental or seismic ultimate combinations",
                              "stand only in accidental or seismic ultimate combinations"),
    "nur_brand": ("stands only in ultimate combinations of fire", "stand only in ultimate combinations of fire"),
    "nur_lagesicherheit": ("stands only in combinations of equilibrium or uplift, which are not calculated",
                           "stand only in combinations of equilibrium or uplift, which are not calculated"),
}
LIMIT_STATES = {"": "", "GZT": "ultimate ", "GZG": "serviceability "}
# The exceptional situations a cause of load cases held only by them names ("situationen").
SITUATIONS = {"aussergewoehnlich": "accidental", "erdbeben": "seismic", "brand": "fire"}
FALLBACK = "a proof rests on a warning"


class End(Exception):
    """The run ends with the status."""

    def __init__(self, status):
        super().__init__(status)
        self.status = status


def say(line=""):
    print(line, flush=True)


def say_error(line):
    print(line, file=sys.stderr, flush=True)


def no_result(position=None):
    if position:
        say(f"Position:         {position}")
    say("No result (exit status 1).")
    raise End(1)


def host_lines(log):
    """The host's output, one line each: its texts are in its code page, Windows-1252."""
    try:
        with open(log, "rb") as f:
            text = f.read().decode("cp1252", errors="replace")
    except OSError:
        return []
    lines = [line.rstrip("\r") for line in text.split("\n")]
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def upper_case(name):
    """The name in capitals, a character at a time, as Windows compares names ("ß" stays)."""
    return "".join(c.upper() if len(c.upper()) == 1 else c for c in name)


def found_file(path):
    """The Linux file that Wine opens or writes for this name. Windows finds names regardless of
    case: a part that names nothing as written is the first entry of its folder, in the folder's
    order, that differs from it only in case ("p.rtf" for "P.rtf"); the name as written where
    there is none."""
    found = "/"
    parts = [part for part in path.split("/") if part]
    for i, part in enumerate(parts):
        name = os.path.join(found, part)
        if not os.path.lexists(name):
            try:
                entries = os.listdir(found)
            except OSError:
                entries = []
            wanted = upper_case(part)
            entry = next((entry for entry in entries if upper_case(entry) == wanted), None)
            if entry is None:
                return os.path.join(name, *parts[i + 1:])
            name = os.path.join(found, entry)
        found = name
    return found


def linux_path(name):
    """The Linux name of the file a Windows name names: drive Z: is the root; another asks
    winepath."""
    if re.match(r"[Zz]:\\", name):
        return found_file(name[2:].replace("\\", "/"))
    try:
        unix = subprocess.run(["winepath", "-u", name], capture_output=True, text=True,
                              stdin=subprocess.DEVNULL, timeout=60).stdout.strip()
    except (OSError, subprocess.SubprocessError):
        unix = ""
    return unix if unix.startswith("/") and "\n" not in unix else ""


def last_host_line(lines, start):
    """The rest of the host's last line that starts so, as a Linux name; empty for none."""
    found = [line[len(start):] for line in lines if line.startswith(start)]
    return linux_path(found[-1]) if found and found[-1] else ""


def name_kept_copies(lines):
    """A file the run could not leave whole (the result document before, put back in vain, or a
    file torn by a failed write) keeps its old content in a copy the host named: named too."""
    for line in lines:
        for pattern in KEPT_COPY:
            match = pattern.match(line)
            if match:
                say(f"Old content kept: {linux_path(match.group(1)) or match.group(1)}")


def file_stamp(path):
    """Modification time and size, as stat -c '%.9Y %s' writes them."""
    try:
        st = os.stat(path)
    except OSError:
        return "none"
    return f"{st.st_mtime_ns // 10**9}.{st.st_mtime_ns % 10**9:09d} {st.st_size}"


def output_document(position):
    """The result document beside the position: a final ".kvx" (any case) replaced by ".rtf",
    the file Wine finds for that name."""
    folder, name = os.path.split(position)
    if len(name) > 4 and name[-4:].lower() == ".kvx":
        name = name[:-4]
    return found_file(os.path.join(folder, name + ".rtf"))


# The encodings the host's reader (platform/norvik) reads a position in, by the name its XML
# declaration gives (in any case; UTF-8 where it gives none): US-ASCII as UTF-8, ISO-8859-1 as
# Windows-1252. A byte order mark of UTF-16 goes before the name; one of UTF-8 is passed over.
HOST_ENCODINGS = {"utf-8": "utf-8", "utf8": "utf-8", "us-ascii": "utf-8", "windows-1252": "cp1252",
                  "cp1252": "cp1252", "iso-8859-1": "cp1252", "latin1": "cp1252", "iso_8859-1": "cp1252"}
ASCII_LOWER = str.maketrans(string.ascii_uppercase, string.ascii_lowercase)
# The five bytes Windows-1252 leaves unused are the characters of their numbers, as Windows reads
# them.
codecs.register_error("unused-1252", lambda e: (e.object[e.start:e.end].decode("latin-1"), e.end))


class Declared(Exception):
    """The parser has come past the XML declaration."""


def declared_encoding(data):
    """The encoding the XML declaration names, as the parser reads it; None for none. The
    parser stops at the declaration, or at the root where there is none."""
    # The declaration is ASCII in every encoding the host reads.
    parser = expat.ParserCreate("iso-8859-1")
    names = []

    def declaration(version, encoding, standalone):
        names.append(encoding)
        raise Declared

    def element(name, attributes):
        raise Declared

    parser.XmlDeclHandler = declaration
    parser.StartElementHandler = element
    try:
        parser.Parse(data, True)
    except (Declared, expat.ExpatError):
        pass
    return names[0] if names else None


def host_reading(data):
    """What the parser is handed to read the position as the host reads it, and the encoding it
    reads it in (None for a text); ValueError with the reason where the host reads none."""
    if data[:2] in (b"\xff\xfe", b"\xfe\xff"):
        encoding = "utf-16-le" if data[:1] == b"\xff" else "utf-16-be"
        try:
            return data[2:].decode(encoding), None
        except UnicodeDecodeError as e:
            raise ValueError(f"its bytes after the byte order mark of UTF-16 are no UTF-16 text ({e.reason} at byte"
                             f" {e.start + 2})") from None
    start = 3 if data[:3] == b"\xef\xbb\xbf" else 0
    name = declared_encoding(data[start:])
    encoding = HOST_ENCODINGS.get((name or "utf-8").translate(ASCII_LOWER))
    if encoding is None:
        raise ValueError(f'its declaration names the encoding "{name}", which the program does not read (it reads'
                         f' UTF-8, US-ASCII, Windows-1252, ISO-8859-1, and UTF-16 with a byte order mark)')
    if encoding == "utf-8":
        # The parser reads UTF-8 itself, whatever the declaration names, as strictly, and passes
        # over its byte order mark.
        return data, "utf-8"
    return data[start:].decode(encoding, errors="unused-1252"), None


def read_position(path):
    """The position's root element. Its text is read in the encodings the host reads, and one
    the host does not read is none here either (an encoding Python knows besides, "koi8-r", or
    none of text, "hex"). The parser is handed the whole text in one call: given it in pieces, it
    scans a token that is not yet complete (a sheet's picture, base64 in one attribute of up to
    86 MB) from its start again with every piece, in time that grows with the square of its
    length. One that cannot be read has no result."""
    try:
        with open(path, "rb") as f:
            content, encoding = host_reading(f.read())
        parser = ET.XMLParser(encoding=encoding)
        parser.feed(content)
        del content
        return parser.close()
    except (ET.ParseError, OSError, ValueError) as e:
        reason = str(e)
    except (MemoryError, OverflowError):
        reason = f"it is too large to be read at once ({os.path.getsize(path)} bytes)"
    say_error(f"The position cannot be read: {reason}")
    no_result(path)


def result_of(root):
    found = root.find("result")
    return found if found is not None else root.find("results")


# The numbers of a position as the program's reader takes them (platform/norvik): blanks (space,
# tab, CR, LF) around them; a whole number a "+" or "-" and ASCII digits, within the range of an
# int; a decimal number digits with a point and an exponent, finite. Not what Python's int() and
# float() take besides ("0_0", "٠", "１５", "nan", "inf", a no-break space around it), which the
# host reads as no number.
BLANKS = " \t\r\n"
WHOLE = re.compile(r"[+-]?[0-9]+")
DECIMAL = re.compile(r"[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)?")
INT_RANGE = range(-2**31, 2**31)


def whole_number(text):
    """The whole number the text is; None for none (as the host's NORVIK_ReadInt refuses it)."""
    text = text.strip(BLANKS) if text is not None else ""
    if not WHOLE.fullmatch(text):
        return None
    # More digits than an int has are beyond its range (and Python's int() of thousands of them
    # an error of its own).
    digits = text.lstrip("+-").lstrip("0") or "0"
    if len(digits) > 10:
        return None
    value = int(text[0] + digits if text[0] in "+-" else digits)
    return value if value in INT_RANGE else None


def decimal_number(text):
    """The finite number the text is; None for none."""
    text = text.strip(BLANKS) if text is not None else ""
    match = DECIMAL.fullmatch(text)
    if not match:
        return None
    value = float(text)
    # Beyond the range of a double it would read as infinity or 0: not its value.
    if not math.isfinite(value) or (value == 0 and re.search("[1-9]", match.group(1))):
        return None
    return value


def flag(element, name):
    """Whether the element is marked so: a mark that is no whole number counts, as the host
    counts a "warnung" or "nicht_nachgewiesen" of that kind; never better than written."""
    mark = element.get(name) if element is not None else None
    return mark is not None and whole_number(mark) != 0


def number(text):
    """A value as the window shows it: two decimals, "(none)" for no number."""
    value = decimal_number(text)
    return "(none)" if value is None else f"{value:.2f}"


def exported(root, name):
    """The value the calculation exported in its folder "Pfahl"; a variable of the sheet of that
    name (its row in the input, its export beside the folder) is not the calculation's."""
    for folder in root.findall("exports/folder"):
        if folder.get("desc") != "Pfahl":
            continue
        for value in folder.findall("value"):
            if value.get("varName") == name and value.get("val") is not None:
                return value.get("val")
    return None


class Row:
    """A row printed of a proof, and what its marks make of the status."""

    def __init__(self, text, not_met=False, not_shown=False, warned=False):
        self.text = text
        self.not_met = not_met
        self.not_shown = not_shown
        self.warned = warned


def fill(template, element, root):
    def filled(match):
        field = match.group(1)
        if field.startswith("@"):
            name, unit = field[1:].split(" ", 1)
            value = exported(root, name)
            return f"{number(value)} {unit}" if value is not None else "not exported (not proven)"
        if field.startswith("="):
            return element.get(field[1:], "(none)")
        if field.startswith(">"):
            bound = "≥ " if flag(element, "nicht_nachgewiesen") else ""
            return bound + number(element.get(field[1:]))
        return number(element.get(field))
    return re.sub(r"\{([^}]*)\}", filled, template)


def marked_row(label, template, element, result, root, marks):
    """A row with what the result says of its proof besides its values: not met, its governing
    combination not shown, or resting on a warning (load cases no combination holds, a
    precondition)."""
    met_template, _, not_met_template = template.partition("|")
    own_not_met = flag(element, "nicht_erfuellt")
    text = label + fill(not_met_template if own_not_met and not_met_template else met_template, element, root)
    said = []
    if marks != MET and own_not_met:
        said.append("not met")
    not_shown = flag(element, "nicht_nachgewiesen")
    if not_shown:
        said.append("not shown, values are lower bounds")
    warnings = [w.get("text", "") for w in element.iter("warnung")]
    if marks == WARNED:
        whole = {w.get("text", "") for w in result.findall("warnung")}
        warnings = [w for w in warnings if w in whole]
    if warnings:
        said.append("rests on a warning")
    if said:
        text += f" ({'; '.join(said)})"
    return Row(text, not_met="not met" in said, not_shown=not_shown, warned=bool(warnings))


def rows(module, result, root):
    printed = []
    for path, label, template, marks, absent in ROWS[module]:
        if not path:
            printed.append(Row(label + fill(template, {}, root)))
            continue
        n = 1
        while True:
            element = result.find(path.replace("{n}", str(n)))
            row_label = label.replace("{n}", str(n))
            if element is not None:
                printed.append(marked_row(row_label, template, element, result, root, marks))
            elif absent is not None and n == 1:
                printed.append(Row(row_label + fill(absent, {}, root)))
            if "{n}" not in path or element is None:
                break
            n += 1
    return printed


def load_cases(cases):
    if len(cases) == 1:
        return f"load case {cases[0]}"
    return f"load cases {', '.join(cases[:-1])} and {cases[-1]}"


def cause_sentence(cause):
    """What the recorded cause says; None for a kind this version does not know."""
    kind = cause.get("art", "")
    if kind in CAUSES:
        return CAUSES[kind]
    cases = cause.get("lastfaelle", "").strip(BLANKS)
    cases = re.split("[ \t\r\n]+", cases) if cases else []
    state = cause.get("grenzzustand", "")
    # Load cases are numbers the calculation wrote, 1 to 300; a list of anything else names none.
    if kind not in CASE_CAUSES or not cases or state not in LIMIT_STATES or \
            not all(re.fullmatch("[1-9][0-9]{0,2}", case) and int(case) <= 300 for case in cases):
        return None
    one, several = CASE_CAUSES[kind]
    sentence = f"{load_cases(cases)} {(one if len(cases) == 1 else several).format(state=LIMIT_STATES[state])}"
    situations = cause.get("situationen", "").split()
    if kind == "nur_aussergewoehnlich" and situations:
        # The situations that hold them, as the result names them; one it does not know leaves
        # the sentence as an earlier result's.
        if any(name not in SITUATIONS for name in situations):
            return sentence
        words = [SITUATIONS[name] for name in situations]
        named = words[0] if len(words) == 1 else ", ".join(words[:-1]) + " or " + words[-1]
        sentence = f"{load_cases(cases)} {'stands' if len(cases) == 1 else 'stand'} only in {named} ultimate combinations"
    return sentence


def reasons(result, printed):
    """What the proofs rest on, by the causes the result records, in their order."""
    why = []
    if any(row.not_shown for row in printed):
        why.append(CAUSES["nicht_nachgewiesen"])
    unknown = False
    for cause in result.findall("ursache"):
        sentence = cause_sentence(cause)
        if sentence is None:
            unknown = True
        elif sentence not in why:
            why.append(sentence)
    if unknown or not why:
        why.append(FALLBACK)
    text = "; ".join(why)
    return text[0].upper() + text[1:]


# The kinds of cause that are changes the reading made to what the file held (IsCauseOfTheReading
# in common/values): rows removed from the load-case table, a code replaced.
READING_CAUSES = ("zeile_entfernt", "lastkombinationsnorm", "bemessungsnorm")


def reading_kinds(result):
    """The kinds of cause the result records where every one is a change the reading made to
    what the file held; None otherwise. The run that read the file so says it (the host's status
    4); a later run of the position, which holds it no more, answers with the proofs."""
    kinds = [cause.get("art", "") for cause in result.findall("ursache")]
    return kinds if kinds and all(kind in READING_CAUSES for kind in kinds) else None


def verdict(result, printed, status, host):
    """The last lines: what the exit status says, never better than the rows printed. A result
    that marks a proof not met (or not shown, or resting on a warning) is not reported as met,
    whatever status the host ended with."""
    not_met = result.get("nicht_erfuellt", "")
    if not_met:
        say(f"Proofs not met:   {not_met}")
    warned = flag(result, "warnung")
    read_kinds = reading_kinds(result) if warned else None
    removed_only = read_kinds is not None
    if warned:
        message = result.get("message", "")
        if message.startswith(DONE_WITH_WARNING):
            message = message[len(DONE_WITH_WARNING):]
        if removed_only and status != 4 and all(kind == "zeile_entfernt" for kind in read_kinds):
            say(f"Row removed:      {message} (said by the calculation that removed it; the position holds the row no"
                " more, and the result rests on no warning)")
        elif removed_only and status != 4:
            say(f"Said before:      {message} (said by the calculation that read the file so; the position holds what"
                " it names no more, and the result rests on no warning)")
        else:
            say(f"Warning:          {message}")
    says = 0
    if not_met or any(row.not_met for row in printed):
        says = 3
    elif (warned and not removed_only) or any(row.not_shown or row.warned for row in printed):
        says = 4
    rank = {3: 2, 4: 1}
    if rank.get(says, 0) > rank.get(status, 0):
        if host:
            marked = "a proof not met" if says == 3 else "a proof not shown or resting on a warning"
            say(f"The host ended with exit status {status}, though its result marks {marked}: run.sh ends with {says}.")
        status = says
    if status == 0:
        say("Every proof is met (exit status 0).")
    elif status == 3:
        say("A proof is not met (exit status 3).")
    else:
        say(f"{reasons(result, printed)} (exit status 4).")
    return status


def report(position, root, status, host, document):
    """What the position's result says, in both modes, and the status the run ends with.
    status: the host's (host), or 0 for a result read from the file alone."""
    module = root.get("progname")
    if module not in ROWS:
        say_error(f"The position names no module of the two: progname=\"{module or ''}\".")
        no_result(position)
    result = result_of(root)
    broken_off = result.get("abbruch") if result is not None else None
    # One whose mark is no whole number is none, as the host takes it.
    complete = whole_number(broken_off) == 0
    if not complete:
        # A result that broke off, or none at all, has no results to print: its message.
        if flag(result, "abgelehnt"):
            say_error(f"The input check refused the input: {result.get('message', '')}")
        elif broken_off is not None:
            say_error(f"The calculation failed: {result.get('message', '')}")
        else:
            say_error("Not calculated: the position holds no result (entering the results tab calculates it).")
        no_result(position)
    say(f"Position:         {position}")
    say(f"Result document:  {document}")
    # The calculation ran to its end; whether the proofs hold, the verdict below says.
    say("Calculation:      completed")
    printed = rows(module, result, root)
    for row in printed:
        say(row.text)
    raise End(verdict(result, printed, status, host))


def headless(position, host_exit, log):
    lines = host_lines(log)
    for line in lines:
        say(line)
    name_kept_copies(lines)
    # Only a position calculated and saved by this run has a result to print (0, 3, 4); the one
    # in the file otherwise is an earlier run's, or of input the host refused: its message
    # above says why.
    if host_exit == 1:
        no_result(position)
    if host_exit not in (0, 3, 4):
        say_error(f"The host ended with exit code {host_exit}, none of its statuses: it broke off (a crash, say).")
        no_result(position)
    report(position, read_position(position), host_exit, True, output_document(position))


def window(position, host_exit, log, stamp_before):
    lines = host_lines(log)
    # Wine's own notes ("wine: Read access denied for device ..." when the file dialog of
    # "Speichern unter ..." looks at the drives) are not the host's: they stay in the log. The
    # host's lines of what it saved are said below.
    for line in lines:
        if not line.startswith(("wine: ", SAVED_ELSEWHERE, SAVED_OWN_RESULT, SAVED_OWN_DOCUMENT)):
            say(line)
    name_kept_copies(lines)
    # The host names the file it saved the position in when the user chose another name because
    # the position's own file could not be written. Saved only when the host ended on its own
    # saying so and the file was written.
    elsewhere = last_host_line(lines, SAVED_ELSEWHERE)
    saved = None
    if host_exit == 0 and elsewhere and os.path.exists(elsewhere):
        say(f"Position saved under another name: {elsewhere} (its own file {position} could not be written)")
        saved = elsewhere
    elif host_exit == 0 and file_stamp(position) != stamp_before:
        say(f"Position saved: {position}")
        saved = position
    elif host_exit == 0:
        say_error(f"Position not saved (the host did not write it): {position}")
    else:
        say_error(f"Position not saved (the host ended with exit code {host_exit}): {position}")
    if not saved:
        no_result(position)
    root = read_position(saved)
    # The result the window saved, where the host says that it is the one of the input saved:
    # one calculated, broken off or refused before the input was changed is none.
    if not any(line.startswith(SAVED_OWN_RESULT) for line in lines):
        result = result_of(root)
        if result is not None and result.get("abbruch") is not None:
            say_error("Not calculated: the result the position holds is not that of its input as saved (calculated,"
                      " broken off or refused before the input was changed, or by another version); entering the"
                      " results tab calculates it.")
            no_result(saved)
    document = last_host_line(lines, SAVED_OWN_DOCUMENT)
    if not document:
        # The window writes the document only when asked to: one beside the position is then an
        # earlier result's, or one changed since it was written.
        beside = output_document(saved)
        if os.path.isfile(beside):
            document = (f"none of this result: {beside} beside the position belongs to an earlier result or was"
                        f" changed after it was written ({WRITES_DOCUMENT} one of this result)")
        else:
            document = f"none of this result ({WRITES_DOCUMENT} it)"
    report(saved, root, 0, False, document)


def main(args):
    for stream in (sys.stdout, sys.stderr):
        stream.reconfigure(encoding="utf-8", errors="surrogateescape", line_buffering=True)
    try:
        if len(args) == 4 and args[0] == "headless":
            headless(args[1], int(args[2]), args[3])
        elif len(args) == 5 and args[0] == "window":
            window(args[1], int(args[2]), args[3], args[4])
        else:
            say_error(__doc__.split("Usage:", 1)[1].rstrip())
            return 64
    except End as end:
        return end.status
    return 70


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except Exception:
        # A fault of this program is not a verdict: run.sh names the step that failed.
        traceback.print_exc()
        sys.exit(70)

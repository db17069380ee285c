/*
 * Tests the import of values from position files, and the helpers around it. These cover splitting
 * an import path into a file and its folder parts, and refreshing one ImpVal from a file's
 * exports. Refresh is checked for result form, fingerprints, angle unit and whether the text is a
 * number. Further tests cover collecting exports for the dialogs, listing position files, deriving
 * variable names, and bringing a variable sheet in line with the chosen values. Most tests write a
 * position file with the NORVIK document calls into a temporary folder, call Refresh on a value
 * built by MakeValue, and compare the returned code, value, unit and message. SourceChanges is
 * shared by two tests, so the same edited sources are checked both by Refresh and by the list of
 * positions to calculate first. Many tests end by expecting no open document, so every Refresh and
 * collection must close what it opened, even when it fails.
 */
#include <gtest/gtest.h>

#include <afx.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <norvik.h>

#include "CCurrentDirGuard.h"
#include "CFingerPrint.h"
#include "CImportData.h"
#include "CTestFolder.h"
#include "CVarDef.h"
#include "NorvikTreeDump.h"
#include "PagesTestSupport.h"
#include "ResultFingerprint.h"

namespace
{
// Builds an ImpVal with the given path, name, value and unit, and the fixed description "Wert".
// Its message stays as constructed, so tests that care about the starting message set it
// themselves.
CImportData::ImpVal MakeValue(const char* pszPath, const char* pszVarName, double dValue, const char* pszUnit)
{
    CImportData::ImpVal value;
    value.varPath = pszPath;
    value.desc = "Wert";
    value.varName = pszVarName;
    value.value = dValue;
    value.unit = pszUnit;
    return value;
}
}

// The first part of the path, with ".kvx" added, is expected as the file, and the remaining parts
// as the folder parts. Empty parts are kept: "P\\\\A" yields "", "A", and a trailing backslash
// yields a trailing empty part. An empty path is expected to give an empty file and no parts.
TEST(CImportDataTest, SplitsImportPaths)
{
    struct Case { const char* path; const char* file; const char* parts; };
    const Case kCases[] = {
        { "", "", "" },
        { "P", "P.kvx", "" },
        { "P\\F\\A", "P.kvx", "F|A|" },
        { "P\\\\A", "P.kvx", "|A|" },
        { "P\\A\\", "P.kvx", "A||" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.path);
        // Both outputs start filled with "alt", so each case shows that SplitImportPath replaces
        // them rather than appending to them.
        CString strFile("alt");
        CStringArray parts;
        parts.Add("alt");
        SplitImportPath(c.path, strFile, parts);
        std::string strParts;
        // Each part is followed by "|" so that empty parts stay visible: the parts "" and "A" join
        // to "|A|".
        for (INT_PTR i = 0; i < parts.GetSize(); ++i)
            strParts += std::string(parts[i]) + "|";
        EXPECT_STREQ(c.file, strFile);
        EXPECT_EQ(c.parts, strParts);
    }
}

// The case table uses the fixture folder's Quelle.kvx. Result 0 means taken, 1 means the file was
// not found and 2 means the variable was not found. The wording differs between the two failures:
// "alter Wert v=3.00 alt" for 1 and "alter Wert:3.00 alt" for 2. Paths with a drive, a step up or
// a forward slash are expected to be reported as not found, so only bare names inside the given
// folder are opened.
TEST_F(CPagesTest, RefreshReadsTheSourcePositionsExports)
{
    struct Case
    {
        const char* path;
        int result;
        double value;
        const char* unit;
        const char* message;
    };
    // The empty path reads nothing but still returns 0 and clears the message, with value and unit
    // left as they were. "Kaputt" is expected to be reported exactly like a file that is not
    // there. "OhneExports" without a value name looks for a variable named like the file itself.
    const Case kCases[] = {
        { "Quelle\\Länge", 0, 12.5, "m", "" },
        { "Quelle", 0, 7.5, "kN", "" },                                    // the exports element itself
        { "Quelle\\Pfahl\\Kopfverschiebung", 0, 0.42, "cm", "" },          // the first of two folders
        { "Quelle\\Doppelt", 0, 1.0, "a", "" },                            // a value before a folder of that name
        { "", 0, 3.0, "alt", "" },                                         // nothing to read
        { "Quelle\\Fehlt", 2, 3.0, "alt", "Datei 'Quelle.kvx': Variable 'Fehlt' nicht gefunden (alter Wert:3.00 alt)." },
        { "Quelle\\Pfahl\\Fehlt", 2, 3.0, "alt",
          "Datei 'Quelle.kvx': Variable 'Fehlt' nicht gefunden (alter Wert:3.00 alt)." },
        { "OhneExports\\x", 2, 3.0, "alt", "Datei 'OhneExports.kvx': Variable 'x' nicht gefunden (alter Wert:3.00 alt)." },
        { "OhneExports", 2, 3.0, "alt",
          "Datei 'OhneExports.kvx': Variable 'OhneExports' nicht gefunden (alter Wert:3.00 alt)." },
        { "Fehlt\\x", 1, 3.0, "alt", "Datei 'Fehlt.kvx' nicht gefunden (alter Wert v=3.00 alt)." },
        { "Kaputt\\L", 1, 3.0, "alt", "Datei 'Kaputt.kvx' nicht gefunden (alter Wert v=3.00 alt)." },
        // Only bare names in the project folder: no drive, no folder, no step up.
        { "C:Quelle\\Länge", 1, 3.0, "alt", "Datei 'C:Quelle.kvx' nicht gefunden (alter Wert v=3.00 alt)." },
        { "..\\Quelle", 1, 3.0, "alt", "Datei '...kvx' nicht gefunden (alter Wert v=3.00 alt)." },
        { "pages_fixture/Quelle\\Länge", 1, 3.0, "alt",
          "Datei 'pages_fixture/Quelle.kvx' nicht gefunden (alter Wert v=3.00 alt)." },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.path);
        // Every case starts from the value 3.0 with the unit "alt". A failed refresh is expected
        // to leave both, so the cases show 3.0 and "alt" whenever the result is not 0.
        CImportData::ImpVal value = MakeValue(c.path, "v", 3.0, "alt");
        // A non-empty message before the call shows that Refresh always replaces it, with "" when
        // it succeeds.
        value.message = "vorher";
        EXPECT_EQ(c.result, value.Refresh(PagesFixtureFolder().c_str()));
        EXPECT_DOUBLE_EQ(c.value, value.value);
        EXPECT_STREQ(c.unit, value.unit);
        EXPECT_STREQ(c.message, value.message);
    }
    // Refresh opens the source document, so every path through it, including each failure above,
    // must close that document again.
    EXPECT_EQ(0, NORVIK_GetOpenDocCount());
}

// The source is a pile position written by the test itself. Its program name, result form, refusal
// mark and exports vary per case, and the tested value is Pfahl\eta. The names "PELKQ", "PELK",
// "pelkq" and "pelk" are expected to be treated alike, so the letter case of the program name does
// not matter; "ANDERS" is treated as another program. Form "2" with its fingerprints is the only
// form taken. "-", "0", "1" and "x9" are reported as an earlier version's form (3), while "3" and
// "99" are reported as another version's form (3).
TEST_F(CPagesTest, RefreshTakesNothingFromAPileResultOfAnEarlierFormOrARefusedOne)
{
    // A pile position whose result an earlier version wrote exports what this version may not
    // vouch for: no value is taken from it until it is calculated again; the value stays (of a
    // later form, it is said to be another version's). A position whose input its check refused
    // is named so, in the check's words; one whose calculation broke off, in the calculation's.
    struct Case
    {
        // Written as the root's "progname" attribute; the table shows which spellings count as a
        // pile program.
        const char* pszProgram;
        const char* pszForm;    // the result's "ergebnisform"; "-" no such attribute, NULL no result
        int nResult;
        double dValue;
        const char* pszMessage;
        const char* pszRefused = nullptr;   // the result's "abgelehnt" ("" none) when broken off; NULL not
        bool bExports = true;               // the source's exports hold the value
    };
    // The codes used are: 0 taken, 3 another form, 5 input refused by the check, 6 result changed
    // or removed, and 7 calculation broken off. The messages of 5 and 7 quote the stored
    // multi-line message with its lines joined by "; ".
    const Case kCases[] = {
        { "PELKQ", "-", 3, 3.0,
          "Datei 'Quelle.kvx' ist mit einer früheren Programmversion berechnet und neu zu berechnen (alter Wert v=3.00 alt)." },
        { "PELK", "0", 3, 3.0,
          "Datei 'Quelle.kvx' ist mit einer früheren Programmversion berechnet und neu zu berechnen (alter Wert v=3.00 alt)." },
        // Form 1 carries no fingerprint that tells whether it was changed since its calculation.
        { "PELKQ", "1", 3, 3.0,
          "Datei 'Quelle.kvx' ist mit einer früheren Programmversion berechnet und neu zu berechnen (alter Wert v=3.00 alt)." },
        { "pelkq", "3", 3, 3.0,
          "Datei 'Quelle.kvx' ist mit einer anderen Programmversion berechnet und neu zu berechnen (alter Wert v=3.00 alt)." },
        { "PELKQ", "99", 3, 3.0,
          "Datei 'Quelle.kvx' ist mit einer anderen Programmversion berechnet und neu zu berechnen (alter Wert v=3.00 alt)." },
        { "PELK", "x9", 3, 3.0,
          "Datei 'Quelle.kvx' ist mit einer früheren Programmversion berechnet und neu zu berechnen (alter Wert v=3.00 alt)." },
        { "PELKQ", "2", 0, 0.5, "" },
        // The calculation's exports without a result: it was removed since (its exports go with it).
        { "PELKQ", nullptr, 6, 3.0,
          "Datei 'Quelle.kvx': das Ergebnis wurde nach der Berechnung geändert, die Position ist neu zu berechnen (alter "
          "Wert v=3.00 alt)." },
        { "pelk", nullptr, 6, 3.0,
          "Datei 'Quelle.kvx': das Ergebnis wurde nach der Berechnung geändert, die Position ist neu zu berechnen (alter "
          "Wert v=3.00 alt)." },
        // Another program's exports carry no result of this form.
        { "ANDERS", nullptr, 0, 0.5, "" },
        { "ANDERS", "-", 0, 0.5, "" },
        { "PELKQ", "2", 5, 3.0,
          "Datei 'Quelle.kvx' ist nicht berechnet, die Eingabeprüfung hat ihre Eingabe abgelehnt: Keine Bodenschicht; "
          "Warnung (alter Wert v=3.00 alt).", "1" },
        { "ANDERS", "2", 5, 3.0,
          "Datei 'Quelle.kvx' ist nicht berechnet, die Eingabeprüfung hat ihre Eingabe abgelehnt: Keine Bodenschicht; "
          "Warnung (alter Wert v=3.00 alt).", "1" },
        // Refused by an earlier version: its form tells it, as it did.
        { "PELK", "-", 3, 3.0,
          "Datei 'Quelle.kvx' ist mit einer früheren Programmversion berechnet und neu zu berechnen (alter Wert v=3.00 alt).",
          "1" },
        { "PELK", "1", 3, 3.0,
          "Datei 'Quelle.kvx' ist mit einer früheren Programmversion berechnet und neu zu berechnen (alter Wert v=3.00 alt).",
          "1" },
        // Broken off by its calculation, without exports: named so, in the calculation's words.
        { "PELKQ", "2", 7, 3.0,
          "Datei 'Quelle.kvx' ist nicht berechnet, ihre Berechnung wurde abgebrochen: Keine Bodenschicht; Warnung "
          "(alter Wert v=3.00 alt).", "", false },
        { "PELKQ", "2", 7, 3.0,
          "Datei 'Quelle.kvx' ist nicht berechnet, ihre Berechnung wurde abgebrochen: Keine Bodenschicht; Warnung "
          "(alter Wert v=3.00 alt).", "ja", false },
        // What a broken-off calculation exported is taken; a refusal's mark written otherwise marks
        // nothing.
        { "PELKQ", "2", 0, 0.5, "", "", true },
        { "PELKQ", "2", 0, 0.5, "", "ja", true },
    };
    for (const Case& c : kCases) {
        // The trace names the program and the form, or "(no result)" when the case writes no
        // result element.
        SCOPED_TRACE(std::string(c.pszProgram) + " " + (c.pszForm != nullptr ? c.pszForm : "(no result)"));
        // A fresh folder per case keeps each case's Quelle.kvx apart from the others.
        CTestFolder folder;
        const int hSource = NORVIK_CreateDoc(folder.Path("Quelle.kvx").c_str());
        const int hRoot = NORVIK_GetRootElement(hSource);
        NORVIK_SetString(hRoot, "progname", c.pszProgram);
        NORVIK_SetString(hRoot, "modulename", "G1");
        // A result element is written only when a form is given. Its "abbruch" starts at 0 and is
        // raised to 1 only for the refused and broken-off cases below.
        if (c.pszForm != nullptr) {
            const int hResult = NORVIK_AddChildElement(hRoot, "result");
            NORVIK_SetInt(hResult, "abbruch", 0);
            if (std::string(c.pszForm) != "-")
                NORVIK_SetString(hResult, "ergebnisform", c.pszForm);
            // A refusal is written with abbruch 1. "abgelehnt" is set only when the mark is
            // non-empty, together with a two-line message. With the mark "1" the case is expected
            // to report a refusal (5); with "" or "ja" it is expected to report a broken-off
            // calculation (7), or to be taken when exports exist.
            if (c.pszRefused != nullptr) {
                NORVIK_SetInt(hResult, "abbruch", 1);
                if (*c.pszRefused != '\0')
                    NORVIK_SetString(hResult, "abgelehnt", c.pszRefused);
                NORVIK_SetString(hResult, "message", "Keine Bodenschicht\nWarnung");
            }
        }
        // With bExports false no exports element is added, and the writes that follow are given
        // handle 0 rather than a folder.
        const int hFolder = c.bExports ? NORVIK_AddChildElement(NORVIK_AddChildElement(hRoot, "exports"), "folder") : 0;
        NORVIK_SetString(hFolder, "desc", "Pfahl");
        const int hValue = NORVIK_AddChildElement(hFolder, "value");
        NORVIK_SetString(hValue, "desc", "eta");
        NORVIK_SetDouble(hValue, "val", 0.5);
        NORVIK_SetString(hValue, "unit", "-");
        // A result of this version's form as its calculation stored it, with its fingerprints.
        if (c.pszForm != nullptr && std::string(c.pszForm) == "2") {
            const int hInput = NORVIK_AddChildElement(hRoot, "input");
            CFingerPrint input;
            input.FromElement(hInput);
            NORVIK_SetBinData(NORVIK_AddChildElement(hRoot, "info"), "input_fingerprint", CFingerPrint::SIZE,
                              input.GetBytes(), 1);
            StoreResultFingerprint(hRoot, input);
        }
        // The source must be saved and closed before Refresh opens it; the open-document check at
        // the end relies on this close as well.
        ASSERT_EQ(1, NORVIK_SaveDoc(hSource));
        NORVIK_CloseDoc(hSource);

        CImportData::ImpVal value = MakeValue("Quelle\\Pfahl\\eta", "v", 3.0, "alt");
        EXPECT_EQ(c.nResult, value.Refresh(folder.Path().c_str()));
        EXPECT_DOUBLE_EQ(c.dValue, value.value);
        // The unit comes from the source ("-") only when the value is taken; every refusal keeps
        // the old unit "alt".
        EXPECT_STREQ(c.nResult == 0 ? "-" : "alt", value.unit);
        EXPECT_STREQ(c.pszMessage, value.message);
    }
    EXPECT_EQ(0, NORVIK_GetOpenDocCount());
}

namespace
{
// A pile position as its calculation leaves it: its input, its result of this version's form with
// the fingerprints of both, the calculation's export "Pfahl\\eta" 0.5 and its sheet's own value
// "Q" 7. The change is made after, as by hand or by a tool.
void WriteCalculatedSource(const std::string& strPath, const std::function<void(int hRoot)>& change,
                           const char* pszAngleUnit = nullptr)
{
    // Writes a form-2 pile result exactly as the calculation would, then lets the caller's change
    // edit it before saving. Every SourceChanges case therefore differs from the calculated file
    // only by its own edit.
    const int hDoc = NORVIK_CreateDoc(strPath.c_str());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetString(hRoot, "progname", "PELKQ");
    NORVIK_SetString(hRoot, "modulename", "G1");
    const int hInput = NORVIK_AddChildElement(hRoot, "input");
    // A single input value, which cases set to 1.5 afterwards to make the input differ from the
    // one that was calculated.
    NORVIK_SetDouble(NORVIK_AddChildElement(hInput, "pfahl"), "d", 1.2);
    const int hInfo = NORVIK_AddChildElement(hRoot, "info");
    const int hResult = NORVIK_AddChildElement(hRoot, "result");
    NORVIK_SetInt(hResult, "abbruch", 0);
    NORVIK_SetString(hResult, "ergebnisform", "2");
    // A mark on the result that is stored before the fingerprints. The "marks removed" case
    // deletes it afterwards and is expected as a changed result.
    NORVIK_SetString(hResult, "nicht_erfuellt", "Erdwiderstand");
    // The angle unit is written only when given. It is set before the fingerprints are stored, so
    // it belongs to the result as calculated, not to a later change.
    if (pszAngleUnit != nullptr)
        NORVIK_SetString(hResult, "winkeleinheit", pszAngleUnit);
    const int hExports = NORVIK_AddChildElement(hRoot, "exports");
    const int hFolder = NORVIK_AddChildElement(hExports, "folder");
    NORVIK_SetString(hFolder, "desc", "Pfahl");
    const int hValue = NORVIK_AddChildElement(hFolder, "value");
    NORVIK_SetString(hValue, "desc", "eta");
    NORVIK_SetDouble(hValue, "val", 0.5);
    NORVIK_SetString(hValue, "unit", "-");
    // The input fingerprint is stored in info, and StoreResultFingerprint then records the result
    // together with the input it was calculated from. Both steps happen after the result and the
    // folder exports exist.
    CFingerPrint input;
    input.FromElement(hInput);
    NORVIK_SetBinData(hInfo, "input_fingerprint", CFingerPrint::SIZE, input.GetBytes(), 1);
    StoreResultFingerprint(hRoot, input);
    // The sheet writes its values on every save, after the calculation.
    const int hSheetValue = NORVIK_AddChildElement(hExports, "value");
    NORVIK_SetString(hSheetValue, "desc", "Q");
    NORVIK_SetString(hSheetValue, "varName", "Q");
    NORVIK_SetDouble(hSheetValue, "val", 7.0);
    NORVIK_SetString(hSheetValue, "unit", "kN");
    // The change runs last, after everything the calculation and the sheet wrote, standing for an
    // edit by hand or by a tool before the file is saved.
    change(hRoot);
    ASSERT_EQ(1, NORVIK_SaveDoc(hDoc));
    NORVIK_CloseDoc(hDoc);
}

// Returns the first child of that name. The changes below assume the child exists and nest calls
// without checking for 0.
int Child(int hParent, const char* pszName)
{
    return NORVIK_FindFirstChild(hParent, pszName);
}

// The change that leaves the calculated source exactly as written.
const std::function<void(int)> kNoChange = [](int) {};

// How a calculated source is changed after its calculation, and whether the import takes from
// it still.
struct SourceChange
{
    // Used as the trace text, so a failing case names its change.
    const char* pszName;
    // Applied by WriteCalculatedSource after all its own writes and before saving.
    std::function<void(int hRoot)> change;
    bool bChanged;      // its result or the calculation's exports changed: nothing is taken
    bool bOtherInput = false;   // its input is not the one calculated: it is to be calculated
    bool bInputEdited = false;  // its input is not the one its result was calculated from: nothing is taken
};

const std::vector<SourceChange>& SourceChanges()
{
    // Built once and shared. The refresh test expects REFRESH_CHANGED_RESULT when bChanged is set,
    // REFRESH_OTHER_INPUT when only bInputEdited is set, and REFRESH_OK otherwise. The list of
    // positions to calculate expects 1 when bChanged or bOtherInput is set. A case with only
    // bOtherInput set is therefore still taken but listed for calculation.
    static const std::vector<SourceChange> changes = {
        { "unchanged", kNoChange, false },
        { "marks removed", [](int hRoot) { NORVIK_DeleteAttr(Child(hRoot, "result"), "nicht_erfuellt"); }, true },
        { "export edited",
          [](int hRoot) { NORVIK_SetDouble(Child(Child(Child(hRoot, "exports"), "folder"), "value"), "val", 0.25); },
          true },
        { "export folder added",
          [](int hRoot) { NORVIK_SetString(NORVIK_AddChildElement(Child(hRoot, "exports"), "folder"), "desc", "Boden"); },
          true },
        { "export removed", [](int hRoot) { NORVIK_DeleteAllElements(Child(hRoot, "exports"), "folder"); }, true },
        { "another position's result copied in",
          [](int hRoot) {
              // Drops the calculated result and writes a bare form-2 result without the mark,
              // keeping the stored fingerprints, which then no longer match it.
              NORVIK_DeleteAllElements(hRoot, "result");
              const int hResult = NORVIK_AddChildElement(hRoot, "result");
              NORVIK_SetInt(hResult, "abbruch", 0);
              NORVIK_SetString(hResult, "ergebnisform", "2");
          },
          true },
        { "result's fingerprint damaged",
          [](int hRoot) { NORVIK_SetBinData(Child(hRoot, "info"), "result_fingerprint", 3, "abc", 1); }, true },
        // What the calculation did not write and the position rewrites itself.
        { "sheet value changed", [](int hRoot) { NORVIK_SetDouble(Child(Child(hRoot, "exports"), "value"), "val", 8.0); },
          false },
        { "input changed since",
          [](int hRoot) { NORVIK_SetDouble(Child(Child(hRoot, "input"), "pfahl"), "d", 1.5); }, false, true, true },
        { "input's fingerprint cleared (calculated on a kept value)",
          [](int hRoot) {
              // Overwrites the stored input fingerprint with a full-size zeroed one while the
              // input itself stays as calculated. It is expected to be taken, but listed for
              // calculation.
              const BYTE zero[CFingerPrint::SIZE] = {};
              NORVIK_SetBinData(Child(hRoot, "info"), "input_fingerprint", CFingerPrint::SIZE, zero, 1);
          },
          false, true },
        { "input edited in the window (changed, its fingerprint cleared)",
          [](int hRoot) {
              // Changes the input and also clears its fingerprint. It is expected as other input
              // (REFRESH_OTHER_INPUT), so the check compares the current input against the input
              // the result was calculated from, not against the input fingerprint.
              NORVIK_SetDouble(Child(Child(hRoot, "input"), "pfahl"), "d", 1.5);
              const BYTE zero[CFingerPrint::SIZE] = {};
              NORVIK_SetBinData(Child(hRoot, "info"), "input_fingerprint", CFingerPrint::SIZE, zero, 1);
          },
          false, true, true },
        // The result is checked against the input it was calculated from, whatever the input's
        // fingerprint says now.
        { "marks removed, the input's fingerprint cleared",
          [](int hRoot) {
              // A changed result outweighs the cleared input fingerprint: the case expects
              // REFRESH_CHANGED_RESULT.
              NORVIK_DeleteAttr(Child(hRoot, "result"), "nicht_erfuellt");
              const BYTE zero[CFingerPrint::SIZE] = {};
              NORVIK_SetBinData(Child(hRoot, "info"), "input_fingerprint", CFingerPrint::SIZE, zero, 1);
          },
          true, true },
        { "export edited, the input edited and its fingerprint cleared",
          [](int hRoot) {
              // An edited export together with an edited input is expected as a changed result,
              // not as other input, so the changed-result check comes first.
              NORVIK_SetDouble(Child(Child(Child(hRoot, "exports"), "folder"), "value"), "val", 0.25);
              NORVIK_SetDouble(Child(Child(hRoot, "input"), "pfahl"), "d", 1.5);
              const BYTE zero[CFingerPrint::SIZE] = {};
              NORVIK_SetBinData(Child(hRoot, "info"), "input_fingerprint", CFingerPrint::SIZE, zero, 1);
          },
          true, true },
        { "result's fingerprint removed",
          [](int hRoot) { NORVIK_DeleteAttr(Child(hRoot, "info"), "result_fingerprint"); }, true },
        // The calculation writes its exports only with its result and removes them with it.
        { "result removed", [](int hRoot) { NORVIK_DeleteAllElements(hRoot, "result"); }, true },
        { "result removed, the input changed since",
          [](int hRoot) {
              // Without a result the calculation's exports are not vouched for, and the case is
              // expected as changed even though the input changed as well.
              NORVIK_DeleteAllElements(hRoot, "result");
              NORVIK_SetDouble(Child(Child(hRoot, "input"), "pfahl"), "d", 1.5);
          },
          true, true },
        { "the fingerprint of the input it was calculated from removed",
          [](int hRoot) { NORVIK_DeleteAttr(Child(hRoot, "info"), "result_input_fingerprint"); }, true },
        { "the input's fingerprint another calculation's",
          [](int hRoot) {
              // A full-size fingerprint with only its first bytes set, written in place of the
              // stored one. It is expected both as a changed result and as a position to
              // calculate.
              BYTE other[CFingerPrint::SIZE] = { 1, 2, 3 };
              NORVIK_SetBinData(Child(hRoot, "info"), "input_fingerprint", CFingerPrint::SIZE, other, 1);
          },
          true, true },
    };
    return changes;
}
}

// A result, or the calculation's exports, changed since the calculation (its marks removed, an
// export edited by hand, another position's result copied in) is not what the calculation
// vouches for: no value is taken from it, neither the calculation's nor the sheet's, and the
// message names the source and says so. Nor is one taken from a result of other input (the
// input edited since its calculation, whatever its stored fingerprint says): the message names
// the source as not calculated for its input. What the position writes itself on saving (its
// sheet's values) changes nothing of it.
TEST_F(CPagesTest, RefreshTakesNothingFromAResultChangedSinceItsCalculation)
{
    // Each case writes its own source and refreshes two values from it: the calculation's export
    // Pfahl\eta and the sheet's own value Q.
    for (const SourceChange& c : SourceChanges()) {
        SCOPED_TRACE(c.pszName);
        CTestFolder folder;
        WriteCalculatedSource(folder.Path("Quelle.kvx"), c.change);
        CImportData::ImpVal value = MakeValue("Quelle\\Pfahl\\eta", "v", 3.0, "alt");
        // The sheet's Q is not covered by the result fingerprint, yet it is expected to be refused
        // whenever the calculation's part is changed or was calculated from other input.
        CImportData::ImpVal sheetValue = MakeValue("Quelle\\Q", "q", 4.0, "alt");
        if (c.bChanged) {
            EXPECT_EQ(CImportData::ImpVal::REFRESH_CHANGED_RESULT, value.Refresh(folder.Path().c_str()));
            EXPECT_DOUBLE_EQ(3.0, value.value);
            EXPECT_STREQ("alt", value.unit);
            EXPECT_STREQ("Datei 'Quelle.kvx': das Ergebnis wurde nach der Berechnung geändert, die Position ist neu "
                         "zu berechnen (alter Wert v=3.00 alt).",
                         value.message);
            EXPECT_EQ(CImportData::ImpVal::REFRESH_CHANGED_RESULT, sheetValue.Refresh(folder.Path().c_str()));
            EXPECT_DOUBLE_EQ(4.0, sheetValue.value);
        } else if (c.bInputEdited) {
            EXPECT_EQ(CImportData::ImpVal::REFRESH_OTHER_INPUT, value.Refresh(folder.Path().c_str()));
            EXPECT_DOUBLE_EQ(3.0, value.value);
            EXPECT_STREQ("alt", value.unit);
            EXPECT_STREQ("Datei 'Quelle.kvx' ist für ihre Eingabe nicht berechnet: die Eingabe wurde nach der Berechnung "
                         "geändert, die Position ist neu zu berechnen (alter Wert v=3.00 alt).",
                         value.message);
            // FoundNothingToTake is expected to treat REFRESH_OTHER_INPUT as a case with nothing
            // to take.
            EXPECT_TRUE(CImportData::ImpVal::FoundNothingToTake(CImportData::ImpVal::REFRESH_OTHER_INPUT));
            EXPECT_EQ(CImportData::ImpVal::REFRESH_OTHER_INPUT, sheetValue.Refresh(folder.Path().c_str()));
            EXPECT_DOUBLE_EQ(4.0, sheetValue.value);
        } else {
            EXPECT_EQ(CImportData::ImpVal::REFRESH_OK, value.Refresh(folder.Path().c_str()));
            EXPECT_DOUBLE_EQ(0.5, value.value);
            EXPECT_STREQ("", value.message);
            EXPECT_EQ(CImportData::ImpVal::REFRESH_OK, sheetValue.Refresh(folder.Path().c_str()));
            // Only asserts that Q was replaced, since it is 7 or, in the "sheet value changed"
            // case, 8.
            EXPECT_NE(4.0, sheetValue.value);
        }
    }
    EXPECT_EQ(0, NORVIK_GetOpenDocCount());
}

// A result calculated under another angle unit than the one set (none here: radians) holds for
// that unit only: nothing is taken, and the message names both units, not an edited input.
TEST_F(CPagesTest, RefreshNamesTheAngleUnitASourceWasCalculatedUnder)
{
    // No angle unit is set here, so the expected setting is radians ("Bogenmaß"). The messages
    // name "1" and "2" by their unit and show an unknown code "7" with its number. "0" matches the
    // setting and is taken.
    struct Case { const char* pszUnit; int nRefresh; const char* pszMessage; };
    const Case kCases[] = {
        { "1", CImportData::ImpVal::REFRESH_OTHER_ANGLE_UNIT,
          "Datei 'Quelle.kvx' ist unter einer anderen Winkeleinheit berechnet (Grad, eingestellt ist Bogenmaß), die "
          "Position ist neu zu berechnen (alter Wert v=3.00 alt)." },
        { "2", CImportData::ImpVal::REFRESH_OTHER_ANGLE_UNIT,
          "Datei 'Quelle.kvx' ist unter einer anderen Winkeleinheit berechnet (Gon, eingestellt ist Bogenmaß), die "
          "Position ist neu zu berechnen (alter Wert v=3.00 alt)." },
        { "7", CImportData::ImpVal::REFRESH_OTHER_ANGLE_UNIT,
          "Datei 'Quelle.kvx' ist unter einer anderen Winkeleinheit berechnet (Bogenmaß (angleUnit 7), eingestellt ist "
          "Bogenmaß), die Position ist neu zu berechnen (alter Wert v=3.00 alt)." },
        { "0", CImportData::ImpVal::REFRESH_OK, "" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszUnit);
        CTestFolder folder;
        // kNoChange keeps the file as calculated, so the angle unit alone decides each case.
        WriteCalculatedSource(folder.Path("Quelle.kvx"), kNoChange, c.pszUnit);
        CImportData::ImpVal value = MakeValue("Quelle\\Pfahl\\eta", "v", 3.0, "alt");
        EXPECT_EQ(c.nRefresh, value.Refresh(folder.Path().c_str()));
        EXPECT_STREQ(c.pszMessage, value.message);
        // The value 0.5 is taken only when the refresh returns REFRESH_OK; otherwise the old 3.0
        // stays.
        EXPECT_DOUBLE_EQ(c.nRefresh == CImportData::ImpVal::REFRESH_OK ? 0.5 : 3.0, value.value);
        // For these codes, FoundNothingToTake is expected to be true for every code except
        // REFRESH_OK.
        EXPECT_EQ(c.nRefresh != CImportData::ImpVal::REFRESH_OK, CImportData::ImpVal::FoundNothingToTake(c.nRefresh));
    }
    EXPECT_EQ(0, NORVIK_GetOpenDocCount());
}

// A pile position not calculated (no result, and no calculation's exports) offers what its
// variable sheet offers: that is derived from its input, not from a result.
TEST_F(CPagesTest, RefreshTakesTheSheetsValueOfAPilePositionNotCalculated)
{
    CTestFolder folder;
    // Removes the result, the folder exports and all three fingerprints, so the file looks like a
    // position that was never calculated, with only the sheet's Q left in its exports.
    WriteCalculatedSource(folder.Path("Quelle.kvx"), [](int hRoot) {
        NORVIK_DeleteAllElements(hRoot, "result");
        NORVIK_DeleteAllElements(Child(hRoot, "exports"), "folder");
        for (const char* pszName : { "input_fingerprint", "result_fingerprint", "result_input_fingerprint" })
            NORVIK_DeleteAttr(Child(hRoot, "info"), pszName);
    });
    CImportData::ImpVal sheetValue = MakeValue("Quelle\\Q", "q", 4.0, "alt");
    EXPECT_EQ(CImportData::ImpVal::REFRESH_OK, sheetValue.Refresh(folder.Path().c_str()));
    EXPECT_DOUBLE_EQ(7.0, sheetValue.value);
    EXPECT_STREQ("kN", sheetValue.unit);
    CImportData::ImpVal value = MakeValue("Quelle\\Pfahl\\eta", "v", 3.0, "alt");
    // The folder value is gone, so eta is expected as not found (REFRESH_NOT_FOUND) rather than as
    // a changed result.
    EXPECT_EQ(CImportData::ImpVal::REFRESH_NOT_FOUND, value.Refresh(folder.Path().c_str()));
    EXPECT_DOUBLE_EQ(3.0, value.value);
    EXPECT_EQ(0, NORVIK_GetOpenDocCount());
}

// The list of a position's sources to calculate first names a source whose result is an earlier
// version's, changed since its calculation or calculated under another angle unit, as one whose
// input changed.
TEST_F(CPagesTest, TheSourcesToCalculateIncludeAResultChangedSinceItsCalculation)
{
    // Each case writes the source, plus a target Ziel.kvx whose input vardef has one entry naming
    // Pfahl\eta of the source. The finder is then expected to list that one source with a single
    // to-calculate flag.
    struct Case
    {
        std::string strName;
        std::function<void(int hRoot)> change;
        int nToCalculate;
    };
    std::vector<Case> cases;
    for (const SourceChange& c : SourceChanges())
        cases.push_back({ c.pszName, c.change, c.bChanged || c.bOtherInput ? 1 : 0 });
    cases.push_back({ "an earlier version's result",
                      [](int hRoot) { NORVIK_DeleteAttr(Child(hRoot, "result"), "ergebnisform"); }, 1 });
    cases.push_back({ "calculated under another angle unit than the one set",
                      [](int hRoot) {
                          // After setting the angle unit, the result fingerprint is stored again
                          // from the current input, so the flag comes from the angle unit alone
                          // and not from a changed result.
                          NORVIK_SetInt(Child(hRoot, "result"), "winkeleinheit", 1);
                          CFingerPrint input;
                          input.FromElement(Child(hRoot, "input"));
                          StoreResultFingerprint(hRoot, input);
                      }, 1 });
    cases.push_back({ "stored before results carried the input they were calculated from (form 1)",
                      [](int hRoot) {
                          // A form-1 result without either result fingerprint stands for one
                          // stored before results carried their input, and it is expected to be
                          // calculated again.
                          NORVIK_SetString(Child(hRoot, "result"), "ergebnisform", "1");
                          NORVIK_DeleteAttr(Child(hRoot, "info"), "result_fingerprint");
                          NORVIK_DeleteAttr(Child(hRoot, "info"), "result_input_fingerprint");
                      }, 1 });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strName);
        CTestFolder folder;
        WriteCalculatedSource(folder.Path("Quelle.kvx"), c.change);
        // The target only needs an entry whose varPath names the source value; the finder is
        // expected to follow that path to Quelle.kvx in the same folder.
        const int hTarget = NORVIK_CreateDoc(folder.Path("Ziel.kvx").c_str());
        const int hEntry = NORVIK_AddChildElement(
            NORVIK_AddChildElement(NORVIK_AddChildElement(NORVIK_GetRootElement(hTarget), "input"), "vardef"), "entry");
        NORVIK_SetString(hEntry, "type", "6");
        NORVIK_SetString(hEntry, "varPath", "Quelle\\Pfahl\\eta");
        ASSERT_EQ(1, NORVIK_SaveDoc(hTarget));
        NORVIK_CloseDoc(hTarget);
        {
            CVarDef::CImpValPosListFinder finder;
            CStringArray sources;
            CArray<int, int> toCalculate;
            // Fills sources with the full path of each source position and toCalculate with one
            // flag per source, at the same index.
            finder.FindSourcePositions(folder.Path("Ziel.kvx").c_str(), sources, toCalculate);
            ASSERT_EQ(1, sources.GetSize());
            EXPECT_STREQ(folder.Path("Quelle.kvx").c_str(), sources[0]);
            ASSERT_EQ(1, toCalculate.GetSize());
            EXPECT_EQ(c.nToCalculate, toCalculate[0]);
        }
    }
    EXPECT_EQ(0, NORVIK_GetOpenDocCount());
}

// A source value is taken only when its text is a number as a whole: never 0, never the number
// it starts with. Otherwise value and unit stay, and the message names the file, the element,
// the attribute and the text as written; choosing such a value in the dialogs is refused alike.
TEST_F(CPagesTest, ASourceValueIsTakenOnlyWhenItIsANumber)
{
    // quoted: the text as the message quotes it; note: what it adds on a decimal comma.
    struct Case { const char* text; bool bNumber; double value; const char* quoted; const char* note; };
    // A value is taken only when the whole text is a number; blanks around it are accepted. A text
    // that is a number with a decimal comma gets a note with its dot form, where "1.200,5" reads
    // the dot as a thousands separator and gives "1200.5". Mixed text, a leading comma, "nan",
    // overflow and underflow get no note.
    const Case kCases[] = {
        { "12", true, 12.0, "", "" },
        { " 12 ", true, 12.0, "", "" },
        { "1.5e2", true, 150.0, "", "" },
        { "12,5", false, 0.0, "12,5", " (Dezimalkomma; eine Zahl steht hier mit Dezimalpunkt: \"12.5\")" },
        { "1.200,5", false, 0.0, "1.200,5", " (Dezimalkomma; eine Zahl steht hier mit Dezimalpunkt: \"1200.5\")" },
        { "-0,25", false, 0.0, "-0,25", " (Dezimalkomma; eine Zahl steht hier mit Dezimalpunkt: \"-0.25\")" },
        { "12,5 m", false, 0.0, "12,5 m", "" },
        { "1,2,3", false, 0.0, "1,2,3", "" },
        { "12.00,5", false, 0.0, "12.00,5", "" },
        { ",5", false, 0.0, ",5", "" },
        { "12abc", false, 0.0, "12abc", "" },
        { "", false, 0.0, "", "" },
        { "nan", false, 0.0, "nan", "" },
        { "1e400", false, 0.0, "1e400", "" },
        { "1e-400", false, 0.0, "1e-400", "" },
        { "\xEF\xBC\x91\xEF\xBC\x95", false, 0.0, "<U+FF11><U+FF15>", "" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        CTestFolder folder;
        // The file is written as raw text so that "val" holds exactly the text of the case, which
        // a typed setter would not write.
        folder.WriteFile("Quelle.kvx", std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                   "<root progname=\"PELKQ\" modulename=\"G1\"><exports>"
                                                   "<value desc=\"H\" varName=\"H\" val=\"") +
                                           c.text + "\" unit=\"kN\"/></exports></root>\n");
        CImportData::ImpVal value = MakeValue("Quelle\\H", "Quelle_H", 120.0, "alt");
        const int nResult = value.Refresh(folder.Path().c_str());
        if (c.bNumber) {
            EXPECT_EQ(CImportData::ImpVal::REFRESH_OK, nResult);
            // An exact comparison, since each accepted text here gives a value that a double holds
            // exactly.
            EXPECT_EQ(c.value, value.value);
            EXPECT_STREQ("kN", value.unit);
            EXPECT_STREQ("", value.message);
        } else {
            EXPECT_EQ(CImportData::ImpVal::REFRESH_NO_NUMBER, nResult);
            EXPECT_EQ(120.0, value.value) << "the stored value stays";
            EXPECT_STREQ("alt", value.unit);
            // The message names the file, the element path from the root, the attribute and the
            // quoted text, then the note, then the old value.
            EXPECT_EQ("Datei 'Quelle.kvx': im Element \"root/exports/value\" ist das Attribut \"val\" mit dem Text \"" +
                          std::string(c.quoted) + "\" keine Zahl" + c.note + " (alter Wert Quelle_H=120.00 alt).",
                      std::string(value.message));
        }

        // The dialogs list it, and take it only as a number.
        const int hDoc = NORVIK_OpenDoc(folder.Path("Quelle.kvx").c_str());
        CStringArray texts;
        CArray<CImportData::ImpVal, const CImportData::ImpVal&> values;
        // CollectExports applies the same rule for the dialogs. A value that is no number is still
        // listed, with "keine Zahl" in place of the number, and its message says it cannot be
        // taken.
        CollectExports(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "exports"), "Quelle", texts, values);
        NORVIK_CloseDoc(hDoc);
        ASSERT_EQ(1, values.GetSize());
        if (c.bNumber) {
            EXPECT_EQ(c.value, values[0].value);
            EXPECT_STREQ("", values[0].message);
        } else {
            EXPECT_STREQ("Quelle\\H [kN] = keine Zahl", texts[0]);
            EXPECT_EQ("Datei 'Quelle.kvx': im Element \"root/exports/value\" ist das Attribut \"val\" mit dem Text \"" +
                          std::string(c.quoted) + "\" keine Zahl" + c.note + ". Dieser Wert kann nicht übernommen werden.",
                      std::string(values[0].message));
        }
    }
    // A value without "val" has nothing to take either.
    CTestFolder folder;
    // A value without a "val" attribute is expected to give REFRESH_NO_NUMBER as well, with a
    // message that names the missing attribute instead of quoting a text.
    folder.WriteFile("Quelle.kvx", "<root><exports><folder desc=\"F\"><value desc=\"H\" unit=\"kN\"/></folder></exports></root>");
    CImportData::ImpVal value = MakeValue("Quelle\\F\\H", "h", 3.0, "alt");
    EXPECT_EQ(CImportData::ImpVal::REFRESH_NO_NUMBER, value.Refresh(folder.Path().c_str()));
    EXPECT_EQ(3.0, value.value);
    EXPECT_STREQ("Datei 'Quelle.kvx': der Wert 'H' hat keine Zahl, im Element \"root/exports/folder/value\" fehlt "
                 "das Attribut \"val\" "
                 "(alter Wert h=3.00 alt).",
                 value.message);
    EXPECT_EQ(0, NORVIK_GetOpenDocCount());
}

TEST_F(CPagesTest, RefreshWithoutFolderLooksInTheCurrentFolder)
{
    // The guard must be made before changing the directory, so the current directory is restored
    // for the tests that follow.
    CImportData::ImpVal value = MakeValue("Quelle\\Länge", "L", 0.0, "");
    CCurrentDirGuard guard;
    ASSERT_TRUE(SetCurrentDirectoryA(PagesFixtureFolder().c_str()));
    // Refresh without a folder is expected to look in the current directory, here the fixture
    // folder, which holds Quelle.kvx with Länge 12.5.
    EXPECT_EQ(CImportData::ImpVal::REFRESH_OK, value.Refresh());
    EXPECT_DOUBLE_EQ(12.5, value.value);
}

TEST(CImportDataTest, CopiesCarryNoMessage)
{
    // Every field except message is expected to be copied. A copy starts with an empty message,
    // and an assignment keeps the message the target already had.
    CImportData::ImpVal value = MakeValue("P\\A", "a", 2.0, "m");
    value.message = "Datei 'P.kvx' nicht gefunden";
    const CImportData::ImpVal copy(value);
    CImportData::ImpVal assigned;
    assigned.message = "bleibt";
    assigned = value;
    for (const CImportData::ImpVal* p : { &copy, const_cast<const CImportData::ImpVal*>(&assigned) }) {
        EXPECT_STREQ("P\\A", p->varPath);
        EXPECT_STREQ("Wert", p->desc);
        EXPECT_STREQ("a", p->varName);
        EXPECT_DOUBLE_EQ(2.0, p->value);
        EXPECT_STREQ("m", p->unit);
    }
    EXPECT_STREQ("", copy.message);
    EXPECT_STREQ("bleibt", assigned.message);
}

TEST(CImportDataTest, MultiValueFormRoundTrips)
{
    // An in-memory document is enough here: WriteXml and ReadXml work on a root element and the
    // document is never saved.
    const int hDoc = NORVIK_CreateDoc("");
    const int hRoot = NORVIK_GetRootElement(hDoc);
    CImportData data;
    data.m_values.Add(MakeValue("P\\A", "a", 1.5, "m"));
    data.m_values.Add(MakeValue("Q", "b", -2.0, "kN"));
    // Writes the count as numOfValues and one value child per record, with its index in "idx". The
    // dump shows doubles written as short as they read, so -2.0 becomes "-2".
    data.WriteXml(hRoot);
    EXPECT_EQ("root numOfValues=\"2\"\n"
              "  value idx=\"0\" varPath=\"P\\A\" desc=\"Wert\" varName=\"a\" value=\"1.5\" unit=\"m\"\n"
              "  value idx=\"1\" varPath=\"Q\" desc=\"Wert\" varName=\"b\" value=\"-2\" unit=\"kN\"\n",
              DumpTree(hRoot));

    // Records land at their index; an index outside the count and a count beyond the children
    // read nothing outside the list.
    NORVIK_SetInt(NORVIK_FindFirstChild(hRoot, "value"), "idx", 1);
    NORVIK_SetInt(NORVIK_FindNextChild(NORVIK_FindFirstChild(hRoot, "value"), "value"), "idx", 7);
    NORVIK_SetInt(hRoot, "numOfValues", 1000000000);
    CImportData read;
    read.ReadXml(hRoot);
    // Two entries are expected: the record with idx 1 lands at index 1, the one with idx 7 is
    // dropped, and slot 0 stays default with an empty path.
    ASSERT_EQ(2, read.m_values.GetSize());
    EXPECT_STREQ("", read.m_values[0].varPath);
    EXPECT_STREQ("P\\A", read.m_values[1].varPath);
    NORVIK_CloseDoc(hDoc);
}

// AddImportedValue matches an existing imported value by its path, ignoring letter case. It is
// expected to replace that row's contents or append a new row, and to add a heading in front only
// where the sheet needs one.
TEST_F(CPagesTest, AddImportedValueUpdatesOrAppends)
{
    CVarDef sheet;
    AddImportedValue(sheet, MakeValue("P\\A", "a", 1.0, "m"));
    // An empty sheet gets the value alone.
    ASSERT_EQ(1, sheet.GetEntryCount());
    EXPECT_EQ(CVarDef::TYPE_IMPVAL, sheet.m_entries[0]->type);

    // The same path in other letter case updates the row and adds nothing.
    AddImportedValue(sheet, MakeValue("p\\a", "a2", 2.0, "cm"));
    ASSERT_EQ(1, sheet.GetEntryCount());
    const CImportData::ImpVal& updated = static_cast<CVarDef::CVarDefImpVal*>(sheet.m_entries[0])->impVal;
    EXPECT_STREQ("a2", updated.varName);
    EXPECT_DOUBLE_EQ(2.0, updated.value);

    // A sheet that begins with a variable and has no imported value gets a heading first.
    CVarDef other;
    other.m_entries.Add(CVarDef::CreateEntry(CVarDef::TYPE_VARIABLE));
    // The sheet begins with a variable and holds no imported value, so the heading
    // "Lastübernahmen" with format 0 and 2 digits is inserted before the new value.
    AddImportedValue(other, MakeValue("P\\A", "a", 1.0, "m"));
    ASSERT_EQ(3, other.GetEntryCount());
    ASSERT_EQ(CVarDef::TYPE_HEADER, other.m_entries[1]->type);
    EXPECT_STREQ("Lastübernahmen", static_cast<CVarDef::CVarDefHeader*>(other.m_entries[1])->title);
    EXPECT_EQ(0, other.m_entries[1]->format);
    EXPECT_EQ(2, other.m_entries[1]->digits);
    EXPECT_EQ(CVarDef::TYPE_IMPVAL, other.m_entries[2]->type);
    // A second value of another path needs no second heading.
    AddImportedValue(other, MakeValue("P\\B", "b", 1.0, "m"));
    EXPECT_EQ(4, other.GetEntryCount());
}

TEST(CImportDataTest, VariableNamesAreDerivedFromPositionAndValue)
{
    // MakeImportVariableName is expected to drop the folder and every ".kvx" or ".KVX" extension,
    // but not other spellings. It replaces characters that are not allowed in a name with "_",
    // prefixes "P_" when the result would begin with a digit, and joins the file name and value
    // name with "_".
    struct Case { const char* file; const char* varName; const char* name; const char* why; };
    const Case kCases[] = {
        { "12a.kvx", "A", "P_12a_A", "a name beginning with a digit" },
        { "Pos 1.kvx", "M-max", "Pos_1_M_max", "blank and minus" },
        { "C:\\Projekt\\Stütze.KVX", "N", "St_tze_N", "folder, upper-case extension, umlaut" },
        { "Quelle.kvx", "", "Quelle_", "a value without name" },
        { "Wand.kvx.kvx", "x", "Wand_x", "every extension goes" },
        { "Lager.Kvx", "F", "Lager_Kvx_F", "only the two spellings are extensions" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_STREQ(c.name, MakeImportVariableName(c.file, c.varName));
    }
}

TEST(CImportDataTest, ExportsAreCollectedValuesFirstThenFolders)
{
    // Uses the fixture's Quelle.kvx, the same file the Refresh cases read.
    const int hDoc = NORVIK_OpenDoc((PagesFixtureFolder() + "\\Quelle.kvx").c_str());
    ASSERT_NE(0, hDoc);
    CStringArray texts;
    CArray<CImportData::ImpVal, const CImportData::ImpVal&> values;
    // The "alt" entry shows that texts are appended to the list given, so texts has one entry more
    // than values.
    texts.Add("alt");
    CollectExports(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "exports"), "Quelle", texts, values);
    NORVIK_CloseDoc(hDoc);
    // Values directly under exports come first, then each folder's values in order. Two folder
    // entries of the same path are both listed, and a value and a folder with the same name,
    // "Doppelt", both appear. Each text has the form "path [unit] = " followed by the value with
    // two decimals in a field of six characters.
    const char* const kExpected[][4] = {
        { "alt", "", "", "" },
        { "Quelle\\Länge [m] =  12.50", "Quelle\\Länge", "L", "m" },
        { "Quelle\\Doppelt [a] =   1.00", "Quelle\\Doppelt", "", "a" },
        { "Quelle\\Pfahl\\Kopfverschiebung [cm] =   0.42", "Quelle\\Pfahl\\Kopfverschiebung", "w_k", "cm" },
        { "Quelle\\Pfahl\\Kopfverschiebung [cm] =   9.99", "Quelle\\Pfahl\\Kopfverschiebung", "w_k", "cm" },
        { "Quelle\\Doppelt\\Doppelt [b] =   2.00", "Quelle\\Doppelt\\Doppelt", "", "b" },
    };
    ASSERT_EQ(6, texts.GetSize());
    ASSERT_EQ(5, values.GetSize());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(kExpected[i][0], texts[i]);
        if (i == 0)
            continue;
        EXPECT_STREQ(kExpected[i][1], values[i - 1].varPath);
        EXPECT_STREQ(kExpected[i][2], values[i - 1].varName);
        EXPECT_STREQ(kExpected[i][3], values[i - 1].unit);
    }
    // The collected value keeps the export's own description, not the "Wert" used by MakeValue.
    EXPECT_STREQ("Kopfverschiebung", values[2].desc);
    EXPECT_DOUBLE_EQ(0.42, values[2].value);
}

TEST(CImportDataTest, ExportFoldersAreFollowedToABoundedDepth)
{
    const int hDoc = NORVIK_CreateDoc("");
    int hFolder = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "exports");
    const int hExports = hFolder;
    // Builds 100 nested folders, each with one value, below exports.
    for (int nDepth = 0; nDepth < 100; ++nDepth) {
        const int hValue = NORVIK_AddChildElement(hFolder, "value");
        NORVIK_SetString(hValue, "desc", "v");
        hFolder = NORVIK_AddChildElement(hFolder, "folder");
        NORVIK_SetString(hFolder, "desc", "f");
    }
    CStringArray texts;
    CArray<CImportData::ImpVal, const CImportData::ImpVal&> values;
    CollectExports(hExports, "P", texts, values);
    NORVIK_CloseDoc(hDoc);
    // Collecting stops after 64 folder levels below exports, so 65 of the 100 values are expected.
    EXPECT_EQ(65, values.GetSize()) << "the exports element and 64 folders below it";
}

TEST_F(CPagesTest, PositionFilesAreListedSortedWithoutRegardToCase)
{
    CTestFolder folder;
    // Only files ending in ".kvx", in any letter case, are expected to be listed. The ".txt" file,
    // the ".bak" file and the folder named "ordner.kvx" are left out.
    for (const char* pszName : { "b.kvx", "A.kvx", "c.KVX", "a1.kvx", "notiz.txt", "d.kvx.bak" })
        folder.WriteFile(pszName, "x");
    folder.MakeFolder("ordner.kvx");
    CStringArray names;
    names.Add("alt");
    // The list given starts with "alt" to show it is replaced, not appended to.
    ListPositionFiles(folder.Path().c_str(), names);
    std::string strNames;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        strNames += std::string(names[i]) + "|";
    // Sorted ignoring letter case: "A.kvx" comes before "a1.kvx" because "." sorts before "1".
    EXPECT_EQ("A.kvx|a1.kvx|b.kvx|c.KVX|", strNames);
    // A folder that does not exist leaves the list empty.
    ListPositionFiles((folder.Path() + "\\fehlt").c_str(), names);
    EXPECT_EQ(0, names.GetSize());
}

namespace
{
// The sheet as one line per row: "H:title", "V:name", "I:path=name".
std::string SheetRows(const CVarDef& sheet)
{
    // Writes one line per row: "H:" with the heading's title, "V:" with the variable's name, or
    // "I:" with the imported value's path and name.
    std::string out;
    for (int i = 0; i < sheet.GetEntryCount(); ++i) {
        const CVarDef::CVarDefEntry* pEntry = sheet.m_entries[i];
        // A null row is written as "-", so a row that Sync leaves empty shows up in the expected
        // text.
        if (pEntry == NULL)
            out += "-";
        else if (pEntry->type == CVarDef::TYPE_HEADER)
            out += "H:" + std::string(static_cast<const CVarDef::CVarDefHeader*>(pEntry)->title);
        else if (pEntry->type == CVarDef::TYPE_VARIABLE)
            out += "V:" + std::string(static_cast<const CVarDef::CVarDefVariable*>(pEntry)->varName);
        else if (pEntry->type == CVarDef::TYPE_IMPVAL) {
            const CImportData::ImpVal& value = static_cast<const CVarDef::CVarDefImpVal*>(pEntry)->impVal;
            out += "I:" + std::string(value.varPath) + "=" + std::string(value.varName);
        }
        out += "\n";
    }
    return out;
}

CVarDef::CVarDefEntry* Row(int nType, const char* pszText)
{
    // Creates the row through CreateEntry. An imported row gets the name "alt", so the cases show
    // that syncing takes the chosen name and that FindDuplicateVariableName ignores the name being
    // replaced.
    CVarDef::CVarDefEntry* pEntry = CVarDef::CreateEntry(nType);
    if (nType == CVarDef::TYPE_HEADER)
        static_cast<CVarDef::CVarDefHeader*>(pEntry)->title = pszText;
    else if (nType == CVarDef::TYPE_VARIABLE)
        static_cast<CVarDef::CVarDefVariable*>(pEntry)->varName = pszText;
    else if (nType == CVarDef::TYPE_IMPVAL)
        static_cast<CVarDef::CVarDefImpVal*>(pEntry)->impVal = MakeValue(pszText, "alt", 1.0, "m");
    return pEntry;
}
}  // namespace

TEST(CImportDataTest, SyncBringsTheSheetInLineWithTheChosenValues)
{
    struct Case
    {
        // Each row is a type and a text: a heading title, a variable name or an import path, as
        // Row uses it.
        std::vector<std::pair<int, const char*>> rows;
        std::vector<std::pair<const char*, const char*>> chosen;   // path, name
        const char* expected;
        const char* why;
    };
    const int H = CVarDef::TYPE_HEADER, V = CVarDef::TYPE_VARIABLE, I = CVarDef::TYPE_IMPVAL;
    // SyncImportedValues is expected to keep an imported row whose path is chosen (ignoring case)
    // and give it the chosen contents, and to remove imported rows that are not chosen. It inserts
    // new values in the chosen order after the last kept imported row, or after the place of a
    // removed one. A heading is added only when the sheet begins with a variable and holds no
    // imported value.
    const Case kCases[] = {
        { {}, { { "P\\A", "P_A" } }, "I:P\\A=P_A\n", "an empty sheet takes the value alone" },
        { { { V, "a" } }, { { "P\\A", "P_A" }, { "P\\B", "P_B" } },
          "V:a\nH:Lastübernahmen\nI:P\\A=P_A\nI:P\\B=P_B\n", "a heading before the first imported value" },
        { { { H, "Kopf" }, { V, "a" } }, { { "P\\A", "P_A" } }, "H:Kopf\nV:a\nI:P\\A=P_A\n",
          "a sheet beginning with a heading needs none" },
        { { { H, "Kopf" }, { I, "P\\A" }, { V, "a" } }, { { "p\\a", "neu" } }, "H:Kopf\nI:p\\a=neu\nV:a\n",
          "a kept value takes the chosen contents, letter case aside" },
        { { { H, "Kopf" }, { I, "P\\A" }, { I, "P\\B" }, { V, "a" } }, {}, "H:Kopf\nV:a\n",
          "nothing chosen: every imported value goes, headings stay" },
        { { { I, "P\\A" }, { V, "a" }, { I, "P\\B" }, { V, "b" } }, { { "P\\A", "x" }, { "P\\C", "c" } },
          "I:P\\A=x\nV:a\nI:P\\C=c\nV:b\n", "a new value after the row before the last one removed" },
        { { { I, "P\\A" }, { V, "a" } }, { { "P\\A", "x" }, { "P\\B", "y" }, { "P\\C", "z" } },
          "I:P\\A=x\nI:P\\B=y\nI:P\\C=z\nV:a\n", "new values in their order after the last one kept" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CVarDef sheet;
        for (const auto& row : c.rows)
            sheet.m_entries.Add(Row(row.first, row.second));
        CArray<CImportData::ImpVal, const CImportData::ImpVal&> chosen;
        for (const auto& value : c.chosen)
            chosen.Add(MakeValue(value.first, value.second, 2.0, "kN"));
        // The heading text is passed in, and it is the title of the heading that the second case
        // expects.
        SyncImportedValues(sheet, chosen, "Lastübernahmen");
        EXPECT_EQ(c.expected, SheetRows(sheet));
    }
}

TEST(CImportDataTest, DuplicateVariableNamesAreFound)
{
    // The sheet holds the variable "L" and an imported value "P\A" with the name "alt".
    CVarDef sheet;
    sheet.m_entries.Add(Row(CVarDef::TYPE_VARIABLE, "L"));
    sheet.m_entries.Add(Row(CVarDef::TYPE_IMPVAL, "P\\A"));
    struct Case { std::vector<const char*> names; BOOL duplicate; const char* name; };
    // Names are expected to be compared with letter case, so "l" does not clash with "L". The
    // replaced name "alt" and empty names do not count as duplicates.
    const Case kCases[] = {
        { { "P_A", "P_B" }, FALSE, "sentinel" },
        { { "P_A", "P_A" }, TRUE, "P_A" },
        { { "L" }, TRUE, "L" },
        { { "l" }, FALSE, "sentinel" },
        { { "alt" }, FALSE, "sentinel" },     // the name of the imported value the choice replaces
        { { "", "" }, FALSE, "sentinel" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CArray<CImportData::ImpVal, const CImportData::ImpVal&> chosen;
        for (const char* pszName : c.names)
            chosen.Add(MakeValue("P\\X", pszName, 1.0, ""));
        // When no duplicate is found, strName is expected to stay untouched, so it keeps
        // "sentinel".
        CString strName("sentinel");
        EXPECT_EQ(c.duplicate, FindDuplicateVariableName(sheet, chosen, strName));
        EXPECT_STREQ(c.name, strName);
    }
}

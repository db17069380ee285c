// The calculation sequence: what runs when, what the outcome says, what the fingerprints keep.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <richedit.h>

#include <functional>
#include <string>
#include <vector>

#include <norvik.h>

#include "CFingerPrint.h"
#include "CMessageBoxRecorder.h"
#include "CPlauCtrlV2.h"
#include "CRegSettings.h"
#include "CRichTextCtrl.h"
#include "CVistrel2D.h"
#include "PositionCalcSupport.h"
#include "ResultFingerprint.h"
#include "vistrel.h"
#include "FakeGraph2D.h"

namespace
{
struct Outcome
{
    int bCalculated, bPlausibilityOk, bNoResult, bCancelled;
};

Outcome Calc(CBaseData& data, BOOL bWithOutput = FALSE, BOOL bRedraw = FALSE)
{
    CalcResult result{ -1, -1, -1, -1 };
    EXPECT_EQ(&result, data.Calculate(&result, bWithOutput, bRedraw));
    return Outcome{ result.bCalculated, result.bPlausibilityOk, result.bNoResult, result.bCancelled };
}

void ExpectOutcome(const Outcome& expected, const Outcome& got)
{
    EXPECT_EQ(expected.bCalculated, got.bCalculated) << "bCalculated";
    EXPECT_EQ(expected.bPlausibilityOk, got.bPlausibilityOk) << "bPlausibilityOk";
    EXPECT_EQ(expected.bNoResult, got.bNoResult) << "bNoResult";
    EXPECT_EQ(expected.bCancelled, got.bCancelled) << "bCancelled";
}

std::vector<std::string> BoxTexts()
{
    std::vector<std::string> texts;
    for (const CMessageBoxRecorder::Box& box : CMessageBoxRecorder::Boxes())
        texts.push_back(box.text);
    return texts;
}

CFingerPrint StoredFingerprint(int hDoc, const char* pszName)
{
    BYTE bytes[16] = {};
    const int hInfo = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "info");
    EXPECT_EQ(16, NORVIK_GetBinDataLength(hInfo, pszName)) << pszName;
    NORVIK_GetBinDataN(hInfo, pszName, bytes, 16);
    CFingerPrint fingerprint;
    fingerprint.SetBytes(bytes);
    return fingerprint;
}

bool IsZero(const CFingerPrint& fingerprint)
{
    return fingerprint == CFingerPrint();
}

bool FileExists(const std::string& strPath)
{
    return GetFileAttributesA(strPath.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A pile position's input whose own combination names the persistent setting at the transient one.
void SetProofOfOtherSetting(int hRoot)
{
    NORVIK_SetString(hRoot, "progname", "PELK");
    const int hInput = NORVIK_FindFirstChild(hRoot, "input");
    NORVIK_SetInt(NORVIK_AddChildElement(hInput, "steu"), "lastfall", 1);
    const int hResults = NORVIK_AddChildElement(NORVIK_AddChildElement(hInput, "lastUeberlagerung"), "results");
    const int hResult = NORVIK_AddChildElement(hResults, "result");
    NORVIK_SetString(hResult, "art", "GZT BS-P");
    NORVIK_SetString(hResult, "regel", "1.35*(1)");
}

// How a modal dialog is answered.
void Press(CDialog* pDlg, int nId)
{
    pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), 0);
}
}

TEST_F(CCalculationTest, OutcomeOfTheSituations)
{
    struct Case
    {
        const char* pszModule;
        const char* pszMode;
        Outcome expected;
        int nCalls;                         // calls of the calculation routine
        std::vector<std::string> boxes;
        const char* pszWhy;
    };
    const Case cases[] = {
        { "G1", "", { 1, 1, 0, 0 }, 1, {}, "calculated" },
        { "G1", "abbruch", { 0, 1, 0, 0 }, 1, {}, "the routine gave up: not calculated, result read" },
        { "G1", "none", { 0, 1, 1, 0 }, 1, {}, "the routine wrote nothing" },
        { "G1", "results", { 1, 1, 0, 0 }, 1, {}, "\"results\" counts as calculated" },
        { "G1", "throw", { 0, 1, 1, 0 }, 1, { "Fehler in der Rechenroutine." }, "the routine threw" },
        { "G4", "", { 0, 1, 1, 0 }, 0,
          { "Die dll 'fehlt.dll' wurde nicht gefunden!",
            "Fehler beim Aufruf der Berechnungsroutine.\nPosition kann nicht gerechnet werden!" },
          "missing library" },
        { "G5", "", { 0, 1, 1, 0 }, 0,
          { "Die Funktion 'Fehlt' in der dll 'testcalc.dll' wurde nicht gefunden!",
            "Fehler beim Aufruf der Berechnungsroutine.\nPosition kann nicht gerechnet werden!" },
          "missing routine" },
        { "G6", "", { 1, 1, 0, 0 }, 0, {}, "routine of the host" },
        { "X9", "", { 0, 0, 0, 0 }, 0, { "Unbekannte Programm-Kennung CALC/X9" }, "unknown program" },
    };
    CTestFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        const int hDoc = MakePosition(folder, "pos.kvx", c.pszModule, c.pszMode);
        CCalcTestData data;
        data.Open(hDoc);
        CMessageBoxRecorder boxes;
        ExpectOutcome(c.expected, Calc(data));
        EXPECT_EQ(c.boxes, BoxTexts());
        EXPECT_EQ(c.nCalls, RootInt(hDoc, "testCalcCount"));
        EXPECT_EQ(0, data.m_bInCalc);
        NORVIK_CloseDoc(hDoc);
    }
}

TEST_F(CCalculationTest, UnchangedInputSkipsTheRoutineAndRereadsResults)
{
    CTestFolder folder;
    const int hDoc = MakePosition(folder, "pos.kvx", "G1");
    CCalcTestData data;
    data.Open(hDoc);
    ExpectOutcome({ 1, 1, 0, 0 }, Calc(data));
    EXPECT_EQ("Berechnung fehlerfrei beendet.", std::string(data.m_strMessage));
    EXPECT_FALSE(data.IsResultOutdated());

    // Again without changes: nothing is checked or calculated, the results are read again.
    data.m_strMessage = "weg";
    ExpectOutcome({ 0, 0, 0, 0 }, Calc(data));
    EXPECT_EQ(1, RootInt(hDoc, "testCalcCount"));
    EXPECT_EQ(1, data.m_nChecks);
    EXPECT_EQ("Berechnung fehlerfrei beendet.", std::string(data.m_strMessage));

    // Changed input: checked and calculated once more.
    data.m_strInput = "2";
    data.WriteDocument(hDoc);
    EXPECT_TRUE(data.IsResultOutdated());
    ExpectOutcome({ 1, 1, 0, 0 }, Calc(data));
    EXPECT_EQ(2, RootInt(hDoc, "testCalcCount"));
    EXPECT_EQ(2, data.m_nChecks);
    EXPECT_EQ(0, NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "rtfFiles"));
    NORVIK_CloseDoc(hDoc);
}

namespace
{
// Calculates a position with its output, changes its stored result (the root and the result
// element given) and calculates again: the routine and the output routine run again exactly
// when bAgain, and the result is this version's own afterwards.
void ExpectCalculatedAgainAfter(const CTestFolder& folder, bool bAgain,
                                const std::function<void(int hRoot, int hResult)>& change)
{
    const int hDoc = MakePosition(folder, "pos.kvx", "G1");
    CCalcTestData data;
    data.Open(hDoc);
    ExpectOutcome({ 1, 1, 0, 0 }, Calc(data, TRUE));
    EXPECT_FALSE(data.IsResultOutdated());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    change(hRoot, NORVIK_FindFirstChild(hRoot, "result"));
    EXPECT_EQ(bAgain, data.IsResultOutdated() != FALSE);
    ExpectOutcome(bAgain ? Outcome{ 1, 1, 0, 0 } : Outcome{ 0, 0, 0, 0 }, Calc(data, TRUE));
    EXPECT_EQ(bAgain ? 2 : 1, RootInt(hDoc, "testCalcCount"));
    EXPECT_EQ(bAgain ? 2 : 1, RootInt(hDoc, "testRtfCount"));
    EXPECT_FALSE(data.IsResultOutdated());
    NORVIK_CloseDoc(hDoc);
}
}

TEST_F(CCalculationTest, AResultOfAnotherFormIsCalculatedAgainWithItsOutput)
{
    // A result stored by an earlier version (without the form's number) or by another one
    // lacks what this version reports: with the same input it is calculated again, as a missing
    // result is, and so is its result document.
    struct Case { const char* pszForm; bool bAgain; const char* pszWhy; };
    const Case cases[] = {
        { nullptr, true, "no form: an earlier version's" },
        { "0", true, "form 0" },
        { "1", true, "form 1: an earlier version's, stored without the input it was calculated from" },
        { "3", true, "a later form" },
        { "-1", true, "a form no version writes" },
        { "", true, "an empty form" },
        { "2abc", true, "a damaged form: another one, the position is not refused" },
        { "2.0", true, "a form no version writes so" },
        { "2", false, "this version's form" },
    };
    CTestFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        ExpectCalculatedAgainAfter(folder, c.bAgain, [&c](int, int hResult) {
            EXPECT_EQ(2, NORVIK_GetInt(hResult, "ergebnisform"));
            if (c.pszForm == nullptr)
                NORVIK_DeleteAttr(hResult, "ergebnisform");
            else
                NORVIK_SetString(hResult, "ergebnisform", c.pszForm);
        });
    }
}

TEST_F(CCalculationTest, AResultChangedSinceItWasCalculatedIsCalculatedAgain)
{
    // The calculation stores the fingerprint of its result with the input's: a result of this
    // form and of unchanged input that was changed since (by hand, by a tool, by a copy) is not
    // the one calculated, and is calculated again with its output.
    struct Case { std::function<void(int hRoot, int hResult)> change; bool bAgain; const char* pszWhy; };
    const Case cases[] = {
        { [](int, int hResult) { NORVIK_DeleteAttr(hResult, "message"); }, true, "an attribute removed" },
        { [](int, int hResult) { NORVIK_SetString(hResult, "abbruch", "0.0"); }, true, "a number written otherwise" },
        { [](int, int hResult) { NORVIK_SetString(hResult, "abbruch", "x"); }, true, "a number damaged" },
        { [](int, int hResult) { NORVIK_SetString(hResult, "nicht_erfuellt", ""); }, true, "an attribute added" },
        { [](int, int hResult) { NORVIK_AddChildElement(hResult, "nachweis"); }, true, "an element added" },
        { [](int hRoot, int) { NORVIK_DeleteAttr(NORVIK_FindFirstChild(hRoot, "info"), "result_fingerprint"); }, true,
          "no fingerprint of the result: stored before it was" },
        { [](int hRoot, int) {
              BYTE bytes[16] = { 1 };
              NORVIK_SetBinData(NORVIK_FindFirstChild(hRoot, "info"), "result_fingerprint", 16, bytes, 1);
          }, true, "another result's fingerprint" },
        { [](int, int hResult) { NORVIK_SetString(hResult, "message", "Berechnung fehlerfrei beendet."); }, false,
          "written again as it was" },
        { [](int, int) {}, false, "unchanged" },
    };
    CTestFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        ExpectCalculatedAgainAfter(folder, c.bAgain, c.change);
    }
}

TEST_F(CCalculationTest, OnlyResultsWithoutResultAreCalculatedEveryTime)
{
    CTestFolder folder;
    const int hDoc = MakePosition(folder, "pos.kvx", "G1", "results");
    CCalcTestData data;
    data.Open(hDoc);
    ExpectOutcome({ 1, 1, 0, 0 }, Calc(data));
    ExpectOutcome({ 1, 1, 0, 0 }, Calc(data));
    EXPECT_EQ(2, RootInt(hDoc, "testCalcCount"));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CCalculationTest, EarlyReturnsAndExceptions)
{
    CTestFolder folder;
    CMessageBoxRecorder boxes;
    CCalcTestData data;
    // No document: nothing said.
    ExpectOutcome({ 0, 1, 0, 0 }, Calc(data));
    const int hDoc = MakePosition(folder, "pos.kvx", "G1");
    data.Open(hDoc);
    // A nested call leaves the running one alone.
    data.m_bInCalc = 1;
    ExpectOutcome({ 0, 1, 0, 0 }, Calc(data));
    EXPECT_EQ(1, data.m_bInCalc);
    EXPECT_EQ(0, RootInt(hDoc, "testCalcCount"));
    data.m_bInCalc = 0;
    // An exception of the module ends the sequence and clears the guard.
    data.m_bThrowOnWrite = true;
    ExpectOutcome({ 0, 1, 0, 0 }, Calc(data));
    EXPECT_EQ(0, data.m_bInCalc);
    EXPECT_EQ(0, RootInt(hDoc, "testCalcCount"));
    EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty());
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CCalculationTest, StoredInputFingerprintOfAnyOtherLengthForcesACalculation)
{
    CTestFolder folder;
    const int hDoc = MakePosition(folder, "pos.kvx", "G1");
    CCalcTestData data;
    data.Open(hDoc);
    Calc(data);
    const int hInfo = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "info");
    // The right 16 bytes followed by more: read as zero, never past the buffer.
    CFingerPrint current;
    data.GetInputFingerprint(&current);
    std::vector<BYTE> longer(current.GetBytes(), current.GetBytes() + 16);
    longer.resize(40, 0xAB);
    NORVIK_SetBinData(hInfo, "input_fingerprint", 40, longer.data(), 1);
    EXPECT_TRUE(data.IsResultOutdated());
    ExpectOutcome({ 1, 1, 0, 0 }, Calc(data));
    EXPECT_EQ(2, RootInt(hDoc, "testCalcCount"));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CCalculationTest, OutputRoutineRunsOnlyWhenTheOutputIsMissingOrChanged)
{
    CTestFolder folder;
    const int hDoc = MakePosition(folder, "Pos.KVX", "G1");
    const std::string strOutput = folder.Path("Pos.rtf");
    CCalcTestData data;
    data.Open(hDoc);
    CString strName;
    EXPECT_EQ(CString(folder.Path("Pos.rtf").c_str()), *data.GetOutputFileName(&strName));

    // First with output: the calculation without its output, then the output routine.
    ExpectOutcome({ 1, 1, 0, 0 }, Calc(data, TRUE));
    EXPECT_EQ(0, RootInt(hDoc, "testCalcFlag"));
    EXPECT_EQ(1, RootInt(hDoc, "testRtfCount"));
    EXPECT_EQ(1, RootInt(hDoc, "testRtfFlag"));
    EXPECT_TRUE(FileExists(strOutput));
    CFingerPrint output;
    data.GetOutputFingerprint(&output);
    EXPECT_FALSE(IsZero(output));
    EXPECT_EQ(output, StoredFingerprint(hDoc, "output_fingerprint"));

    // Unchanged: neither runs.
    ExpectOutcome({ 0, 0, 0, 0 }, Calc(data, TRUE));
    EXPECT_EQ(1, RootInt(hDoc, "testCalcCount"));
    EXPECT_EQ(1, RootInt(hDoc, "testRtfCount"));

    // The output deleted: only the output routine runs.
    DeleteFileA(strOutput.c_str());
    ExpectOutcome({ 0, 0, 0, 0 }, Calc(data, TRUE));
    EXPECT_EQ(1, RootInt(hDoc, "testCalcCount"));
    EXPECT_EQ(2, RootInt(hDoc, "testRtfCount"));
    EXPECT_TRUE(FileExists(strOutput));

    // The output changed behind the position's back: written anew.
    FILE* pFile = fopen(strOutput.c_str(), "ab");
    fputs("x", pFile);
    fclose(pFile);
    EXPECT_TRUE(data.CompareOutputFingerprint());
    Calc(data, TRUE);
    EXPECT_EQ(3, RootInt(hDoc, "testRtfCount"));
    EXPECT_EQ("{\\rtf1\\ansi Ausgabe 3\\par}", CTestFolder::ReadFile(strOutput));

    // A calculation without output after a change marks the output as not valid.
    data.m_strInput = "2";
    Calc(data, FALSE);
    EXPECT_TRUE(IsZero(StoredFingerprint(hDoc, "output_fingerprint")));
    Calc(data, TRUE);
    EXPECT_EQ(4, RootInt(hDoc, "testRtfCount"));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CCalculationTest, ProgramsWithoutOutputRoutine)
{
    CTestFolder folder;
    // Calculation library only: it writes the output itself, and runs again for a lost output.
    {
        const int hDoc = MakePosition(folder, "nur.kvx", "G2");
        CCalcTestData data;
        data.Open(hDoc);
        ExpectOutcome({ 1, 1, 0, 0 }, Calc(data, TRUE));
        EXPECT_EQ(1, RootInt(hDoc, "testCalcFlag"));
        EXPECT_TRUE(FileExists(folder.Path("nur.rtf")));
        DeleteFileA(folder.Path("nur.rtf").c_str());
        ExpectOutcome({ 1, 1, 0, 0 }, Calc(data, TRUE));
        EXPECT_EQ(2, RootInt(hDoc, "testCalcCount"));
        EXPECT_TRUE(FileExists(folder.Path("nur.rtf")));
        NORVIK_CloseDoc(hDoc);
    }
    // An output library without routine: the calculation gets flag 0, no output routine runs.
    {
        const int hDoc = MakePosition(folder, "ohne.kvx", "G3");
        CCalcTestData data;
        data.Open(hDoc);
        ExpectOutcome({ 1, 1, 0, 0 }, Calc(data, TRUE));
        EXPECT_EQ(0, RootInt(hDoc, "testCalcFlag"));
        EXPECT_EQ(0, RootInt(hDoc, "testRtfCount"));
        EXPECT_FALSE(FileExists(folder.Path("ohne.rtf")));
        NORVIK_CloseDoc(hDoc);
    }
}

TEST_F(CCalculationTest, PositionWithoutFileNameAndOddNames)
{
    CTestFolder folder;
    // Unnamed: no output path, so the output side runs every time and its fingerprint is zero.
    {
        const int hDoc = NORVIK_CreateDoc("");
        NORVIK_SetString(NORVIK_GetRootElement(hDoc), "progname", "CALC");
        NORVIK_SetString(NORVIK_GetRootElement(hDoc), "modulename", "G1");
        CCalcTestData data;
        data.Open(hDoc);
        CString strName = "sentinel";
        EXPECT_EQ(CString(""), *data.GetOutputFileName(&strName));
        Calc(data, TRUE);
        Calc(data, TRUE);
        EXPECT_EQ(1, RootInt(hDoc, "testCalcCount"));
        EXPECT_EQ(2, RootInt(hDoc, "testRtfCount"));
        EXPECT_TRUE(IsZero(StoredFingerprint(hDoc, "output_fingerprint")));
        NORVIK_CloseDoc(hDoc);
    }
    // A position saved under another extension: its own file is never the output to delete.
    {
        const int hDoc = MakePosition(folder, "pos.rtf", "G1");
        CCalcTestData data;
        data.Open(hDoc);
        CString strName;
        EXPECT_EQ(CString(folder.Path("pos.rtf.rtf").c_str()), *data.GetOutputFileName(&strName));
        Calc(data, TRUE);
        NORVIK_CloseDoc(hDoc);
        const int hAgain = NORVIK_OpenDoc(folder.Path("pos.rtf").c_str());
        EXPECT_NE(0, hAgain);
        NORVIK_CloseDoc(hAgain);
    }
}

TEST_F(CCalculationTest, LockedOutputGetsAZeroFingerprint)
{
    CTestFolder folder;
    const int hDoc = MakePosition(folder, "pos.kvx", "G1");
    CCalcTestData data;
    data.Open(hDoc);
    Calc(data, TRUE);
    EXPECT_FALSE(IsZero(StoredFingerprint(hDoc, "output_fingerprint")));
    // A viewer holds the file: it may change it, so it is not trusted.
    const HANDLE hFile = CreateFileA(folder.Path("pos.rtf").c_str(), GENERIC_READ, FILE_SHARE_READ, NULL,
                                     OPEN_EXISTING, 0, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, hFile);
    data.StoreOutputFingerprint();
    CloseHandle(hFile);
    EXPECT_TRUE(IsZero(StoredFingerprint(hDoc, "output_fingerprint")));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CCalculationTest, RefusedSimpleCheckListsItsTextsAndCalculatesNothing)
{
    CTestFolder folder;
    const int hDoc = MakePosition(folder, "pos.kvx", "G1");
    CCalcTestData data;
    data.Open(hDoc);
    data.m_refusals = { "Pfahllänge fehlt.", "Keine Bodenschicht." };
    int nItems = -1;
    {
        CScopedModalAnswers answers({ [&nItems](CDialog* pDlg) {
            nItems = static_cast<int>(pDlg->GetDlgItem(IDC_PLAU_TREE)->SendMessage(TVM_GETCOUNT));
            Press(pDlg, IDOK);
        } });
        ExpectOutcome({ 0, 0, 0, 0 }, Calc(data, TRUE));
        EXPECT_EQ(1, answers.Shown());
    }
    EXPECT_EQ(2, nItems);
    EXPECT_EQ(0, RootInt(hDoc, "testCalcCount"));
    EXPECT_EQ(0, RootInt(hDoc, "testRtfCount"));
    EXPECT_TRUE(IsZero(StoredFingerprint(hDoc, "input_fingerprint")));
    // Refused without texts: no dialog, and the next call checks again.
    data.m_refusals.clear();
    ExpectOutcome({ 1, 1, 0, 0 }, Calc(data));
    EXPECT_EQ(2, data.m_nChecks);
    NORVIK_CloseDoc(hDoc);
}

// The result document of other input goes; a refused check must not leave an empty one in its
// place, which the preview's buttons would then open as the result.
TEST_F(CCalculationTest, RefusedCheckWithOutputLeavesNoEmptyResultDocument)
{
    CTestFolder folder;
    const int hDoc = MakePosition(folder, "pos.kvx", "G1");
    const std::string strOutput = folder.Path("pos.rtf");
    CCalcTestData data;
    data.Open(hDoc);
    ExpectOutcome({ 1, 1, 0, 0 }, Calc(data, TRUE));
    ASSERT_TRUE(FileExists(strOutput));

    data.ClearInputFingerprint();
    data.m_refusals = { "Pfahllänge fehlt." };
    {
        CScopedModalAnswers answers({ [](CDialog* pDlg) { Press(pDlg, IDOK); } });
        ExpectOutcome({ 0, 0, 0, 0 }, Calc(data, TRUE));
    }
    EXPECT_FALSE(FileExists(strOutput));
    EXPECT_TRUE(IsZero(StoredFingerprint(hDoc, "output_fingerprint")));
    EXPECT_EQ(1, RootInt(hDoc, "testRtfCount"));
    NORVIK_CloseDoc(hDoc);
}

// Without a window a refusal of the input, by the check or by the calculation's reading of it,
// is not saved: the result document of the result before stays as it was, and none is written.
// In a window the check's refusal takes that document with it, and the reading's break-off is
// written as the result it is.
TEST_F(CCalculationTest, ARefusalWithoutAWindowLeavesTheResultDocumentAsItWas)
{
    const std::string strFirst = "{\\rtf1\\ansi Ausgabe 1\\par}";
    const struct
    {
        const char* pszCase;
        bool bUser;
        bool bReading;              // refused by the reading, not by the check
        const char* pszDocument;    // after the refused run; null: none
        int nRtfCalls;
    } cases[] = {
        { "the check, without a window", false, false, strFirst.c_str(), 1 },
        { "the reading, without a window", false, true, strFirst.c_str(), 1 },
        { "the check, in a window", true, false, nullptr, 1 },
        { "the reading, in a window", true, true, "{\\rtf1\\ansi Ausgabe 2\\par}", 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        CTestFolder folder;
        const int hDoc = MakePosition(folder, "pos.kvx", "G1");
        const std::string strOutput = folder.Path("pos.rtf");
        CCalcTestData data;
        data.m_bSilent = !c.bUser;
        data.Open(hDoc);
        ExpectOutcome({ 1, 1, 0, 0 }, Calc(data, TRUE));
        ASSERT_EQ(strFirst, CTestFolder::ReadFile(strOutput));

        data.ClearInputFingerprint();
        if (c.bReading)
            NORVIK_SetString(NORVIK_GetRootElement(hDoc), "testCalcMode", "lesen");
        else
            data.m_refusals = { "Pfahllänge fehlt." };
        CScopedModalAnswers answers({ [](CDialog* pDlg) { Press(pDlg, IDOK); } });
        Calc(data, TRUE);
        EXPECT_TRUE(data.IsResultRefused() || c.bReading);
        if (c.pszDocument == nullptr)
            EXPECT_FALSE(FileExists(strOutput));
        else
            EXPECT_EQ(std::string(c.pszDocument), CTestFolder::ReadFile(strOutput));
        EXPECT_EQ(c.nRtfCalls, RootInt(hDoc, "testRtfCount"));
        NORVIK_CloseDoc(hDoc);
    }
}

TEST_F(CCalculationTest, StructuredCheckAndItsDialog)
{
    struct Case
    {
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
        int nButton;                // pressed in the dialog; 0: no dialog expected
        Outcome expected;
        int nCalls;
        const char* pszWhy;
    };
    const Case cases[] = {
        { {}, {}, 0, { 1, 1, 0, 0 }, 1, "nothing to say: no dialog" },
        { {}, { "Warnung" }, IDC_PLAU_START, { 1, 1, 0, 0 }, 1, "warnings, started anyway" },
        { {}, { "Warnung" }, IDCANCEL, { 0, 0, 0, 1 }, 0, "warnings, closed: nothing is calculated" },
        { {}, { "Warnung" }, IDC_PLAU_JUMP, { 0, 0, 0, 0 }, 0, "jump to the input field" },
        { { "Fehler" }, { "Warnung" }, IDCANCEL, { 0, 0, 0, 1 }, 0, "an error, cancelled" },
        { { "Fehler" }, {}, IDOK, { 0, 0, 0, 0 }, 0, "an error, chosen" },
    };
    CTestFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        const int hDoc = MakePosition(folder, "pos.kvx", "G1");
        CCalcTestData data;
        data.m_bPlauV2 = true;
        data.m_errors = c.errors;
        data.m_warnings = c.warnings;
        data.Open(hDoc);
        const int nButton = c.nButton;
        CScopedModalAnswers answers({ [nButton](CDialog* pDlg) { Press(pDlg, nButton); } });
        ExpectOutcome(c.expected, Calc(data, TRUE));
        EXPECT_EQ(c.nButton != 0 ? 1 : 0, answers.Shown());
        EXPECT_EQ(c.nCalls, RootInt(hDoc, "testCalcCount"));
        // A shown dialog that stopped the calculation makes the next call check again; a refused
        // check renders no output.
        if (c.nButton != 0 && c.nCalls == 0)
            EXPECT_TRUE(IsZero(StoredFingerprint(hDoc, "input_fingerprint")));
        EXPECT_EQ(c.nCalls, RootInt(hDoc, "testRtfCount"));
        NORVIK_CloseDoc(hDoc);
    }
}

TEST_F(CCalculationTest, ARefusedCheckIsWrittenAsARefusedResultWithAUserOrWithout)
{
    struct Case
    {
        bool bV2;
        bool bUser;
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
        int nButton;                // pressed in the user's dialog
        int nCalls;
        const char* pszMessage;     // of the refused result; "" when calculated
    };
    const Case cases[] = {
        { true, false, {}, { "Warnung" }, 0, 1, "" },
        { true, false, { "Fehler 1", "Fehler 2" }, { "Warnung" }, 0, 0, "Fehler 1\nFehler 2\nWarnung" },
        { false, false, { "Unplausibel" }, {}, 0, 0, "Unplausibel" },
        { true, true, { "Fehler 1" }, { "Warnung" }, IDOK, 0, "Fehler 1\nWarnung" },
        { true, true, { "Fehler 1" }, {}, IDCANCEL, 0, "Fehler 1" },
        { true, true, { "Fehler 1" }, {}, IDC_PLAU_JUMP, 0, "Fehler 1" },
        { false, true, { "Unplausibel" }, {}, IDOK, 0, "Unplausibel" },
        { true, true, {}, { "Warnung" }, IDC_PLAU_START, 1, "" },
    };
    CTestFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bUser ? "with a user: " : "without a user: ") + c.pszMessage);
        const int hDoc = MakePosition(folder, "pos.kvx", "G1");
        CCalcTestData data;
        data.m_bPlauV2 = c.bV2;
        data.m_bSilent = !c.bUser;
        data.m_errors = c.errors;
        data.m_warnings = c.warnings;
        data.m_refusals = c.bV2 ? std::vector<std::string>{} : c.errors;
        // What an earlier calculation exported, for other positions to import.
        const int hOldValue = NORVIK_AddChildElement(NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "exports"),
                                                     "value");
        NORVIK_SetString(hOldValue, "varName", "R_d");
        NORVIK_SetString(hOldValue, "val", "2.48");
        data.Open(hDoc);
        const int nButton = c.nButton;
        std::vector<std::function<void(CDialog*)>> presses;
        if (c.bUser)
            presses.push_back([nButton](CDialog* pDlg) { Press(pDlg, nButton); });
        CScopedModalAnswers answers(presses);
        Calc(data, TRUE);
        EXPECT_EQ(c.bUser ? 1 : 0, answers.Shown());
        EXPECT_EQ(c.nCalls, RootInt(hDoc, "testCalcCount"));
        const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result");
        ASSERT_NE(0, hResult);
        if (c.nCalls == 0) {
            // A refused result exports nothing: no value of the input before stays to import.
            EXPECT_EQ(0, NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "exports"));
            EXPECT_EQ(1, NORVIK_GetInt(hResult, "abbruch"));
            EXPECT_EQ(std::string(c.pszMessage), NORVIK_GetString(hResult, "message"));
            EXPECT_TRUE(IsZero(StoredFingerprint(hDoc, "input_fingerprint")));
            // Of this version's form, and marked as refused: an importer names the refusal.
            EXPECT_EQ(std::string("2"), NORVIK_GetString(hResult, "ergebnisform"));
            EXPECT_EQ(std::string("1"), NORVIK_GetString(hResult, "abgelehnt"));
            EXPECT_TRUE(data.IsResultRefused());
            EXPECT_TRUE(data.IsResultOutdated());
        }
        else {
            EXPECT_EQ(std::string(""), NORVIK_GetString(hResult, "abgelehnt"));
            EXPECT_FALSE(data.IsResultRefused());
        }
        NORVIK_CloseDoc(hDoc);
    }
}

TEST_F(CCalculationTest, ResultIsRedrawnOnlyWithoutOutput)
{
    CTestFolder folder;
    const int hDoc = MakePosition(folder, "pos.kvx", "G1");
    CCalcTestData data;
    data.Open(hDoc);
    Calc(data, FALSE, TRUE);
    EXPECT_EQ(1, data.m_nDraws);
    Calc(data, TRUE, TRUE);
    Calc(data, FALSE, FALSE);
    EXPECT_EQ(1, data.m_nDraws);
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CCalculationTest, SaveAlwaysSavesTheDocument)
{
    CTestFolder folder;
    const int hDoc = MakePosition(folder, "pos.kvx", "G1");
    CCalcTestData data;
    data.Open(hDoc);
    g_RegSettings.SetInt("", "bSaveAlways", 1);
    Calc(data);
    g_RegSettings.SetInt("", "bSaveAlways", 0);
    const int hSaved = NORVIK_OpenDoc(folder.Path("pos.kvx").c_str());
    EXPECT_EQ(1, RootInt(hSaved, "testCalcCount"));
    EXPECT_NE(0, NORVIK_FindFirstChild(NORVIK_GetRootElement(hSaved), "result"));
    EXPECT_EQ(0, NORVIK_FindFirstChild(NORVIK_GetRootElement(hSaved), "rtfFiles"));
    NORVIK_CloseDoc(hSaved);
    NORVIK_CloseDoc(hDoc);
}

// With the setting, the document is saved before the check, and a refusal is not saved after it:
// the file keeps the result before, the refusal stands in the document only.
TEST_F(CCalculationTest, SaveAlwaysSavesNoRefusal)
{
    CTestFolder folder;
    const int hDoc = MakePosition(folder, "pos.kvx", "G1");
    CCalcTestData data;
    data.m_bPlauV2 = true;
    data.m_bSilent = true;
    data.Open(hDoc);
    g_RegSettings.SetInt("", "bSaveAlways", 1);
    Calc(data);
    data.m_errors = { "Fehler 1" };
    data.m_strInput = "2";
    Calc(data);
    g_RegSettings.SetInt("", "bSaveAlways", 0);
    EXPECT_TRUE(data.IsResultRefused());
    const int hSaved = NORVIK_OpenDoc(folder.Path("pos.kvx").c_str());
    const int hRoot = NORVIK_GetRootElement(hSaved);
    EXPECT_EQ(1, RootInt(hSaved, "testCalcCount"));
    const int hResult = NORVIK_FindFirstChild(hRoot, "result");
    EXPECT_EQ(0, NORVIK_GetInt(hResult, "abbruch"));
    EXPECT_EQ(std::string(""), NORVIK_GetString(hResult, "abgelehnt"));
    // The input the check saw, saved before it.
    EXPECT_EQ(std::string("2"), NORVIK_GetString(NORVIK_FindFirstChild(hRoot, "input"), "wert"));
    NORVIK_CloseDoc(hSaved);
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CCalculationTest, ExportCalculatesWithOutputAndKeepsExports)
{
    CTestFolder folder;
    const int hDoc = MakePosition(folder, "pos.kvx", "G1");
    CCalcTestData data;
    data.Open(hDoc);
    EXPECT_EQ(0, data.Export());
    EXPECT_EQ(1, RootInt(hDoc, "testCalcCount"));
    EXPECT_EQ(1, RootInt(hDoc, "testRtfCount"));
    EXPECT_NE(0, NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "exports"));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CCalculationTest, OutputShownInARichTextWindowOrOpened)
{
    ASSERT_TRUE(VistrelRegisterClasses());
    CTestFolder folder;
    const int hDoc = MakePosition(folder, "pos.kvx", "G1");
    CCalcTestData data;
    data.Open(hDoc);
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    CRichTextCtrl box;
    ASSERT_TRUE(box.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 5));
    // The box shows the document in its rich-edit child.
    const HWND hRich = FindWindowExA(box.GetSafeHwnd(), NULL, "RICHEDIT50W", NULL);
    ASSERT_NE(nullptr, hRich);
    data.ShowOutput(&box);
    char szText[256] = {};
    GetWindowTextA(hRich, szText, sizeof(szText));
    EXPECT_EQ(std::string("Ausgabe 1"), std::string(szText).substr(0, 9));

    // Opening hands the result document to the installed document output.
    static std::vector<std::string> opened;
    opened.clear();
    const CBaseData::OUTPUTDOCUMENTFUNC pfnOld =
        CBaseData::SetOutputDocumentFunc([](const char* pszPath) { opened.push_back(pszPath); });
    data.OpenOutput();
    ASSERT_EQ(1u, opened.size());
    EXPECT_EQ(CString(folder.Path("pos.rtf").c_str()), CString(opened[0].c_str()));
    EXPECT_EQ(1, RootInt(hDoc, "testCalcCount"));
    // Recalculating first forces the routine.
    data.RecalculateAndOpenOutput();
    EXPECT_EQ(2, RootInt(hDoc, "testCalcCount"));
    EXPECT_EQ(2u, opened.size());
    CBaseData::SetOutputDocumentFunc(pfnOld);

    // Without an output file the window says so.
    const int hUnnamed = NORVIK_CreateDoc("");
    NORVIK_SetString(NORVIK_GetRootElement(hUnnamed), "progname", "CALC");
    NORVIK_SetString(NORVIK_GetRootElement(hUnnamed), "modulename", "G4");
    CCalcTestData unnamed;
    unnamed.Open(hUnnamed);
    CMessageBoxRecorder boxes;
    unnamed.ShowOutput(&box);
    GetWindowTextA(hRich, szText, sizeof(szText));
    EXPECT_NE(std::string::npos, std::string(szText).find("Ausgabedatei nicht vorhanden!"));
    box.DestroyWindow();
    parent.DestroyWindow();
    NORVIK_CloseDoc(hUnnamed);
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CCalculationTest, AStoredResultCalculatedAgainOfTheSameInputIsSaidSoOnce)
{
    // Why a stored result is calculated again for what it is, for the error output of a run
    // without a window and, shorter, the window's status while it calculates; nothing for a
    // result of other input (calculated again as always) or one that is the calculation's own.
    // A result changed since its calculation is said to be so whatever became of the input.
    struct Said { std::string strNote, strStatus; };
    const Said earlier = { "Das gespeicherte Ergebnis stammt von einer früheren Programmversion und wird neu berechnet.",
                           "Ergebnis einer früheren Programmversion: Position wird neu gerechnet..." };
    const Said later = { "Das gespeicherte Ergebnis stammt von einer anderen Programmversion und wird neu berechnet.",
                         "Ergebnis einer anderen Programmversion: Position wird neu gerechnet..." };
    const Said changed = { "Das gespeicherte Ergebnis wurde nach seiner Berechnung geändert und wird neu berechnet.",
                           "Ergebnis seit der Berechnung geändert: Position wird neu gerechnet..." };
    struct Case { std::function<void(CCalcTestData& data, int hRoot)> change; const Said* pSaid; const char* pszWhy; };
    const Case cases[] = {
        { [](CCalcTestData&, int) {}, nullptr, "its own" },
        { [](CCalcTestData&, int hRoot) { NORVIK_DeleteAttr(NORVIK_FindFirstChild(hRoot, "result"), "message"); },
          &changed, "changed" },
        { [](CCalcTestData&, int hRoot) {
              NORVIK_SetString(hRoot, "progname", "PELKQ");
              NORVIK_SetString(NORVIK_FindFirstChild(hRoot, "result"), "ergebnisform", "1");
              NORVIK_DeleteAttr(NORVIK_FindFirstChild(hRoot, "info"), "result_fingerprint");
          }, &earlier, "a pile result of form 1, stored before its fingerprint was" },
        { [](CCalcTestData&, int hRoot) {
              NORVIK_SetString(hRoot, "progname", "PELKQ");
              NORVIK_SetString(NORVIK_FindFirstChild(hRoot, "result"), "ergebnisform", "1");
          }, &earlier, "a pile result of form 1 with its fingerprint" },
        { [](CCalcTestData&, int hRoot) { NORVIK_DeleteAttr(NORVIK_FindFirstChild(hRoot, "info"), "result_fingerprint"); },
          &changed, "its fingerprint removed" },
        { [](CCalcTestData&, int hRoot) {
              NORVIK_DeleteAttr(NORVIK_FindFirstChild(hRoot, "info"), "result_input_fingerprint");
          }, &changed, "the fingerprint of its input removed" },
        { [](CCalcTestData& data, int hRoot) {
              NORVIK_DeleteAttr(NORVIK_FindFirstChild(hRoot, "result"), "message");
              data.ClearInputFingerprint();
          }, &changed, "changed, the input's fingerprint cleared" },
        { [](CCalcTestData&, int hRoot) {
              NORVIK_SetString(hRoot, "progname", "PELKQ");
              NORVIK_DeleteAttr(NORVIK_FindFirstChild(hRoot, "result"), "ergebnisform");
          }, &earlier, "a pile result of an earlier form" },
        { [](CCalcTestData&, int hRoot) {
              NORVIK_SetString(hRoot, "progname", "PELK");
              NORVIK_SetString(NORVIK_FindFirstChild(hRoot, "result"), "ergebnisform", "99");
          }, &later, "a pile result of a later form" },
        { [](CCalcTestData&, int hRoot) {
              NORVIK_SetString(hRoot, "progname", "PELKQ");
              NORVIK_SetString(NORVIK_FindFirstChild(hRoot, "result"), "ergebnisform", "0");
          }, &earlier, "a pile result of form 0" },
        { [](CCalcTestData&, int hRoot) { NORVIK_DeleteAttr(NORVIK_FindFirstChild(hRoot, "result"), "ergebnisform"); },
          nullptr, "another program's result, of no form: calculated every time" },
        { [](CCalcTestData& data, int) {
              data.m_strInput = "2";
              data.WriteDocument(data.m_hDoc);
          }, nullptr, "other input" },
        { [](CCalcTestData& data, int) {
              data.m_strInput = "2";
              data.WriteDocument(data.m_hDoc);
              data.ClearInputFingerprint();
          }, nullptr, "other input, its fingerprint cleared" },
        { [](CCalcTestData& data, int hRoot) {
              NORVIK_DeleteAttr(NORVIK_FindFirstChild(hRoot, "result"), "message");
              data.m_strInput = "2";
              data.WriteDocument(data.m_hDoc);
          }, &changed, "changed, and other input" },
        { [](CCalcTestData& data, int hRoot) {
              NORVIK_DeleteAttr(NORVIK_FindFirstChild(hRoot, "result"), "message");
              data.m_strInput = "2";
              data.WriteDocument(data.m_hDoc);
              data.ClearInputFingerprint();
          }, &changed, "changed, and other input whose fingerprint was cleared" },
        { [](CCalcTestData&, int hRoot) { NORVIK_DeleteAllElements(hRoot, "result"); }, nullptr, "none" },
        // A pile result beside a proof naming the setting the position is not set to, which this
        // version refuses: an earlier version's where it was calculated from that input, the
        // input's where the setting was changed by hand since this version calculated it.
        { [](CCalcTestData&, int hRoot) {
              SetProofOfOtherSetting(hRoot);
              CFingerPrint input;
              input.FromElement(NORVIK_FindFirstChild(hRoot, "input"));
              StoreResultFingerprint(hRoot, input);
          }, &earlier, "a pile result of a proof this version refuses, calculated from it" },
        { [](CCalcTestData&, int hRoot) { SetProofOfOtherSetting(hRoot); }, nullptr,
          "a pile result of this version, the setting changed by hand since to one its proof does not name" },
    };
    CTestFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        const int hDoc = MakePosition(folder, "pos.kvx", "G1");
        CCalcTestData data;
        data.Open(hDoc);
        Calc(data);
        const int hRoot = NORVIK_GetRootElement(hDoc);
        c.change(data, hRoot);
        EXPECT_EQ(c.pSaid != nullptr ? c.pSaid->strNote : std::string(), std::string(StoredResultNote(hRoot)));
        const CString strStatus = StoredResultStatus(hRoot);
        EXPECT_EQ(c.pSaid != nullptr ? c.pSaid->strStatus : std::string(), std::string(strStatus));
        FakeGraph2D fake;
        CVistrel2D graph;
        fake.Attach(graph);
        CBaseData::ShowCalculatingText(&graph, strStatus);
        const std::string strTitle =
            c.pSaid != nullptr ? c.pSaid->strStatus : std::string("Position wird gerechnet... einen Moment bitte...");
        EXPECT_NE(std::string::npos, fake.CallsText().find("SetTitle(\"" + strTitle + "\", 5, 15)")) << fake.CallsText();
        NORVIK_CloseDoc(hDoc);
    }
}

TEST_F(CCalculationTest, StatusTextsShowOnlyInTheImmediateRepaint)
{
    FakeGraph2D fake;
    CVistrel2D graph;
    fake.Attach(graph);
    CBaseData::ShowCalculatingText(&graph);
    CBaseData::ShowNoResultsText(&graph);
    CBaseData::ShowNoResultsText(NULL);
    const std::string expected =
        "Clear()\n"
        "SetPen(0x00000000, 0, 3, FALSE)\n"
        "SetTitle(\"Position wird gerechnet... einen Moment bitte...\", 5, 15)\n"
        "Refresh()\n"
        "SetTitle(\" \", 5, 15)\n"
        "Clear()\n"
        "SetPen(0x00000000, 0, 3, FALSE)\n"
        "SetTitle(\"Es liegen keine Rechenergebnisse vor...\", 5, 15)\n"
        "Refresh()\n"
        "SetTitle(\" \", 5, 15)\n";
    EXPECT_EQ(expected, fake.CallsText());
}

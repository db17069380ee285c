// Values a position offers other positions, through the host's calculation of the saved
// position: one whose value is no longer a number offers none, and a position taking it over
// is told so. Every module's test program runs it with its own case.
#include <gtest/gtest.h>

#include <afx.h>

#include <string>
#include <vector>

#include <norvik.h>

#include "CHostSession.h"
#include "CLoadedPlugIn.h"
#include "CImportData.h"
#include "CInputDlgFixture.h"
#include "CMessageBoxRecorder.h"
#include "CProgDB.h"
#include "CTestFolder.h"
#include "HostRun.h"
#include "PlugInModuleCase.h"
#include "PlugInTestSupport.h"
#include "ResultFingerprint.h"
#include "SheetElement.h"

namespace
{
std::string TextWithFormula(const char* pszFormula)
{
    return std::string("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
                       "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\pard\\f0\\fs20 "
                       "Querkraft \\cf2 Q = ") + pszFormula + "\\cf0  kN\\par}";
}

// The source: the sample offering Q, from its variable sheet or from its text document.
CString WriteSource(const PlugInModuleCase& module, const CTestFolder& folder, bool bText)
{
    if (bText) {
        const CString strPath = CopySampleWithText(module, folder, TextWithFormula("10"), "Quelle.kvx", true);
        const int hDoc = NORVIK_OpenDoc(strPath);
        const int hVexa = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "Vexa");
        const int hValue = NORVIK_AddChildElement(NORVIK_AddChildElement(hVexa, "exportValues"), "exportValue");
        NORVIK_SetString(hValue, "varName", "Q");
        NORVIK_SetString(hValue, "unit", "kN");
        NORVIK_SaveDoc(hDoc);
        NORVIK_CloseDoc(hDoc);
        return strPath;
    }
    const int hDoc = NORVIK_OpenDoc(CString(InstalledProgDir() + "\\..\\Beispiele\\" + module.pszSample));
    const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
    NORVIK_DeleteAllElements(hInput, "Vexa");
    WriteOneVariableSheet(hInput, "Q", "Q", 10.0, "kN");
    NORVIK_SetInt(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hInput, "vardef"), "entry"), "bExported", 1);
    const CString strPath = CString(folder.Path("Quelle.kvx").c_str());
    NORVIK_SaveDocAs(hDoc, strPath);
    NORVIK_CloseDoc(hDoc);
    return strPath;
}

// Q's definition in the saved source changed to the formula.
void ChangeSource(const CString& strPath, bool bText, const char* pszFormula)
{
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
    if (bText) {
        const std::string text = TextWithFormula(pszFormula);
        NORVIK_SetBinData(NORVIK_FindFirstChild(hInput, "Vexa"), "rtfData", static_cast<int>(text.size()), text.data(), 1);
    } else {
        const int hEntry = NORVIK_FindFirstChild(NORVIK_FindFirstChild(hInput, "vardef"), "entry");
        NORVIK_SetString(NORVIK_AddChildElement(hEntry, "val"), "exp", pszFormula);
    }
    NORVIK_SaveDoc(hDoc);
    NORVIK_CloseDoc(hDoc);
}

// What the position offers as Q below its exports: its text, "(no number)" for a value element
// without one, "" for none.
std::string OfferedQ(const CString& strPath)
{
    std::string strOffered;
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hExports = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "exports");
    for (int h = NORVIK_FindFirstChildWithAttr(hExports, "desc", "Q"); h != 0; h = NORVIK_FindNextChildWithAttr(h, "desc", "Q")) {
        double dIgnored = 0.0;
        if (std::string(NORVIK_GetElementName(h)) == "value")
            strOffered += NORVIK_ReadDouble(h, "val", &dIgnored) == 0 ? "(no number)" : NORVIK_GetString(h, "val");
    }
    NORVIK_CloseDoc(hDoc);
    return strOffered;
}

// The value the source's sheet writes for Q beside its formula; "" for none.
std::string SheetValueOfQ(const CString& strPath)
{
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hSheet = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "vardef");
    const std::string strValue = NORVIK_GetString(NORVIK_FindFirstChild(hSheet, "entry"), "val");
    NORVIK_CloseDoc(hDoc);
    return strValue;
}

double ImportedValue(const CString& strPath)
{
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hSheet = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "vardef");
    const double dValue = NORVIK_GetDouble(NORVIK_FindFirstChild(hSheet, "entry"), "value");
    NORVIK_CloseDoc(hDoc);
    return dValue;
}
}

// A value offered after an earlier save whose definition gives no number any more (Q =
// 1e200*1e200, 0/0, 1/0, sqrt(-1), ln(0), a name nothing defines), of the variable sheet and of
// the text document with the editor on, saved by a window session or calculated by the host: the
// source no longer offers the 10 of the earlier save, neither in its exports nor as the sheet's
// value, and a position taking Q over keeps its own value and ends with the warning status. It
// is told by the value's name that there is none, or, of a source saved since its calculation,
// that the source is not calculated for its input (which is told without a user as well).
TEST_P(CPlugInModuleTest, AnExportWhoseValueIsNoLongerANumberOffersNone)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.AnExportWhoseValueIsNoLonger*"))
        return;
    const struct
    {
        const char* pszWhy;
        bool bText;
        bool bCalculated;
        const char* pszOffered;     // what the source then offers as Q
        const char* pszTold;        // what the position taking it over is told
        bool bToldWithoutUser;      // also by its calculation without a user
    } cases[] = {
        { "a variable of the sheet, saved", false, false, "(no number)", "Datei 'Quelle.kvx' ist für ihre Eingabe nicht berechnet", true },
        { "a variable of the sheet, calculated", false, true, "(no number)", "Datei 'Quelle.kvx': der Wert 'Q' hat keine Zahl, im Element \"root/exports/value\" fehlt das Attribut \"val\"", true },
        { "a value of the text document, saved", true, false, "", "Datei 'Quelle.kvx' ist für ihre Eingabe nicht berechnet", true },
        { "a value of the text document, calculated", true, true, "", "Datei 'Quelle.kvx': Variable 'Q' nicht gefunden", false },
    };
    // The text document reads a formula after a leading number that it cannot evaluate ("0/0",
    // "1/0", "10+nirgends") as that number, as it reads "5 m": those only of the sheet.
    const char* const formulas[] = { "1e200*1e200", "sqrt(-1)", "ln(0)", "10+nirgends", "0/0", "1/0" };
    const size_t nTextFormulas = 3;
    for (size_t i = 0; i < sizeof(formulas) / sizeof(formulas[0]); ++i)
    for (const auto& c : cases) {
        const char* pszFormula = formulas[i];
        if (c.bText && i >= nTextFormulas)
            continue;
        SCOPED_TRACE(std::string(c.pszWhy) + ", Q = " + pszFormula);
        CMessageBoxRecorder boxes;
        CTestFolder folder;
        const CString strSource = WriteSource(module, folder, c.bText);
        {
            CScopedOption vexa("bVexa", c.bText ? 1 : 0);
            {
                CHostSession calc(g_ProgDB);
                EXPECT_EQ(0, calc.CalculatePosition(strSource));
            }
            ASSERT_EQ("10", OfferedQ(strSource));
            ChangeSource(strSource, c.bText, pszFormula);
            CHostSession session(g_ProgDB);
            if (c.bCalculated) {
                session.CalculatePosition(strSource);
            } else {
                ASSERT_TRUE(session.Open(strSource));
                session.PumpUntilIdle();
                ASSERT_TRUE(session.Close(TRUE));
            }
        }
        EXPECT_EQ(c.pszOffered, OfferedQ(strSource)) << ReadFileText(strSource);
        if (c.bCalculated) {
            // The text withdrew its value when it was evaluated for the result document: the
            // result is that of the input saved so.
            const int hSource = NORVIK_OpenDoc(strSource);
            EXPECT_TRUE(HoldsResultOfItsInput(NORVIK_GetRootElement(hSource)));
            NORVIK_CloseDoc(hSource);
        }
        if (!c.bText)
            EXPECT_EQ("", SheetValueOfQ(strSource)) << ReadFileText(strSource);

        const int hDoc = NORVIK_OpenDoc(CString(InstalledProgDir() + "\\..\\Beispiele\\" + module.pszSample));
        const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
        NORVIK_DeleteAllElements(hInput, "Vexa");
        WriteImportedValueSheet(hInput, "Quelle\\Q", "Quelle_Q", 3.0, "kN");
        const CString strTarget = CString(folder.Path("Ziel.kvx").c_str());
        NORVIK_SaveDocAs(hDoc, strTarget);
        NORVIK_CloseDoc(hDoc);
        boxes.Boxes().clear();
        {
            CHostSession calc(g_ProgDB);
            const int nStatus = calc.CalculatePosition(strTarget);
            // A value kept is a warning, unless a proof is not met anyway.
            if (!c.bText)
                EXPECT_TRUE(nStatus == CHostSession::calcNotShown || nStatus == CHostSession::calcNotMet) << nStatus;
        }
        EXPECT_EQ(3.0, ImportedValue(strTarget));
        // What the import says of Q, also in the calculation's own words where it tells a value
        // it cannot take (a source that offers no such value at all it leaves to the dialog).
        CImportData::ImpVal value;
        value.varPath = "Quelle\\Q";
        value.varName = "Quelle_Q";
        value.value = 3.0;
        value.unit = "kN";
        value.Refresh(CString(folder.Path().c_str()));
        EXPECT_EQ(0u, std::string(value.message).find(c.pszTold)) << value.message;
        EXPECT_EQ(3.0, value.value);
        std::string strTold;
        for (const auto& box : boxes.Boxes())
            strTold += box.text + "\n";
        EXPECT_EQ(c.bToldWithoutUser, strTold.find(c.pszTold) != std::string::npos) << strTold;
        EXPECT_EQ(std::string::npos, strTold.find("10.00")) << strTold;
    }
}

// A target an export cannot write (a read-only file, a folder under its name, a folder that is
// not there, a name that Windows takes for a device, with or without an extension) is named with
// the reason, once, on every route: /export (exit status 1) and the plug-in's own "Export", which
// answers 0 (no export) and says why, since its host may take 0 for a code that is not the
// module's. The target stays as it was, and nothing is left in the folder.
TEST_P(CPlugInModuleTest, AnExportThatCannotWriteItsTargetSaysWhy)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const CString strSource = CopySample(module, folder, "Quelle.kvx", [](int) {});
    folder.WriteFile("Gesperrt.kvx", "bisher");
    ASSERT_TRUE(SetFileAttributesA(folder.Path("Gesperrt.kvx").c_str(), FILE_ATTRIBUTE_READONLY));
    folder.MakeFolder("Ordner.kvx");
    const struct
    {
        const char* pszTarget;
        const char* pszReason;
    } kCases[] = {
        { "Gesperrt.kvx", "die Datei ist schreibgeschützt" },
        { "Ordner.kvx", "unter diesem Namen gibt es einen Ordner" },
        { "Fehlt\\Ziel.kvx", "den Ordner gibt es nicht" },
        { "NUL", "der Name bezeichnet ein Gerät, keine Datei" },
        { "con.kvx", "der Name bezeichnet ein Gerät, keine Datei" },
    };
    const auto Count = [](const std::string& strText, const std::string& strWhat) {
        size_t n = 0;
        for (size_t at = strText.find(strWhat); at != std::string::npos; at = strText.find(strWhat, at + 1))
            ++n;
        return n;
    };
    const std::vector<std::string> namesBefore = CTestFolder::NamesIn(folder.Path());
    // The target as it stands: its bytes, or what it is (a device is not read: the console
    // would wait for input).
    const auto TargetNow = [&](const std::string& strTarget) {
        if (strTarget.find("\\NUL") != std::string::npos || strTarget.find("\\con.") != std::string::npos)
            return std::string("(device)");
        const DWORD dwAttributes = GetFileAttributesA(strTarget.c_str());
        if (dwAttributes == INVALID_FILE_ATTRIBUTES)
            return std::string("(none)");
        if ((dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            return "(folder of " + std::to_string(CTestFolder::NamesIn(strTarget).size()) + " entries)";
        return CTestFolder::ReadFile(strTarget);
    };
    const PlugInModuleCase::ExportCase& own = module.exports.front();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszTarget);
        const std::string strTarget = folder.Path(c.pszTarget);
        const std::string strBefore = TargetNow(strTarget);
        const std::string strSaid = "Die Position " + strTarget + " kann nicht gespeichert werden (" + c.pszReason + ").";
        std::string output;
        EXPECT_EQ(1u, RunHostUnattended(std::string(InstalledProgDir()),
                                        "/export \"" + std::string(strSource) + "\" " + own.pszProgName + " " +
                                            own.pszModuleName + " \"" + strTarget + "\"",
                                        &output))
            << output;
        EXPECT_EQ(1u, Count(output, strSaid)) << output;
        EXPECT_EQ(strBefore, TargetNow(strTarget));
        {
            CLoadedPlugIn plugIn(module.pszLibrary);
            ASSERT_TRUE(plugIn.IsLoaded());
            const int hSource = NORVIK_OpenDoc(strSource);
            ASSERT_NE(0, hSource);
            CString strProg = own.pszProgName;
            CString strModule = own.pszModuleName;
            CString strPath = strTarget.c_str();
            CMessageBoxRecorder boxes;
            EXPECT_EQ(0, plugIn.Send("Export", { { "int", hSource }, { "CString*", AsValue(&strProg) },
                                                 { "CString*", AsValue(&strModule) }, { "CString*", AsValue(&strPath) } }));
            EXPECT_EQ(std::vector<std::string>{ strSaid }, CMessageBoxRecorder::Texts());
            NORVIK_CloseDoc(hSource);
        }
        EXPECT_EQ(strBefore, TargetNow(strTarget));
        EXPECT_EQ(namesBefore, CTestFolder::NamesIn(folder.Path()));
    }
    SetFileAttributesA(folder.Path("Gesperrt.kvx").c_str(), FILE_ATTRIBUTE_NORMAL);
}

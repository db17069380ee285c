// The host stand-in calculates, and exports, positions of a module through its plug-in without
// a window: the main road of the installation. Every module's test program runs these with its
// own case.
#include <gtest/gtest.h>

#include <afx.h>

#include <windows.h>

#include <string>
#include <vector>

#include <norvik.h>

#include "CLockedFolder.h"
#include "CTestFolder.h"
#include "HostRun.h"
#include "PlugInModuleCase.h"

namespace
{
// Runs the installed host unattended; its boxes land in *pstrOutput.
DWORD RunHost(const CString& strArgs, std::string* pstrOutput = NULL)
{
    return RunHostUnattended(std::string(InstalledProgDir()), std::string(strArgs), pstrOutput);
}

// A copy of the module's shipped sample in the folder, changed by the function before it is
// saved.
template <typename F>
CString CopySample(const PlugInModuleCase& module, const CTestFolder& folder, const char* pszName, F change)
{
    const int hDoc = NORVIK_OpenDoc(CString(InstalledProgDir() + "\\..\\Beispiele\\" + module.pszSample));
    change(hDoc);
    const CString strPath = CString(folder.Path().c_str()) + "\\" + pszName;
    NORVIK_SaveDocAs(hDoc, strPath);
    NORVIK_CloseDoc(hDoc);
    return strPath;
}

int Child(int hElement, const char* pszName)
{
    return NORVIK_FindFirstChild(hElement, pszName);
}
}

TEST_P(CPlugInModuleTest, SilentCalcOfTheSampleCalculatesOnlyWhatChanged)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    // The calculation library counts its runs in a position that carries the counter.
    const CString strPath = CopySample(module, folder, "Beispiel.kvx", [](int hDoc) {
        NORVIK_SetInt(NORVIK_GetRootElement(hDoc), "testCalcCount", 0);
    });
    std::string output;
    ASSERT_EQ(0u, RunHost("/calc \"" + strPath + "\"", &output)) << output;

    int hDoc = NORVIK_OpenDoc(strPath);
    int hRoot = NORVIK_GetRootElement(hDoc);
    const int hResult = Child(hRoot, "result");
    ASSERT_NE(0, hResult);
    EXPECT_EQ(0, NORVIK_GetInt(hResult, "abbruch"));
    EXPECT_EQ(1, NORVIK_GetInt(hRoot, "testCalcCount"));
    // The module's summary and exports are there, the input with its combinations kept, and
    // the result document beside it.
    module.pfnCheckResult(hRoot);
    EXPECT_NE(0, Child(Child(Child(hRoot, "input"), "lastUeberlagerung"), "results"));
    EXPECT_NE(0, Child(hRoot, "exports"));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(CString(folder.Path().c_str()) + "\\beispiel.rtf"));
    NORVIK_CloseDoc(hDoc);

    // Nothing changed: nothing is calculated.
    ASSERT_EQ(0u, RunHost("/calc \"" + strPath + "\"", &output)) << output;
    hDoc = NORVIK_OpenDoc(strPath);
    EXPECT_EQ(1, NORVIK_GetInt(NORVIK_GetRootElement(hDoc), "testCalcCount"));
    // A changed load: calculated again.
    const int hLoad = Child(Child(Child(NORVIK_GetRootElement(hDoc), "input"), "last"), "lastgruppe");
    NORVIK_SetDouble(hLoad, module.pszChangedLoadValue, 100.0);
    NORVIK_SaveDoc(hDoc);
    NORVIK_CloseDoc(hDoc);
    // Calculated: the status says whether a proof of the heavier load fails, as the result does.
    const DWORD dwExit = RunHost("/calc \"" + strPath + "\"", &output);
    hDoc = NORVIK_OpenDoc(strPath);
    EXPECT_EQ(2, NORVIK_GetInt(NORVIK_GetRootElement(hDoc), "testCalcCount"));
    const int hChanged = Child(NORVIK_GetRootElement(hDoc), "result");
    EXPECT_EQ(0, NORVIK_GetInt(hChanged, "abbruch"));
    EXPECT_EQ(NORVIK_GetString(hChanged, "nicht_erfuellt")[0] == '\0' ? 0u : 3u, dwExit) << output;
    NORVIK_CloseDoc(hDoc);
}

TEST_P(CPlugInModuleTest, SilentCalcInAFolderWhereNoFileMayBeMadeSavesThePositionInPlace)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    folder.MakeFolder("Projekt");
    const CString strPath = CopySample(module, folder, "Projekt\\Beispiel.kvx", [](int) {});
    // The result document of an earlier calculation: written over in place as well.
    folder.WriteFile("Projekt\\beispiel.rtf", "{\\rtf1 alt}");
    CLockedFolder locked(folder.Path("Projekt"));
    if (!locked.IsLocked())
        GTEST_SKIP() << "this file system does not let a folder be locked (chattr +i)";

    std::string output;
    EXPECT_EQ(0u, RunHost("/calc \"" + strPath + "\"", &output)) << output;
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hRoot = NORVIK_GetRootElement(hDoc);
    EXPECT_EQ(0, NORVIK_GetInt(Child(hRoot, "result"), "abbruch"));
    module.pfnCheckResult(hRoot);
    NORVIK_CloseDoc(hDoc);
    EXPECT_GT(CTestFolder::ReadFile(folder.Path("Projekt\\beispiel.rtf")).size(), 1000u);
    const std::vector<std::string> expected = { "Beispiel.kvx", "beispiel.rtf" };
    EXPECT_EQ(expected, CTestFolder::NamesIn(folder.Path("Projekt")));
}

TEST_P(CPlugInModuleTest, APositionWithoutSoilLayersIsReportedNotCalculated)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const CString strPath = CopySample(module, folder, "OhneBoden.kvx", [](int hDoc) {
        NORVIK_DeleteAllElements(Child(Child(NORVIK_GetRootElement(hDoc), "input"), "bome"), "bomegruppe");
    });
    std::string output;
    EXPECT_EQ(1u, RunHost("/calc \"" + strPath + "\"", &output)) << output;
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const int hResult = Child(hRoot, "result");
    EXPECT_EQ(1, NORVIK_GetInt(hResult, "abbruch"));
    EXPECT_EQ(std::string(module.pszNoLayersMessage), NORVIK_GetString(hResult, "message"));
    // The input is the host's document's as it was.
    EXPECT_EQ(std::string(module.pszSamplePosDesc), NORVIK_GetString(Child(hRoot, "input"), "posDesc"));
    NORVIK_CloseDoc(hDoc);
}

// The position is calculated and saved, but its result document cannot be written (a folder
// holds its name): the calculation fails and says why.
TEST_P(CPlugInModuleTest, ACalculationWhoseResultDocumentCannotBeWrittenSaysWhy)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const CString strPath = CopySample(module, folder, "Ohne Ausgabe.kvx", [](int) {});
    folder.MakeFolder("Ohne Ausgabe.rtf");
    std::string output;
    EXPECT_EQ(1u, RunHost("/calc \"" + strPath + "\"", &output)) << output;
    const std::string strWhy = "Die Position " + std::string(strPath) + " ist nicht berechnet: Das Ergebnisdokument \"" +
                               folder.Path("Ohne Ausgabe.rtf") +
                               "\" kann nicht gespeichert werden (unter diesem Namen gibt es einen Ordner).";
    EXPECT_NE(std::string::npos, output.find(strWhy)) << output;
}

TEST_P(CPlugInModuleTest, ExportThroughTheHost)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const CString strPath = CopySample(module, folder, "Quelle.kvx", [](int) {});
    const CString strTarget = CString(folder.Path().c_str()) + "\\Kopie.kvx";
    std::string output;
    const PlugInModuleCase::ExportCase& own = module.exports.front();
    EXPECT_EQ(0u, RunHost("/export \"" + strPath + "\" " + own.pszProgName + " " + own.pszModuleName + " \"" +
                          strTarget + "\"", &output)) << output;
    const int hDoc = NORVIK_OpenDoc(strTarget);
    ASSERT_NE(0, hDoc);
    EXPECT_EQ(std::string(module.pszSamplePosDesc), NORVIK_GetString(Child(NORVIK_GetRootElement(hDoc), "input"), "posDesc"));
    NORVIK_CloseDoc(hDoc);
}

// The numbers of a position's file are read only as a whole: a load and the pile's length in
// texts a hand or another program may write. A number is calculated with exactly its value; any
// other text refuses the position in every route without a window and in an unattended window
// session, naming element, attribute and text, and the file stays as it was.
TEST_P(CPlugInModuleTest, APositionsNumbersAreReadWholeOrTheFileIsRefused)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const int hSample = NORVIK_OpenDoc(CString(InstalledProgDir() + "\\..\\Beispiele\\" + module.pszSample));
    const int hSampleInput = Child(NORVIK_GetRootElement(hSample), "input");
    const double dLength = NORVIK_GetDouble(Child(hSampleInput, "geom"), "laenge");
    const double dLoad = NORVIK_GetDouble(Child(Child(hSampleInput, "last"), "lastgruppe"), module.pszChangedLoadValue);
    NORVIK_CloseDoc(hSample);
    char szLength[32];
    snprintf(szLength, sizeof szLength, "%g", dLength);
    const std::string strLength = szLength;
    // A load near the sample's, written in the forms a number may take.
    const double dNear = dLoad + 0.5;
    char szNear[32];
    char szExponent[32];
    snprintf(szNear, sizeof szNear, "%g", dNear);
    snprintf(szExponent, sizeof szExponent, "%.4e", dNear);
    const std::string strNear = szNear;
    const struct
    {
        bool bLoad;             // the first load's value, else the pile's length
        std::string strText;
        bool bRefused;
        double dValue;          // read
    } cases[] = {
        { true, "1.200,5", true, 0.0 },             { true, "1,5", true, 0.0 },
        { true, "15abc", true, 0.0 },               { true, "12 kN", true, 0.0 },
        { true, " " + strNear + " ", false, dNear }, { true, szExponent, false, dNear },
        { true, "+" + strNear, false, dNear },      { true, "\t" + strNear + "\r\n", false, dNear },
        { false, strLength + ".9.2", true, 0.0 },   { false, strLength + " m", true, 0.0 },
        { false, strLength + ",0", true, 0.0 },     { false, " " + strLength + " ", false, dLength },
        { false, strLength + ".000", false, dLength }, { false, strLength + "e0", false, dLength },
    };
    const char* const pszAttr = module.pszChangedLoadValue;
    int nCase = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strText);
        const std::string strName = "Zahl" + std::to_string(++nCase) + ".kvx";
        const CString strPath = CopySample(module, folder, strName.c_str(), [&](int hDoc) {
            const int hInput = Child(NORVIK_GetRootElement(hDoc), "input");
            if (c.bLoad)
                NORVIK_SetString(Child(Child(hInput, "last"), "lastgruppe"), pszAttr, c.strText.c_str());
            else
                NORVIK_SetString(Child(hInput, "geom"), "laenge", c.strText.c_str());
        });
        const std::string strBefore = CTestFolder::ReadFile(std::string(strPath));
        const std::string strElement = c.bLoad ? "root/input/last/lastgruppe" : "root/input/geom";
        const std::string strNamed = "im Element \"" + strElement + "\" ist das Attribut \"" +
                                     (c.bLoad ? pszAttr : "laenge") + "\" mit dem Text \"" + c.strText + "\" keine Zahl";
        std::string output;
        if (!c.bRefused) {
            EXPECT_EQ(0u, RunHost("/calc \"" + strPath + "\"", &output)) << output;
            const int hDoc = NORVIK_OpenDoc(strPath);
            const int hInput = Child(NORVIK_GetRootElement(hDoc), "input");
            EXPECT_EQ(c.dValue, c.bLoad ? NORVIK_GetDouble(Child(Child(hInput, "last"), "lastgruppe"), pszAttr)
                                        : NORVIK_GetDouble(Child(hInput, "geom"), "laenge"));
            EXPECT_EQ(0, NORVIK_GetInt(Child(NORVIK_GetRootElement(hDoc), "result"), "abbruch"));
            NORVIK_CloseDoc(hDoc);
            continue;
        }
        const CString strTarget = CString(folder.Path().c_str()) + "\\Ziel" + std::to_string(nCase).c_str() + ".kvx";
        const PlugInModuleCase::ExportCase& own = module.exports.front();
        const CString routes[] = {
            "/calc \"" + strPath + "\"",
            "/export \"" + strPath + "\" " + own.pszProgName + " " + own.pszModuleName + " \"" + strTarget + "\"",
            "\"" + strPath + "\"",
        };
        for (const CString& strArgs : routes) {
            SCOPED_TRACE(std::string(strArgs));
            output.clear();
            EXPECT_EQ(1u, RunHost(strArgs, &output)) << output;
            EXPECT_NE(std::string::npos, output.find(strNamed)) << output;
            EXPECT_EQ(strBefore, CTestFolder::ReadFile(std::string(strPath))) << "the file is not written";
            EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(strTarget));
        }
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(CString(folder.Path().c_str()) + "\\zahl" +
                                                             std::to_string(nCase).c_str() + ".rtf"))
            << "no result document";
    }
}

// A formula of the input that names a variable nobody defined is an error of the input check
// without a window too, in the words of the window's check: the position is not calculated.
TEST_P(CPlugInModuleTest, AFormulaNamingAnUndefinedVariableIsRefusedWithoutAWindow)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const CString strPath = CopySample(module, folder, "Formel.kvx", [](int hDoc) {
        const int hGeom = Child(Child(NORVIK_GetRootElement(hDoc), "input"), "geom");
        NORVIK_SetString(NORVIK_AddChildElement(hGeom, "durchmesser"), "exp", "0.9*Faktor");
    });
    std::string output;
    EXPECT_EQ(1u, RunHost("/calc \"" + strPath + "\"", &output)) << output;
    EXPECT_NE(std::string::npos, output.find("GEOM Die Formel '0.9*Faktor' ist nicht berechenbar: 'Faktor' nicht definiert"))
        << output;
    const int hDoc = NORVIK_OpenDoc(strPath);
    EXPECT_EQ(1, NORVIK_GetInt(Child(NORVIK_GetRootElement(hDoc), "result"), "abbruch"));
    NORVIK_CloseDoc(hDoc);
}

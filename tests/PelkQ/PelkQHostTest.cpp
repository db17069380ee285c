// The host stand-in calculates positions of the laterally loaded pile through the plug-in,
// without a window: the main road of the installation.
#include <gtest/gtest.h>

#include <afx.h>

#include <windows.h>

#include <string>

#include <norvik.h>

#include "CTestFolder.h"
#include "HostRun.h"
#include "PelkQTestSupport.h"

namespace
{
// Runs the installed host unattended; its boxes land in *pstrOutput.
DWORD RunHost(const CString& strArgs, std::string* pstrOutput = NULL)
{
    return RunHostUnattended(std::string(InstalledProgDir()), std::string(strArgs), pstrOutput);
}

// A copy of the shipped sample in the folder, changed by the function before it is saved.
template <typename F>
CString CopySample(const CTestFolder& folder, const char* pszName, F change)
{
    const int hDoc = NORVIK_OpenDoc(CString(InstalledProgDir() + "\\..\\Beispiele\\PelkQ-Beispiel.kvx"));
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

class PelkQHostTest : public CPelkQTest
{
};
}

TEST_F(PelkQHostTest, SilentCalcOfTheSampleCalculatesOnlyWhatChanged)
{
    CTestFolder folder;
    // The calculation library counts its runs in a position that carries the counter.
    const CString strPath = CopySample(folder, "Beispiel.kvx", [](int hDoc) {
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
    // The module's summary, curves and exports are there, and the result document beside it.
    const double dUtilisation = NORVIK_GetDouble(Child(hResult, "nachweis_eb"), "ausnutzung");
    EXPECT_GT(dUtilisation, 0.0);
    EXPECT_LT(dUtilisation, 1.0);
    EXPECT_NE(0, Child(Child(hResult, "nachweis_se"), "abschnitt3"));
    EXPECT_NE(0, Child(Child(hResult, "bemessung"), "biegung"));
    EXPECT_LT(NORVIK_GetDouble(Child(hResult, "gebrauch"), "max_v"), 2.0);
    EXPECT_NE(0, NORVIK_FindFirstChildWithAttr(Child(Child(hRoot, "exports"), "folder"), "varName", "w_k"));
    EXPECT_NE(0, Child(Child(Child(hRoot, "input"), "lastUeberlagerung"), "results"));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(CString(folder.Path().c_str()) + "\\beispiel.rtf"));
    NORVIK_CloseDoc(hDoc);

    // Nothing changed: nothing is calculated.
    ASSERT_EQ(0u, RunHost("/calc \"" + strPath + "\"", &output)) << output;
    hDoc = NORVIK_OpenDoc(strPath);
    EXPECT_EQ(1, NORVIK_GetInt(NORVIK_GetRootElement(hDoc), "testCalcCount"));
    // A changed load: calculated again.
    const int hLoad = Child(Child(Child(NORVIK_GetRootElement(hDoc), "input"), "last"), "lastgruppe");
    NORVIK_SetDouble(hLoad, "h", 100.0);
    NORVIK_SaveDoc(hDoc);
    NORVIK_CloseDoc(hDoc);
    ASSERT_EQ(0u, RunHost("/calc \"" + strPath + "\"", &output)) << output;
    hDoc = NORVIK_OpenDoc(strPath);
    EXPECT_EQ(2, NORVIK_GetInt(NORVIK_GetRootElement(hDoc), "testCalcCount"));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(PelkQHostTest, APositionWithoutSoilLayersIsReportedNotCalculated)
{
    CTestFolder folder;
    const CString strPath = CopySample(folder, "OhneBoden.kvx", [](int hDoc) {
        NORVIK_DeleteAllElements(Child(Child(NORVIK_GetRootElement(hDoc), "input"), "bome"), "bomegruppe");
    });
    std::string output;
    EXPECT_EQ(1u, RunHost("/calc \"" + strPath + "\"", &output)) << output;
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hResult = Child(NORVIK_GetRootElement(hDoc), "result");
    EXPECT_EQ(1, NORVIK_GetInt(hResult, "abbruch"));
    EXPECT_EQ(std::string("Keine Bodenschichten vorhanden."), NORVIK_GetString(hResult, "message"));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(PelkQHostTest, ExportThroughTheHost)
{
    CTestFolder folder;
    const CString strPath = CopySample(folder, "Quelle.kvx", [](int) {});
    const CString strTarget = CString(folder.Path().c_str()) + "\\Kopie.kvx";
    std::string output;
    EXPECT_EQ(0u, RunHost("/export \"" + strPath + "\" PELKQ G1 \"" + strTarget + "\"", &output)) << output;
    const int hDoc = NORVIK_OpenDoc(strTarget);
    ASSERT_NE(0, hDoc);
    EXPECT_EQ(std::string("Bohrpfahl D = 1,20 m, L = 15,00 m"),
              NORVIK_GetString(Child(NORVIK_GetRootElement(hDoc), "input"), "posDesc"));
    NORVIK_CloseDoc(hDoc);
}

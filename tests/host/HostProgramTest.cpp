#include <gtest/gtest.h>

#include <afx.h>

#include <windows.h>

#include <string>
#include <vector>

#include <norvik.h>

#include "CFileSystem.h"
#include "CTestFolder.h"
#include "HostRun.h"
#include "SystemFolders.h"

namespace
{
// Runs the host program of the fixture installation unattended; its boxes go to pstrOutput.
DWORD RunHost(const CString& strArgs, std::string* pstrOutput)
{
    SetProgDirOverride(NULL);
    return RunHostUnattended(std::string(GetProgDir() + "\\host_install\\prog"), std::string(strArgs), pstrOutput);
}

CString RootString(const CString& strPath, const char* pszName)
{
    const int hDoc = NORVIK_OpenDoc(strPath);
    const CString strValue = NORVIK_GetString(NORVIK_GetRootElement(hDoc), pszName);
    NORVIK_CloseDoc(hDoc);
    return strValue;
}
}

TEST(HostProgramTest, CommandLineModesWithoutWindow)
{
    char szTemp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, szTemp);
    CString strFolder;
    strFolder.Format("%shost_prog_%lu", szTemp, GetCurrentProcessId());
    CreateDirectoryA(strFolder, NULL);
    const CString strNew = strFolder + "\\Neue Position.kvx";
    const CString strExport = strFolder + "\\Export.kvx";

    std::string strOut;
    EXPECT_EQ(0u, RunHost("/new TESTP T1 \"" + strNew + "\"", &strOut)) << strOut;
    EXPECT_EQ(CString("TESTP"), RootString(strNew, "progname"));

    EXPECT_EQ(0u, RunHost("/calc \"" + strNew + "\"", &strOut)) << strOut;
    const int hDoc = NORVIK_OpenDoc(strNew);
    const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result");
    EXPECT_STREQ("0", NORVIK_GetString(hResult, "abbruch"));
    NORVIK_CloseDoc(hDoc);

    EXPECT_EQ(0u, RunHost("/export \"" + strNew + "\" TESTP T1 \"" + strExport + "\"", &strOut)) << strOut;
    EXPECT_EQ(CString("T1"), RootString(strExport, "modulename"));

    // The window session, unattended: opened, handed to the plug-in, taken back and saved.
    EXPECT_EQ(0u, RunHost("\"" + strNew + "\"", &strOut)) << strOut;
    EXPECT_EQ(CString("1"), RootString(strNew, "getDataCount"));
    EXPECT_EQ(CString("1"), RootString(strNew, "sawJustLoaded"));
    EXPECT_EQ(CString(""), RootString(strNew, "bJustLoaded"));
    EXPECT_EQ(1u, RunHost("\"" + strFolder + "\\fehlt.kvx\"", &strOut));
    EXPECT_NE(std::string::npos, strOut.find("kann nicht geöffnet werden")) << strOut;

    // Failures end with a code and the box's text, never with a box nobody can answer.
    EXPECT_EQ(1u, RunHost("/new XYZ A1 \"" + strFolder + "\\x.kvx\"", &strOut));
    EXPECT_NE(std::string::npos, strOut.find("Unbekannte Programm-Kennung XYZ/A1")) << strOut;
    EXPECT_EQ(2u, RunHost("/unbekannt", &strOut));
    EXPECT_NE(std::string::npos, strOut.find("Aufruf:")) << strOut;

    CFileSystem fs;
    fs.DeleteFolder(strFolder, TRUE);
}

// The test plug-in reads every attribute of its position's root as a number ("progname" gives
// 0), which a plug-in may do: the host refuses a position only for what a module reads as its
// input, so its own valid position is calculated, exported and opened.
TEST(HostProgramTest, APlugInThatReadsATextAsANumberHasItsPositionTaken)
{
    char szTemp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, szTemp);
    CString strFolder;
    strFolder.Format("%shost_text_%lu", szTemp, GetCurrentProcessId());
    CreateDirectoryA(strFolder, NULL);
    const CString strNew = strFolder + "\\Text.kvx";
    std::string strOut;
    ASSERT_EQ(0u, RunHost("/new TESTP T1 \"" + strNew + "\"", &strOut)) << strOut;
    const CString routes[] = {
        "/calc \"" + strNew + "\"",
        "/export \"" + strNew + "\" TESTP T1 \"" + strFolder + "\\Export.kvx\"",
        "\"" + strNew + "\"",
    };
    for (const CString& strArgs : routes) {
        SCOPED_TRACE(std::string(strArgs));
        strOut.clear();
        EXPECT_EQ(0u, RunHost(strArgs, &strOut)) << strOut;
        EXPECT_EQ(std::string::npos, strOut.find("keine Zahl")) << strOut;
    }
    EXPECT_EQ(CString("T1"), RootString(strFolder + "\\Export.kvx", "modulename"));
    EXPECT_EQ(CString("1"), RootString(strNew, "getDataCount"));
    CFileSystem fs;
    fs.DeleteFolder(strFolder, TRUE);
}

// A calculation while another program keeps the result document beside the position open, or
// the position itself, as a viewer does: the document as it was and nothing left beside it,
// whatever the viewer lets others do with the file. A position held all the while is not
// saved, and the run says why.
TEST(HostProgramTest, AFileBesideThePositionKeptOpenByAViewerLeavesNothingBesideIt)
{
    const DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const struct
    {
        const char* pszHeld;
        DWORD dwShare;
        DWORD dwExit;
    } cases[] = {
        { "Pfahl.rtf", FILE_SHARE_READ | FILE_SHARE_WRITE, 0 },
        { "Pfahl.rtf", FILE_SHARE_READ, 0 },
        { "Pfahl.rtf", kShareAll, 0 },
        { "Pfahl.kvx", kShareAll, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pszHeld) + ", sharing " + std::to_string(c.dwShare));
        CTestFolder folder;
        const CString strPosition = folder.Path("Pfahl.kvx").c_str();
        std::string strOut;
        ASSERT_EQ(0u, RunHost("/new TESTP T1 \"" + strPosition + "\"", &strOut)) << strOut;
        folder.WriteFile("Pfahl.rtf", "{\\rtf1 Ergebnis}");
        const std::string strPositionBefore = CTestFolder::ReadFile(std::string(strPosition));
        const HANDLE hHeld = CreateFileA(folder.Path(c.pszHeld).c_str(), GENERIC_READ, c.dwShare, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, hHeld);
        EXPECT_EQ(c.dwExit, RunHost("/calc \"" + strPosition + "\"", &strOut)) << strOut;
        CloseHandle(hHeld);
        if (c.dwExit != 0) {
            EXPECT_NE(std::string::npos, strOut.find("Die Position " + std::string(strPosition) +
                                                     " kann nicht gespeichert werden (die Datei ist in einem "
                                                     "anderen Programm geöffnet).")) << strOut;
            EXPECT_EQ(strPositionBefore, CTestFolder::ReadFile(std::string(strPosition)));
        }
        EXPECT_EQ("{\\rtf1 Ergebnis}", CTestFolder::ReadFile(folder.Path("Pfahl.rtf")));
        EXPECT_EQ((std::vector<std::string>{ "Pfahl.kvx", "Pfahl.rtf" }), CTestFolder::NamesIn(folder.Path()));
    }
}

// rtfview.exe, the document viewer: shows an RTF file, refuses what it cannot show.
#include <CTestFolder.h>
#include <CWindowPicture.h>

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "ProgramsTestSupport.h"

namespace {

bool Contains(const std::string& str, const std::string& strPart)
{
    return str.find(strPart) != std::string::npos;
}

TEST(RtfViewTest, ShowsAnRtfFileAndRefusesOthers)
{
    CTestFolder folder;
    folder.WriteFile("Ergebnis Pos 1.rtf", "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0 Pf\\'e4hle\\par}");
    folder.WriteFile("kein.rtf", "Pfähle ohne RTF");
    const std::string strLog = folder.Path("viewer.log");
    struct Case
    {
        const char* pszFile;
        DWORD dwExitCode;
        const char* pszLogged;
    };
    const Case cases[] = {
        { "Ergebnis Pos 1.rtf", 0, "\" angezeigt, 6 Zeichen.\n" },
        { "kein.rtf", 1, "\" kann nicht angezeigt werden.\n" },
        { "fehlt.rtf", 1, "\" kann nicht angezeigt werden.\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszFile);
        const std::string strPath = folder.Path(c.pszFile);
        CProgramRun view("rtfview.exe", "\"" + strPath + "\"", strLog);
        EXPECT_EQ(c.dwExitCode, view.Wait());
        const std::string strLogged = CTestFolder::ReadFile(strLog);
        EXPECT_TRUE(Contains(strLogged, "rtfview.exe: " + view.CommandLine() + "\n")) << strLogged;
        EXPECT_TRUE(Contains(strLogged, strPath + c.pszLogged)) << strLogged;
    }
}

TEST(RtfViewTest, ShowsTheDocumentInItsWindow)
{
    CTestFolder folder;
    folder.WriteFile("Pos 1.rtf", "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;"
                                  "\\red0\\green0\\blue255;}\\f0\\fs20{\\b\\fs28 Bemessung Bohrpfahl}\\par "
                                  "Pfahll\\'e4nge\\tab\\cf2 12,50 m\\cf1\\par Nachweis erf\\'fcllt\\par}");
    CProgramRun view("rtfview.exe", "\"" + folder.Path("Pos 1.rtf") + "\"", folder.Path("viewer.log"), nullptr, true);
    HWND hWnd = nullptr;
    for (int i = 0; i < 200 && (hWnd == nullptr || !IsWindowVisible(hWnd)); ++i) {
        Sleep(50);
        hWnd = FindWindowA("TrxRtfView", nullptr);
    }
    ASSERT_NE(nullptr, hWnd);
    char szTitle[128] = "";
    GetWindowTextA(hWnd, szTitle, sizeof szTitle);
    EXPECT_STREQ("Pos 1.rtf - RTF-Ansicht", szTitle);
    Sleep(300);
    EXPECT_TRUE(CWindowPicture::SavePng(hWnd, "rtfview.png"));
    // The caption bar's buttons come from the Marlett font of the prefix.
    EXPECT_TRUE(CWindowPicture::SavePng(hWnd, "rtfview-caption.png", true));
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(0u, view.Wait());
}

}  // namespace

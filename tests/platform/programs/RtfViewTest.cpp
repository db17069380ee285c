// rtfview.exe, the document viewer: shows an RTF file, refuses what it cannot show.
#include <CTestFolder.h>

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

}  // namespace

// The outside programs as shipped read no switch of the tests: started with the tests' variables
// set (a log file, another LibreOffice) they do what they do without them and write no log; the
// tests' build of the same programs obeys them.
#include <CTestFolder.h>

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "ProgramsTestSupport.h"

TEST(ShippedProgramsTest, TheTestsVariablesChangeNothing)
{
    CTestFolder folder;
    folder.WriteFile("pos1.rtf", "{\\rtf1\\ansi Text}");
    const std::string strRtf = folder.Path("pos1.rtf");
    const std::string strLog = folder.Path("programme.log");
    const char* const pszOtherOffice = "/usr/bin/kein-libreoffice";
    struct Case
    {
        const char* pszProgram;
        std::string strArguments;
        const char* pszWritten;   // the file the program writes into the folder; nullptr: none
        const char* why;
    };
    const Case kCases[] = {
        { "kostrin.exe", "", nullptr, "the material editor, without a material" },
        { "Sektar2.exe", "\"" + folder.Path("fehlt.vfx") + "\"", nullptr, "the cross-section editor, no database" },
        { "skizze.exe", "", "xxxx.emf", "the sketch editor, unattended: its sketch" },
        { "rtfview.exe", "\"" + folder.Path("fehlt.rtf") + "\"", nullptr, "the viewer, no document" },
        { "Velpra.exe", "\"" + strRtf + "\"", "pos1.pdf", "the PDF converter with LibreOffice" },
        { "Velunt.exe", "", nullptr, "the DOCX converter, without a document" },
    };
    // The sketch editor writes into the current folder.
    char szSaved[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, szSaved);
    ASSERT_TRUE(SetCurrentDirectoryA(folder.Path().c_str()));
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const std::string strWritten = c.pszWritten != nullptr ? folder.Path(c.pszWritten) : std::string();
        DWORD dwPlain = ~0u;
        {
            CProgramRun plain(c.pszProgram, c.strArguments, "", nullptr, false, true);
            dwPlain = plain.Wait();
        }
        if (!strWritten.empty()) {
            EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(strWritten.c_str())) << "written without them";
            DeleteFileA(strWritten.c_str());
        }
        CProgramRun shipped(c.pszProgram, c.strArguments, strLog, pszOtherOffice, false, true);
        EXPECT_EQ(dwPlain, shipped.Wait());
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(strLog.c_str())) << "no log";
        if (!strWritten.empty()) {
            EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(strWritten.c_str())) << "written with them alike";
            DeleteFileA(strWritten.c_str());
        }
        // The tests' build logs.
        CProgramRun tests(c.pszProgram, c.strArguments, strLog);
        tests.Wait();
        EXPECT_EQ(0u, CTestFolder::ReadFile(strLog).find(std::string(c.pszProgram) + ": ")) << "the tests' build logs";
        DeleteFileA(strLog.c_str());
        if (!strWritten.empty())
            DeleteFileA(strWritten.c_str());
    }
    SetCurrentDirectoryA(szSaved);
}

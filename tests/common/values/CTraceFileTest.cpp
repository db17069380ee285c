// Trace lines: stamp format, append mode, a file that cannot be opened, and a link under the
// trace file's name, which is replaced and never written through.
#include "CTraceFile.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CTestFolder.h"
#include "LinuxPrograms.h"
#include "TestClock.h"

namespace {

class CTraceFileTest : public testing::Test
{
protected:
    // Every stamp written during a fixture test is the same fixed text. TearDown passes nullptr so
    // later tests use the real clock.
    void SetUp() override { CTraceFile::SetClock(FixedClock); }
    void TearDown() override { CTraceFile::SetClock(nullptr); }
};

TEST_F(CTraceFileTest, AppendsStampedLinesWithCarriageReturn)
{
    CTestFolder folder;
    folder.WriteFile("startup.log", "vorher\r\n");
    const CTraceFile trace(CString(folder.Path("startup.log").c_str()));
    trace.WriteLine("CRegSettings():29");
    trace.WriteLine("CStdProfile():132 start reading profil.vfx");
    EXPECT_EQ("vorher\r\n"
              "[07.03.2025 / 09:05:03:0042] CRegSettings():29\r\n"
              "[07.03.2025 / 09:05:03:0042] CStdProfile():132 start reading profil.vfx\r\n",
              CTestFolder::ReadFile(folder.Path("startup.log")));
}

// Someone put a link under the trace file's name: the line goes into a new file of that name,
// and what the link leads to stays as it was (a link that leads nowhere makes nothing there).
TEST_F(CTraceFileTest, ALinkUnderTheNameIsReplacedNotWrittenThrough)
{
    struct Case { const char* pszTarget; const char* why; };
    const Case kCases[] = {
        { "../anderswo/wertvoll.txt", "a link to a file elsewhere" },
        { "../anderswo/neu.txt", "a link that leads nowhere" },
        { "../anderswo/nurlesen.txt", "a link to a read-only file" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CTestFolder folder;
        folder.WriteFile("anderswo\\wertvoll.txt", "wertvoll");
        folder.WriteFile("anderswo\\nurlesen.txt", "geschützt");
        SetFileAttributesA(folder.Path("anderswo\\nurlesen.txt").c_str(), FILE_ATTRIBUTE_READONLY);
        folder.MakeFolder("install");
        const std::string strLog = folder.Path("install\\startup.log");
        // The link target is relative to the install folder, so "../anderswo" reaches the folder
        // beside it.
        ASSERT_EQ(0, RunLinuxCommand("ln -s '" + std::string(c.pszTarget) + "' '" + UnixPathOf(strLog) + "'"));
        const CTraceFile trace(CString(strLog.c_str()));
        trace.WriteLine("CRegSettings():29");
        trace.WriteLine("CRegSettings():50");
        EXPECT_EQ("[07.03.2025 / 09:05:03:0042] CRegSettings():29\r\n"
                  "[07.03.2025 / 09:05:03:0042] CRegSettings():50\r\n",
                  CTestFolder::ReadFile(strLog));
        // test -L exits with 0 only when the path is a symbolic link.
        EXPECT_NE(0, RunLinuxCommand("test -L '" + UnixPathOf(strLog) + "'")) << "still a link";
        EXPECT_EQ("wertvoll", CTestFolder::ReadFile(folder.Path("anderswo\\wertvoll.txt")));
        EXPECT_EQ("geschützt", CTestFolder::ReadFile(folder.Path("anderswo\\nurlesen.txt")));
        const std::vector<std::string> expected = { "nurlesen.txt", "wertvoll.txt" };
        // Only the two original files remain, so the dangling link's target neu.txt was never
        // created.
        EXPECT_EQ(expected, CTestFolder::NamesIn(folder.Path("anderswo")));
        // Clearing read-only lets the folder be removed.
        SetFileAttributesA(folder.Path("anderswo\\nurlesen.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

TEST_F(CTraceFileTest, LineIsDroppedAfterTenTriesWhenFolderIsMissing)
{
    CTestFolder folder;
    const CTraceFile trace(CString(folder.Path("fehlt\\startup.log").c_str()));
    const DWORD dwStart = GetTickCount();
    trace.WriteLine("geht verloren");
    const DWORD dwElapsed = GetTickCount() - dwStart;
    // 150 rather than 200 allows for the coarse tick resolution of GetTickCount.
    EXPECT_GE(dwElapsed, 150u) << "ten waits of 20 ms";
    // The missing folder is not created.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder.Path("fehlt").c_str()));
}

TEST(CTraceFileClockTest, SystemClockStampHasTheConventionsShape)
{
    CTestFolder folder;
    const CTraceFile trace(CString(folder.Path("t.log").c_str()));
    trace.WriteLine("x");
    const std::string line = CTestFolder::ReadFile(folder.Path("t.log"));
    // [dd.mm.yyyy / hh:mm:ss:mmmm] x CR LF
    ASSERT_EQ(32u, line.size()) << line;
    EXPECT_EQ('[', line[0]);
    EXPECT_EQ(" / ", line.substr(11, 3));
    EXPECT_EQ("] x\r\n", line.substr(27));
    // Milliseconds start at index 23 and run from 0 to 999, so the first of their four digits is
    // always 0.
    EXPECT_EQ('0', line[23]) << "milliseconds in four digits";
}

}  // namespace

// Trace lines: stamp format, append mode, and a file that cannot be opened.
#include "CTraceFile.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "CTestFolder.h"
#include "TestClock.h"

namespace {

class CTraceFileTest : public testing::Test
{
protected:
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

TEST_F(CTraceFileTest, LineIsDroppedAfterTenTriesWhenFolderIsMissing)
{
    CTestFolder folder;
    const CTraceFile trace(CString(folder.Path("fehlt\\startup.log").c_str()));
    const DWORD dwStart = GetTickCount();
    trace.WriteLine("geht verloren");
    const DWORD dwElapsed = GetTickCount() - dwStart;
    EXPECT_GE(dwElapsed, 150u) << "ten waits of 20 ms";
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
    EXPECT_EQ('0', line[23]) << "milliseconds in four digits";
}

}  // namespace

// Binding of calculation routines: libraries from the program folder only, routines inside
// the host by their export name, every failure told to the user.
#include "CCalcDLL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <norvik.h>

#include "CMessageBoxRecorder.h"
#include "PositionCalcSupport.h"

namespace
{
// The texts of all recorded boxes in order, so that a case compares the whole sequence of messages
// and not only how many there were.
std::vector<std::string> BoxTexts()
{
    std::vector<std::string> texts;
    for (const CMessageBoxRecorder::Box& box : CMessageBoxRecorder::Boxes())
        texts.push_back(box.text);
    return texts;
}

// The message Call shows whenever no routine is bound, after the bind message of a missing library
// or routine.
const char* const kCallFailed = "Fehler beim Aufruf der Berechnungsroutine.\nPosition kann nicht gerechnet werden!";
}

TEST_F(CCalculationTest, BindsAndCallsRoutinesOrSaysWhyNot)
{
    struct Case
    {
        const char* pszLibrary;
        const char* pszRoutine;
        const char* pszMode;
        bool bCalled;                       // the library's routine ran
        std::vector<std::string> atBind;    // messages when bound
        std::vector<std::string> atCall;    // messages when called
        const char* pszWhy;
    };
    const Case cases[] = {
        { "testcalc.dll", "TestCalc", "", true, {}, {}, "library in the program folder" },
        { "TESTCALC.DLL", "TestCalc", "", true, {}, {}, "file names without regard to case" },
        { "fehlt.dll", "TestCalc", "", false, { "Die dll 'fehlt.dll' wurde nicht gefunden!" }, { kCallFailed },
          "missing library: its message, then the call's" },
        { "testcalc.dll", "Fehlt", "", false,
          { "Die Funktion 'Fehlt' in der dll 'testcalc.dll' wurde nicht gefunden!" }, { kCallFailed },
          "routine missing in a loaded library" },
        { "kaputt.dll", "TestCalc", "", false, { "Die dll 'kaputt.dll' wurde nicht gefunden!" }, { kCallFailed },
          "a file that is no library" },
        { "..\\prog\\testcalc.dll", "TestCalc", "", false,
          { "Die dll '..\\prog\\testcalc.dll' wurde nicht gefunden!" }, { kCallFailed },
          "a name with a folder is never loaded" },
        { "C:testcalc.dll", "TestCalc", "", false, { "Die dll 'C:testcalc.dll' wurde nicht gefunden!" },
          { kCallFailed }, "a name with a drive is never loaded" },
        { "testcalc.dll", "TestCalc", "throw", true, {}, { "Fehler in der Rechenroutine." },
          "an exception inside the routine is caught" },
    };
    CTestFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        // c.pszMode reaches the routine through the position; with "throw" the routine raises an
        // exception inside Call.
        const int hDoc = MakePosition(folder, "pos.kvx", "G1", c.pszMode);
        CMessageBoxRecorder boxes;
        {
            CCalcDLL routine(c.pszLibrary, c.pszRoutine);
            EXPECT_EQ(c.atBind, BoxTexts());
            // Bind messages are cleared so that atCall compares only what the call shows.
            CMessageBoxRecorder::Boxes().clear();
            routine.Call(hDoc, 1);
            EXPECT_EQ(c.atCall, BoxTexts());
        }
        // The routine counts its runs in the root of the document; in the "throw" case the count
        // is still 1, so it is written before the exception.
        EXPECT_EQ(c.bCalled ? 1 : 0, RootInt(hDoc, "testCalcCount"));
        if (c.bCalled)
            EXPECT_EQ(1, RootInt(hDoc, "testCalcFlag"));
        NORVIK_CloseDoc(hDoc);
    }
}

TEST_F(CCalculationTest, LibraryIsFreedAfterTheCall)
{
    {
        CCalcDLL routine("testcalc.dll", "TestCalc");
        EXPECT_TRUE(routine.HasRoutine());
        EXPECT_NE(nullptr, GetModuleHandleA("testcalc.dll"));
    }
    // Once the object is gone the library is no longer loaded in the process.
    EXPECT_EQ(nullptr, GetModuleHandleA("testcalc.dll"));
}

TEST_F(CCalculationTest, HostRoutinesAreFoundByExportNameOnly)
{
    CTestFolder folder;
    // The host's name in capitals with an export of the host program.
    {
        const int hDoc = MakePosition(folder, "host.kvx", "G6");
        CMessageBoxRecorder boxes;
        // The host is named in capitals here and in lower case below, and is bound in both.
        CCalcDLL routine("KALVON2005.EXE", "HostCalcForTests");
        EXPECT_TRUE(routine.HasRoutine());
        routine.Call(hDoc, 1);
        EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty());
        EXPECT_EQ(1, RootInt(hDoc, "hostCalcFlag"));
        NORVIK_CloseDoc(hDoc);
    }
    // An address written as hexadecimal text is no export: nothing when bound, the call's message.
    for (const char* pszRoutine : { "00401000", "0x401000", "", "NichtDa" }) {
        SCOPED_TRACE(pszRoutine);
        CMessageBoxRecorder boxes;
        CCalcDLL routine("kalvon2005.exe", pszRoutine);
        EXPECT_FALSE(routine.HasRoutine());
        EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty());
        // Handle 0 is enough, because no routine runs; the call only shows its message.
        routine.Call(0, 0);
        EXPECT_EQ(std::vector<std::string>{ kCallFailed }, BoxTexts());
    }
}

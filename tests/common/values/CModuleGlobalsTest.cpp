// Start-up and unload order of a module's globals.
#include "CModuleGlobals.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "CTestFolder.h"
#include "SystemFolders.h"

namespace {

// Shared event log; each test clears it after building its CModuleGlobals, so only the steps' own
// events are compared.
std::string g_log;

void Log(const char* text)
{
    // Events are separated by single blanks: "+a" then "-a" gives "+a -a".
    if (!g_log.empty())
        g_log += ' ';
    g_log += text;
}

}  // namespace

// Called by the test module's globals while it is loaded and unloaded.
extern "C" __declspec(dllexport) void RecordGlobalsEvent(const char* text)
{
    Log(text);
}

TEST(CModuleGlobalsTest, BuildsInOrderAndDestroysInReverse)
{
    // Step b has no teardown, so shutdown logs only -c and -a, in reverse order of building.
    static const CModuleGlobals::Step steps[] = {
        { "a", [] { Log("+a"); }, [] { Log("-a"); } },
        { "b", [] { Log("+b"); }, nullptr },
        { "c", [] { Log("+c"); }, [] { Log("-c"); } },
    };
    CModuleGlobals globals(steps);
    g_log.clear();

    EXPECT_TRUE(globals.Startup());
    EXPECT_TRUE(globals.Startup()) << "second start-up builds nothing again";
    EXPECT_EQ(3, globals.GetBuiltCount());
    globals.Shutdown();
    // A second Shutdown must add nothing to the log.
    globals.Shutdown();
    EXPECT_EQ("+a +b +c -c -a", g_log);
    EXPECT_EQ(0, globals.GetBuiltCount());
}

TEST(CModuleGlobalsTest, FailedStepStopsStartupIsTracedAndBuiltOnesAreFreed)
{
    static const CModuleGlobals::Step steps[] = {
        { "a",        [] { Log("+a"); },                                 [] { Log("-a"); } },
        { "settings", [] { throw std::runtime_error("registry"); },     [] { Log("-settings"); } },
        { "c",        [] { Log("+c"); },                                 [] { Log("-c"); } },
    };
    CTestFolder folder;
    folder.MakeFolder("prog");
    // Moves the program folder into the test folder; the trace is then read from startup.log in
    // the folder above "prog".
    SetProgDirOverride(folder.Path("prog").c_str());
    CModuleGlobals globals(steps);
    g_log.clear();

    EXPECT_FALSE(globals.Startup());
    ASSERT_NE(nullptr, globals.GetFailedStep());
    EXPECT_STREQ("settings", globals.GetFailedStep());
    // Only a was built before settings threw; c was never tried.
    EXPECT_EQ(1, globals.GetBuiltCount());
    globals.Shutdown();
    // Shutdown frees only what was built, so the teardown of the failed step does not run.
    EXPECT_EQ("+a -a", g_log);
    const std::string trace = CTestFolder::ReadFile(folder.Path("startup.log"));
    EXPECT_NE(std::string::npos, trace.find("] CModuleGlobals::Startup(): settings failed: registry\r\n")) << trace;
    SetProgDirOverride(nullptr);
}

TEST(CModuleGlobalsTest, NothingIsDestroyedWhenTheProcessEnds)
{
    static const CModuleGlobals::Step steps[] = {
        { "a", [] { Log("+a"); }, [] { Log("-a"); } },
    };
    CModuleGlobals globals(steps);
    g_log.clear();
    EXPECT_TRUE(globals.OnDllMain(DLL_PROCESS_ATTACH, nullptr));
    // A non-null reserved pointer at detach marks the end of the process, and the log shows that
    // no teardown runs then.
    EXPECT_TRUE(globals.OnDllMain(DLL_PROCESS_DETACH, reinterpret_cast<LPVOID>(1)));
    EXPECT_EQ("+a", g_log) << "the process ends: nothing to free";
    // A null reserved pointer is a real unload, and the built step is torn down.
    EXPECT_TRUE(globals.OnDllMain(DLL_PROCESS_DETACH, nullptr));
    EXPECT_EQ("+a -a", g_log) << "a real unload frees";
}

TEST(CModuleGlobalsTest, ModuleBuildsGlobalsAtLoadUnderItsOwnStateAndFreesThemAtUnload)
{
    g_log.clear();
    HMODULE dll = LoadLibraryA("globals_test_dll.dll");
    ASSERT_NE(nullptr, dll) << "error " << GetLastError();
    EXPECT_EQ("+app +richedit +string Startmodul für Globale +file MZ +settings", g_log)
        << "the rich-edit library, the module's own strings and files are there while the loader runs the steps";
    ASSERT_TRUE(FreeLibrary(dll));
    EXPECT_EQ("+app +richedit +string Startmodul für Globale +file MZ +settings -settings -app", g_log);
}

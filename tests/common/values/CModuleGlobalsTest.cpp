// Start-up and unload order of a module's globals.
#include "CModuleGlobals.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

std::string g_log;

void Log(const char* text)
{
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
    globals.Shutdown();
    EXPECT_EQ("+a +b +c -c -a", g_log);
    EXPECT_EQ(0, globals.GetBuiltCount());
}

TEST(CModuleGlobalsTest, FailedStepStopsStartupAndBuiltOnesAreFreed)
{
    static const CModuleGlobals::Step steps[] = {
        { "a",        [] { Log("+a"); },                                 [] { Log("-a"); } },
        { "settings", [] { throw std::runtime_error("registry"); },     [] { Log("-settings"); } },
        { "c",        [] { Log("+c"); },                                 [] { Log("-c"); } },
    };
    CModuleGlobals globals(steps);
    g_log.clear();

    EXPECT_FALSE(globals.Startup());
    ASSERT_NE(nullptr, globals.GetFailedStep());
    EXPECT_STREQ("settings", globals.GetFailedStep());
    EXPECT_EQ(1, globals.GetBuiltCount());
    globals.Shutdown();
    EXPECT_EQ("+a -a", g_log);
}

TEST(CModuleGlobalsTest, ModuleBuildsGlobalsAtLoadAndFreesThemAtUnload)
{
    g_log.clear();
    HMODULE dll = LoadLibraryA("globals_test_dll.dll");
    ASSERT_NE(nullptr, dll) << "error " << GetLastError();
    EXPECT_EQ("+app +parser +settings", g_log);
    ASSERT_TRUE(FreeLibrary(dll));
    EXPECT_EQ("+app +parser +settings -settings -parser -app", g_log);
}

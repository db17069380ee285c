// Runs a test program's GoogleTest cases under Wine.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    // Every text of the system is Windows-1252; under another code page the results would
    // be wrong in ways the tests cannot tell apart from faults.
    if (GetACP() != 1252) {
        std::fprintf(stderr, "The tests need the ANSI code page 1252, not %u (under Wine: LC_ALL=C.UTF-8).\n",
                     GetACP());
        return 1;
    }
    // A failing test must report, not wait in a system error box.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

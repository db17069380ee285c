// Sessions of the exported interface: independent, safe with bad handles, and recorded.
#include "CTolvexTestSession.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

// Two sessions with different norms share nothing: only a gets an action and an enabled check, so
// after both calculate, a has its two combinations and b has none.
TEST(TolvexApiTest, SessionsAreIndependent)
{
    CTolvexTestSession a("EC");
    CTolvexTestSession b("DIN 18800");
    EXPECT_NE(0, a.Handle());
    EXPECT_NE(a.Handle(), b.Handle());
    a.Einw(1, 0, 0, 0, { 1 });
    a.Enable({ 0 });
    TOLVEX_Calc(a.Handle());
    TOLVEX_Calc(b.Handle());
    EXPECT_EQ(2, TOLVEX_GetNumOfKombi(a.Handle())) << "the permanent load at gamma_G,sup and at gamma_G,inf";
    EXPECT_EQ(0, TOLVEX_GetNumOfKombi(b.Handle()));
    // Choosing the group at index 1 in each session fills that session's category list. The counts
    // 17 and 3 differ, so each answer comes from the session's own norm.
    TOLVEX_SetLastGruppe(a.Handle(), TOLVEX_GetLastGruppe(a.Handle(), 1));
    TOLVEX_SetLastGruppe(b.Handle(), TOLVEX_GetLastGruppe(b.Handle(), 1));
    EXPECT_EQ(17, TOLVEX_GetNumOfLastKat(a.Handle()));
    EXPECT_EQ(3, TOLVEX_GetNumOfLastKat(b.Handle()));
}

TEST(TolvexApiTest, BadSessionsAnswerZeroAndTouchNothing)
{
    // A handle that was valid and has been closed must act like 0, -1 and a number never issued. A
    // second close of it already returns 0.
    const int hClosed = TOLVEX_StartSession();
    ASSERT_NE(0, hClosed);
    ASSERT_EQ(1, TOLVEX_CloseSession(hClosed));
    for (int h : { 0, -1, 123456789, hClosed }) {
        SCOPED_TRACE(h);
        // Filled with -5 so that any write into the buffer by the getters below on a bad handle
        // fails the check at the end of each round.
        double d[4] = { -5.0, -5.0, -5.0, -5.0 };
        EXPECT_EQ(0, TOLVEX_CloseSession(h));
        EXPECT_EQ(0, TOLVEX_SetNorm(h, "EC"));
        EXPECT_EQ(0, TOLVEX_GetNumOfLastGruppen(h));
        // Failing string getters answer with an empty string, and the type getter answers -1
        // instead of 0.
        EXPECT_STREQ("", TOLVEX_GetLastGruppe(h, 0));
        EXPECT_EQ(-1, TOLVEX_GetLastGruppeType(h, 0));
        EXPECT_EQ(0, TOLVEX_SetLastGruppe(h, "Ständige Einwirkungen"));
        EXPECT_EQ(0, TOLVEX_GetNumOfLastKat(h));
        EXPECT_STREQ("", TOLVEX_GetLastKat(h, 0));
        EXPECT_EQ(0, TOLVEX_GetGamma(h, 0, 0, d));
        EXPECT_EQ(0, TOLVEX_GetPsi(h, 1, 0, d));
        EXPECT_EQ(0, TOLVEX_ClearLFEW(h));
        EXPECT_EQ(0, TOLVEX_SetNoGammaPsi(h, 1));
        EXPECT_EQ(0, TOLVEX_SetLastfall(h, 1, 1));
        EXPECT_EQ(0, TOLVEX_DefEinw(h, 1, 0, 0, 0));
        EXPECT_EQ(0, TOLVEX_SetVariable(h, "h", 1.0));
        EXPECT_EQ(0, TOLVEX_EnableNachweis(h, 0, 1));
        EXPECT_EQ(0, TOLVEX_Calc(h));
        EXPECT_EQ(0, TOLVEX_GetNumOfKombi(h));
        EXPECT_STREQ("", TOLVEX_GetKombiTypStr(h, 0));
        EXPECT_STREQ("", TOLVEX_GetKombiStr(h, 0));
        EXPECT_EQ(0, TOLVEX_GetNumOfFaktoren(h));
        EXPECT_EQ(0, TOLVEX_GetKombi(h, 0, d));
        EXPECT_EQ(0, TOLVEX_SetNumOfKombi(h, 1));
        EXPECT_EQ(0, TOLVEX_SetKombiStr(h, 0, "1.00*(1)"));
        EXPECT_EQ(0, TOLVEX_SetKombiTypStr(h, 0, "GZT"));
        // Must not create the report file. The check after the loop shows that no round wrote it.
        EXPECT_EQ(0, TOLVEX_Protokoll(h, 1, 1, "nie.rtf"));
        for (double v : d)
            EXPECT_EQ(-5.0, v);
    }
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("nie.rtf"));
}

// Hook callback: pContext is the vector handed to TOLVEX_SetTestHook, and each reported call is
// appended as its session handle and its text.
void Recorder(int hSession, const char* pszCall, void* pContext)
{
    static_cast<std::vector<std::pair<int, std::string>>*>(pContext)->emplace_back(hSession, pszCall);
}

TEST(TolvexApiTest, TestHookRecordsEveryCallWithItsArguments)
{
    std::vector<std::pair<int, std::string>> calls;
    // Set before StartSession so that the session's creation is recorded with the new handle.
    TOLVEX_SetTestHook(Recorder, &calls);
    const int h = TOLVEX_StartSession();
    TOLVEX_SetNorm(h, "EC");
    TOLVEX_SetLastfall(h, 3, 2);
    TOLVEX_DefEinw(h, 2, 1, 8, 0);
    // 10/9 is recorded to ten significant digits, as 1.111111111.
    TOLVEX_SetVariable(h, "GInfFactor", 10.0 / 9.0);
    TOLVEX_EnableNachweis(h, 6, 1);
    TOLVEX_Calc(h);
    TOLVEX_GetKombiStr(h, 0);
    // A null file name is recorded as NULL.
    TOLVEX_Protokoll(h, 0, 1, nullptr);
    TOLVEX_CloseSession(h);
    TOLVEX_SetTestHook(nullptr, nullptr);
    // Made after the hook is removed, so it must not appear. The expected list ends at
    // CloseSession.
    TOLVEX_GetNumOfKombi(h);
    const std::vector<std::pair<int, std::string>> expected = {
        { h, "StartSession()" },
        { h, "SetNorm(\"EC\")" },
        { h, "SetLastfall(3, 2)" },
        { h, "DefEinw(2, 1, 8, 0)" },
        { h, "SetVariable(\"GInfFactor\", 1.111111111)" },
        { h, "EnableNachweis(6, 1)" },
        { h, "Calc()" },
        { h, "GetKombiStr(0)" },
        { h, "Protokoll(0, 1, NULL)" },
        { h, "CloseSession()" },
    };
    EXPECT_EQ(expected, calls);
}

} // namespace

/*
 * Checks that CHostCommandLine::Parse sorts an argument list into one of four forms (open a
 * position, calculate it, create a new one, export one) and fills the path, program, module and
 * target fields each form uses. Every row of the table gives the arguments, the expected mode, the
 * expected fields and a reason that SCOPED_TRACE prints on failure. A row expecting modeInvalid
 * must make Parse return FALSE and leave m_mode at modeInvalid; its fields are not compared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CHostCommandLine.h"

TEST(CHostCommandLineTest, ParsesTheFourForms)
{
    struct Case
    {
        std::vector<const char*> args;
        CHostCommandLine::Mode mode;
        const char* pszPath;
        const char* pszProg;
        const char* pszModule;
        const char* pszTarget;
        const char* why;
    };
    // Switches match in any case and may start with '/' or '-'. "/new" takes program, module and
    // target and leaves the path empty. "/export" takes source, program, module and target. Too
    // few or too many arguments, an unknown switch or an empty argument make the line invalid.
    const Case kCases[] = {
        { { "C:\\p\\Pfahl 1.kvx" }, CHostCommandLine::modeOpen, "C:\\p\\Pfahl 1.kvx", "", "", "", "position only" },
        { { "/calc", "a.kvx" }, CHostCommandLine::modeCalc, "a.kvx", "", "", "", "calculate" },
        { { "/CALC", "a.kvx" }, CHostCommandLine::modeCalc, "a.kvx", "", "", "", "switch in any case" },
        { { "-calc", "a.kvx" }, CHostCommandLine::modeCalc, "a.kvx", "", "", "", "switch with a dash" },
        { { "/new", "PELKQ", "G1", "neu.kvx" }, CHostCommandLine::modeNew, "", "PELKQ", "G1", "neu.kvx", "new" },
        { { "/export", "a.kvx", "PELKQ", "G1", "b.kvx" }, CHostCommandLine::modeExport, "a.kvx", "PELKQ", "G1",
          "b.kvx", "export" },
        { {}, CHostCommandLine::modeInvalid, "", "", "", "", "nothing" },
        { { "/calc" }, CHostCommandLine::modeInvalid, "", "", "", "", "calculate without a file" },
        { { "/new", "PELKQ", "G1" }, CHostCommandLine::modeInvalid, "", "", "", "", "new without a target" },
        { { "/export", "a.kvx", "PELKQ", "G1" }, CHostCommandLine::modeInvalid, "", "", "", "", "export without a target" },
        { { "a.kvx", "b.kvx" }, CHostCommandLine::modeInvalid, "", "", "", "", "two positions" },
        { { "/open", "a.kvx" }, CHostCommandLine::modeInvalid, "", "", "", "", "unknown switch" },
        { { "" }, CHostCommandLine::modeInvalid, "", "", "", "", "empty argument" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CHostCommandLine cmd;
        // Count and array are passed as the arguments themselves, with no program name in front.
        // The empty row passes a count of 0.
        const BOOL bOk = cmd.Parse(static_cast<int>(c.args.size()), c.args.data());
        EXPECT_EQ(c.mode != CHostCommandLine::modeInvalid, bOk != FALSE);
        EXPECT_EQ(c.mode, cmd.m_mode);
        // Fields are compared only after a successful parse.
        if (!bOk)
            continue;
        EXPECT_EQ(CString(c.pszPath), cmd.m_strPath);
        EXPECT_EQ(CString(c.pszProg), cmd.m_strProgName);
        EXPECT_EQ(CString(c.pszModule), cmd.m_strModuleName);
        EXPECT_EQ(CString(c.pszTarget), cmd.m_strTarget);
    }
}

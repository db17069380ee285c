#include "OutputFileName.h"

#include <gtest/gtest.h>

TEST(OutputFileNameTest, NamesTheOutputBesideThePosition)
{
    struct Case { const char* pszDoc; const char* pszSuffix; const char* pszOutput; const char* why; };
    const Case kCases[] = {
        { "C:\\Projekt\\Pos 12.KVX", ".rtf", "c:\\projekt\\pos 12.rtf", "final .kvx in any case" },
        { "C:\\Projekt\\Pos 12.kvx", ".tmp.rtf", "c:\\projekt\\pos 12.tmp.rtf", "temporary name" },
        { "C:\\Ä.kvx\\Übersicht.dat", ".rtf", "c:\\ä.kvx\\übersicht.dat.rtf", "only a final .kvx is replaced; umlauts lowered" },
        { "C:\\a\\pos", ".rtf", "c:\\a\\pos.rtf", "no extension" },
        { "", ".rtf", "", "unnamed document" },
        { "C:\\a\\x.rtf.kvx", ".rtf", "c:\\a\\x.rtf.rtf", "never the position itself" },
        { "C:\\a\\x", "", "", "no suffix: would be the position itself" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.pszOutput, MakeOutputFileName(c.pszDoc, c.pszSuffix));
    }
}

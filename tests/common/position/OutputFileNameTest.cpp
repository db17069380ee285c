/*
 * Checks MakeOutputFileName, which names an output file beside a position document. It replaces a
 * final .kvx extension, matched in any case, with the given suffix, or appends the suffix when
 * there is none. It gives an empty name for an unnamed document, or when the result would be the
 * document itself.
 */
#include "OutputFileName.h"

#include <gtest/gtest.h>

TEST(OutputFileNameTest, NamesTheOutputBesideThePosition)
{
    struct Case { const char* pszDoc; const char* pszSuffix; const char* pszOutput; const char* why; };
    const Case kCases[] = {
        { "C:\\Projekt\\Pos 12.KVX", ".rtf", "C:\\Projekt\\Pos 12.rtf", "final .kvx in any case; folders and name as written" },
        { "C:\\Projekt\\Pos 12.kvx", ".tmp.rtf", "C:\\Projekt\\Pos 12.tmp.rtf", "temporary name" },
        { "Z:\\work\\Proj\\Pos.kvx", ".rtf", "Z:\\work\\Proj\\Pos.rtf", "never the folder that differs only in case" },
        { "C:\\Ä.kvx\\Übersicht.dat", ".rtf", "C:\\Ä.kvx\\Übersicht.dat.rtf", "only a final .kvx is replaced; umlauts kept" },
        { "C:\\a.kvx\\", ".rtf", "C:\\a.kvx\\.rtf", "a folder's .kvx is no extension" },
        { "C:\\a\\pos", ".rtf", "C:\\a\\pos.rtf", "no extension" },
        { "", ".rtf", "", "unnamed document" },
        { "C:\\a\\x.rtf.kvx", ".rtf", "C:\\a\\x.rtf.rtf", "never the position itself" },
        { "C:\\a\\x", "", "", "no suffix: would be the position itself" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // E.g. "Pos 12.KVX" with ".rtf" gives "Pos 12.rtf", and "x.rtf.kvx" gives "x.rtf.rtf".
        EXPECT_EQ(c.pszOutput, MakeOutputFileName(c.pszDoc, c.pszSuffix));
    }
}

/*
 * Checks DerivePositionFilePath against a table of document paths and extensions. A final ".kvx",
 * in any letter case, is replaced by the extension, and any other name gets the extension
 * appended. An empty extension would name the document itself and gives an empty result, as does
 * an empty document path.
 */
#include <gtest/gtest.h>

#include <afx.h>

#include "PositionPaths.h"

TEST(PositionPathsTest, DerivedPathsNeverNameTheDocument)
{
    struct Case
    {
        const char* pszDoc;
        const char* pszExtension;
        const char* pszExpected;
        const char* why;
    };
    const Case kCases[] = {
        { "C:\\Projekte\\P1.kvx", ".rtf", "C:\\Projekte\\P1.rtf", "the usual case: folders and name as written" },
        { "C:\\Projekte\\P1.KVX", ".rtf", "C:\\Projekte\\P1.rtf", "the extension in any case" },
        { "C:\\Projekte\\P1.kvx", ".tmp.rtf", "C:\\Projekte\\P1.tmp.rtf", "temporary file" },
        { "C:\\Projekte\\Prüf Ä.kvx", ".rtf", "C:\\Projekte\\Prüf Ä.rtf", "umlauts as written" },
        { "C:\\Projekte\\P1.pos", ".rtf", "C:\\Projekte\\P1.pos.rtf", "another extension: appended" },
        { "C:\\Projekte\\P1", ".rtf", "C:\\Projekte\\P1.rtf", "no extension: appended" },
        { "C:\\a.kvx\\P1.dat", ".rtf", "C:\\a.kvx\\P1.dat.rtf", "a folder named .kvx stays" },
        { "C:\\Projekte\\P1.kvx.bak", ".rtf", "C:\\Projekte\\P1.kvx.bak.rtf", "only a final .kvx" },
        { "C:\\Projekte\\P1.rtf", ".rtf", "C:\\Projekte\\P1.rtf.rtf", "a document named .rtf keeps its file" },
        { "C:\\Projekte\\P1.dat", "", "", "nothing to add would name the document" },
        { "", ".rtf", "", "a document without a name has no output" },
    };
    // Each row's reason goes into a failure message, so a failing case names itself.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(CString(c.pszExpected), DerivePositionFilePath(c.pszDoc, c.pszExtension));
    }
}

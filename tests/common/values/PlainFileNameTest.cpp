/*
 * Checks IsPlainFileName against a table: a bare file name counts as plain, even with two dots
 * inside, while an empty name, . or .., any folder part with a slash or a backslash, and a drive
 * all fail.
 */
#include "PlainFileName.h"

#include <gtest/gtest.h>

TEST(PlainFileNameTest, OnlyBareNamesStayInTheirFolder)
{
    struct Case { const char* name; bool plain; const char* why; };
    const Case cases[] = {
        { "PelkQGeomDlg.rtf", true,  "a file name" },
        { "Eigen.pi",         true,  "a program file" },
        { "a..b.rtf",         true,  "two dots inside a name lead nowhere" },
        { "",                 false, "no name" },
        { ".",                false, "the folder itself" },
        { "..",               false, "the parent folder" },
        { "..\\Eigen.pi",     false, "up and out" },
        { "sub/Eigen.pi",     false, "a folder part with a slash" },
        { "tips\\a.rtf",      false, "a folder part with a backslash" },
        { "C:Eigen.pi",       false, "a drive" },
        { "C:\\x\\Eigen.pi",  false, "a full path" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.plain, IsPlainFileName(c.name)) << c.why;
    }
}

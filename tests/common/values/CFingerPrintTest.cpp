// Fingerprints of files and elements through the document library.
#include "CFingerPrint.h"

#include <gtest/gtest.h>

#include <norvik.h>

#include "CTestFolder.h"

namespace {

TEST(CFingerPrintTest, NeverFilledIsSixteenZeroBytes)
{
    // A fingerprint that was never filled holds SIZE zero bytes and equals any other default
    // fingerprint.
    const CFingerPrint print;
    for (int i = 0; i < CFingerPrint::SIZE; ++i)
        EXPECT_EQ(0, print.GetBytes()[i]);
    EXPECT_TRUE(print == CFingerPrint());
}

TEST(CFingerPrintTest, EqualContentGivesEqualBytes)
{
    CTestFolder folder;
    folder.WriteFile("a.rtf", "{\\rtf1 Inhalt}");
    folder.WriteFile("b.rtf", "{\\rtf1 Inhalt}");
    folder.WriteFile("c.rtf", "{\\rtf1 anders}");
    CFingerPrint a, b, c, missing;
    // Files with the same text give equal bytes. FromFile on a path that cannot be read leaves the
    // bytes as they were, so "missing" stays equal to a default fingerprint.
    a.FromFile(folder.Path("a.rtf").c_str());
    b.FromFile(folder.Path("b.rtf").c_str());
    c.FromFile(folder.Path("c.rtf").c_str());
    missing.FromFile(folder.Path("fehlt.rtf").c_str());
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a != c);
    EXPECT_TRUE(a != CFingerPrint());
    EXPECT_TRUE(missing == CFingerPrint()) << "untouched when the file cannot be read";

    CFingerPrint copy;
    // SetBytes copies the bytes of another fingerprint, after which the two compare equal.
    copy.SetBytes(a.GetBytes());
    EXPECT_TRUE(copy == a);
}

TEST(CFingerPrintTest, ElementsWithEqualContentAreEqual)
{
    // Two separate documents each get an "input" element under their root. Equal values of "d"
    // give equal prints, and after "d" changes the print must be taken again with FromElement
    // before it differs. Both documents are closed at the end.
    const int hDocA = NORVIK_CreateDoc("");
    const int hDocB = NORVIK_CreateDoc("");
    const int hA = NORVIK_AddChildElement(NORVIK_GetRootElement(hDocA), "input");
    const int hB = NORVIK_AddChildElement(NORVIK_GetRootElement(hDocB), "input");
    NORVIK_SetDouble(hA, "d", 1.5);
    NORVIK_SetDouble(hB, "d", 1.5);
    CFingerPrint a, b;
    a.FromElement(hA);
    b.FromElement(hB);
    EXPECT_TRUE(a == b);
    NORVIK_SetDouble(hB, "d", 2.5);
    b.FromElement(hB);
    EXPECT_TRUE(a != b);
    NORVIK_CloseDoc(hDocA);
    NORVIK_CloseDoc(hDocB);
}

}  // namespace

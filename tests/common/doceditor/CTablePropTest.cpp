// Table properties from documents and templates: defaults, what is kept, what is refused.
#include <gtest/gtest.h>

#include <norvik.h>

#include "CTableProp.h"

namespace
{
class CElement
{
public:
    // Each object gets its own document with a "tableProp" below the root, and closes it again on
    // destruction.
    CElement() : hDoc(NORVIK_CreateDoc("")), h(NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "tableProp")) {}
    ~CElement() { NORVIK_CloseDoc(hDoc); }
    const int hDoc;
    const int h;
};

TEST(CTablePropTest, DefaultsAreWrittenAsTheTableDialogExpectsThem)
{
    CElement e;
    CTableProp().WriteXml(e.h);
    EXPECT_EQ(7, NORVIK_GetInt(e.h, "nCol"));
    EXPECT_EQ(2, NORVIK_GetInt(e.h, "nRow"));
    EXPECT_EQ(160, NORVIK_GetInt(e.h, "nWidth"));
    const int kWidths[] = { 2835, 850, 283, 2948, 397, 964, 737 };
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(kWidths[i], NORVIK_GetInt(e.h, ("colWidth_" + std::to_string(i)).c_str()));
    // Seven widths are written, one per default column; an eighth is absent and reads as empty.
    EXPECT_STREQ("", NORVIK_GetString(e.h, "colWidth_7"));
    EXPECT_EQ(0, NORVIK_GetInt(e.h, "numOfDefaultText"));
}

TEST(CTablePropTest, ReadKeepsAsManyWidthsAsColumnsAndTheDefaultTexts)
{
    CElement e;
    NORVIK_SetInt(e.h, "nCol", 3);
    NORVIK_SetInt(e.h, "nRow", 5);
    NORVIK_SetInt(e.h, "nWidth", 9000);
    // Four widths for three columns. Reading keeps only as many as nCol, so the fourth is dropped.
    for (int i = 0; i < 4; ++i)
        NORVIK_SetInt(e.h, ("colWidth_" + std::to_string(i)).c_str(), 100 * (i + 1));
    NORVIK_SetInt(e.h, "numOfDefaultText", 2);
    NORVIK_SetString(e.h, "defaultText_0", "Länge");
    NORVIK_SetString(e.h, "defaultText_1", "b [m]");
    CTableProp prop;
    ASSERT_TRUE(prop.ReadXml(e.h));
    ASSERT_EQ(3, prop.m_colWidths.GetSize());
    EXPECT_EQ(300, prop.m_colWidths[2]);
    EXPECT_EQ(5, prop.m_nRow);
    EXPECT_EQ(9000, prop.m_nWidth);
    ASSERT_EQ(2, prop.m_defaultTexts.GetSize());
    EXPECT_EQ(CString("b [m]"), prop.m_defaultTexts[1]);

    CTableProp copy;
    // Assignment copies the widths, the texts and the column count.
    copy = prop;
    EXPECT_EQ(3, copy.m_colWidths.GetSize());
    EXPECT_EQ(CString("Länge"), copy.m_defaultTexts[0]);
    EXPECT_EQ(3, copy.m_nCol);
}

TEST(CTablePropTest, DamagedCountsRefuseTheElement)
{
    struct Case
    {
        const char* pszCol;
        const char* pszTexts;
        BOOL bTaken;
    };
    // Column counts from 0 to 63 are taken; 64, negative and overflowing counts are refused.
    // Negative or huge text counts are refused too, even with a valid column count.
    const Case kCases[] = {
        { "0", "0", TRUE },
        { "63", "63", TRUE },
        { "64", "0", FALSE },
        { "-1", "0", FALSE },
        { "2147483647", "0", FALSE },
        { "99999999999", "0", FALSE },
        { "3", "-5", FALSE },
        { "3", "100000", FALSE },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.pszCol) + " / " + c.pszTexts);
        CElement e;
        NORVIK_SetString(e.h, "nCol", c.pszCol);
        NORVIK_SetString(e.h, "numOfDefaultText", c.pszTexts);
        NORVIK_SetInt(e.h, "nRow", 9);
        CTableProp prop;
        EXPECT_EQ(c.bTaken, prop.ReadXml(e.h));
        // A refused element leaves the defaults of 2 rows and 7 widths, even though nRow 9 is on
        // the element. A taken element reads nRow 9 and as many widths as columns.
        EXPECT_EQ(c.bTaken ? 9 : 2, prop.m_nRow);
        EXPECT_EQ(c.bTaken ? atoi(c.pszCol) : 7, static_cast<int>(prop.m_colWidths.GetSize()));
    }
}
} // namespace

// Table templates: twips from centimetres, templates written and read again (the shipped one
// too), and files no table can come from refused without changing the properties.
#include <gtest/gtest.h>

#include <string>

#include "CTestFolder.h"
#include "DocEditorTestSupport.h"
#include "TableTemplates.h"

namespace
{
// Joins the column widths in twips with single spaces, e.g. "1512 1512 1512", so a whole row is
// compared in one check.
std::string Widths(const CTableProp& prop)
{
    std::string out;
    for (INT_PTR i = 0; i < prop.m_colWidths.GetSize(); ++i)
        out += (i > 0 ? " " : "") + std::to_string(prop.m_colWidths[i]);
    return out;
}

class TableTemplatesTest : public CVexaSubDataTest
{
protected:
    // Each test gets its own folder for the templates it writes.
    CTestFolder m_folder;
};
}  // namespace

TEST(TwipsFromCmTest, RoundsHalfUpAndTruncatesTowardZero)
{
    // Worked examples: 1 cm = 566.93 twips and 8 cm = 4535.43 twips. One half is added and the
    // result truncated toward zero, so 567 and 4535. 0.00089 cm = 0.505 twips gives 1, while
    // 0.0008 cm = 0.454 twips gives 0. -1 cm gives -566.93 + 0.5 = -566.43, truncated to -566.
    struct Case
    {
        double cm;
        int twips;
    } const cases[] = {
        { 0.0, 0 },     { 1.0, 567 },   { 2.0, 1134 },  { 8.0, 4535 },  { 16.0, 9071 },
        { 0.1, 57 },    { 0.0008, 0 },  { 0.00089, 1 }, { -1.0, -566 }, { -0.0008, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.twips, TwipsFromCm(c.cm)) << c.cm << " cm";
    // 1440 twips make one inch, which is 2.54 cm.
    EXPECT_NEAR(2.54, CmFromTwips(1440), 1e-12);
    EXPECT_NEAR(1.0, CmFromTwips(567), 0.001);
}

TEST_F(TableTemplatesTest, TheShippedTemplateHasThreeColumnsOfOneInchOnTwoRows)
{
    const CString strFolder = GetTableTemplateFolder();
    // Compares the last 27 characters case-insensitively, trailing backslash included, because the
    // file name is appended directly.
    EXPECT_EQ(0, strFolder.Right(27).CompareNoCase("\\vorlagen\\Tabellenvorlagen\\")) << static_cast<LPCSTR>(strFolder);
    CTableProp prop;
    ASSERT_EQ(TableTemplateRead, ReadTableTemplate(strFolder + "Standard.ttp", prop));
    EXPECT_EQ(3, prop.m_nCol);
    EXPECT_EQ(2, prop.m_nRow);
    // Three columns of 1512 add up to the total width 4536.
    EXPECT_EQ(4536, prop.m_nWidth);
    EXPECT_EQ("1512 1512 1512", Widths(prop));
    EXPECT_EQ(0, prop.m_defaultTexts.GetSize());

    // Written again and read back, it is the same template.
    const std::string strCopy = m_folder.Path("Kopie.ttp");
    ASSERT_TRUE(WriteTableTemplate(strCopy.c_str(), prop));
    CTableProp again;
    ASSERT_EQ(TableTemplateRead, ReadTableTemplate(strCopy.c_str(), again));
    EXPECT_EQ(3, again.m_nCol);
    EXPECT_EQ(2, again.m_nRow);
    EXPECT_EQ(4536, again.m_nWidth);
    EXPECT_EQ("1512 1512 1512", Widths(again));
}

TEST_F(TableTemplatesTest, SavedTemplateReadsBackItsWidthsAndReplacesAnOldFile)
{
    CTableProp prop;
    prop.m_nCol = 4;
    prop.m_nRow = 12;
    prop.m_nWidth = 7000;
    prop.m_colWidths.SetSize(4);
    const int kWidths[] = { 1000, 0, 2500, 3500 };
    for (int i = 0; i < 4; ++i)
        prop.m_colWidths[i] = kWidths[i];
    prop.m_defaultTexts.RemoveAll();
    const std::string strPath = m_folder.Path("Bewehrung.ttp");
    // A file with other content already exists, so writing must replace it.
    m_folder.WriteFile("Bewehrung.ttp", "alt");
    ASSERT_TRUE(WriteTableTemplate(strPath.c_str(), prop));
    const std::string strText = CTestFolder::ReadFile(strPath);
    // The attributes must appear in the order nCol, nRow, nWidth, then the first column width.
    EXPECT_NE(std::string::npos, strText.find("<table nCol=\"4\" nRow=\"12\" nWidth=\"7000\" colWidth_0=\"1000\""))
        << strText;
    EXPECT_NE(std::string::npos, strText.find("numOfDefaultText=\"0\"")) << strText;

    CTableProp read;
    ASSERT_EQ(TableTemplateRead, ReadTableTemplate(strPath.c_str(), read));
    // A column width of 0 survives being written and read back.
    EXPECT_EQ("1000 0 2500 3500", Widths(read));
    EXPECT_EQ(12, read.m_nRow);

    // Writing into a folder that does not exist returns false.
    EXPECT_FALSE(WriteTableTemplate(m_folder.Path("fehlt\\x.ttp").c_str(), prop)) << "no such folder";
}

TEST_F(TableTemplatesTest, FilesNoTableComesFromAreRefusedAndChangeNothing)
{
    struct Case
    {
        const char* name;
        const char* text;
        ETableTemplateRead result;
    } const cases[] = {
        { "not well formed", "<root><table nCol=\"2\" colWidth_0=\"100\"", TableTemplateNoTable },
        { "no table", "<root><tabelle nCol=\"2\"/></root>", TableTemplateNoTable },
        { "empty file", "", TableTemplateNoTable },
        { "no columns", "<root><table nCol=\"0\" nRow=\"2\"/></root>", TableTemplateDamaged },
        { "nCol missing", "<root><table nRow=\"2\" colWidth_0=\"100\"/></root>", TableTemplateDamaged },
        { "500 columns", "<root><table nCol=\"500\" nRow=\"2\"/></root>", TableTemplateDamaged },
        { "negative columns", "<root><table nCol=\"-3\" nRow=\"2\"/></root>", TableTemplateDamaged },
        { "negative width", "<root><table nCol=\"2\" nRow=\"2\" colWidth_0=\"100\" colWidth_1=\"-50\"/></root>",
          TableTemplateDamaged },
        { "width beyond 1000 cm", "<root><table nCol=\"1\" nRow=\"2\" colWidth_0=\"2000000000\"/></root>",
          TableTemplateDamaged },
        { "negative rows", "<root><table nCol=\"1\" nRow=\"-1\" colWidth_0=\"100\"/></root>", TableTemplateDamaged },
        { "a million rows", "<root><table nCol=\"1\" nRow=\"1000000\" colWidth_0=\"100\"/></root>", TableTemplateDamaged },
        { "huge text count", "<root><table nCol=\"1\" nRow=\"1\" colWidth_0=\"100\" numOfDefaultText=\"99999999\"/></root>",
          TableTemplateDamaged },
        { "a width missing is 0", "<root><table nCol=\"2\" nRow=\"1\" colWidth_0=\"100\"/></root>", TableTemplateRead },
    };
    for (const Case& c : cases) {
        m_folder.WriteFile("t.ttp", c.text);
        CTableProp prop;
        EXPECT_EQ(c.result, ReadTableTemplate(m_folder.Path("t.ttp").c_str(), prop)) << c.name;
        // A fresh CTableProp holds 7 columns here. A refused read must leave both the count and
        // the width array at 7.
        if (c.result != TableTemplateRead) {
            EXPECT_EQ(7, prop.m_nCol) << c.name << ": the properties keep their values";
            EXPECT_EQ(7, prop.m_colWidths.GetSize()) << c.name;
        } else {
            // The missing colWidth_1 is read as 0.
            EXPECT_EQ("100 0", Widths(prop)) << c.name;
        }
    }
    CTableProp prop;
    // A file that does not exist counts as no table, not as damaged.
    EXPECT_EQ(TableTemplateNoTable, ReadTableTemplate(m_folder.Path("gibt es nicht.ttp").c_str(), prop));
}

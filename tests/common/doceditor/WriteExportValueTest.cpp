// Export values below the position's "exports" element: folders by path, values by description.
#include <gtest/gtest.h>

#include <string>

#include <norvik.h>

#include "WriteExportValue.h"

namespace
{
TEST(WriteExportValueTest, FoldersOfThePathHoldTheValueAndASecondWriteUpdatesIt)
{
    const int hDoc = NORVIK_CreateDoc("");
    const int hExports = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "exports");
    // Every segment before the last becomes a folder matched by its desc. The last segment ("x"
    // here) names no element: "A\\C" puts Moment directly into A.
    WriteExportValue(hExports, "A\\B\\x", "Auflagerkraft", "A", 12.5, "kN");
    WriteExportValue(hExports, "A\\C", "Moment", "M", -3.25, "kNm");
    WriteExportValue(hExports, "Quote", "Ausnutzung", "eta", 87.5, "%");
    WriteExportValue(hExports, "A\\B\\y", "Auflagerkraft", "A", 13.0, "kN");
    // Null strings are accepted. They give a value with an empty description, which is checked
    // further down.
    WriteExportValue(hExports, nullptr, nullptr, nullptr, 1.0, nullptr);

    const int hA = NORVIK_FindFirstChild(hExports, "folder");
    ASSERT_NE(0, hA);
    EXPECT_STREQ("A", NORVIK_GetString(hA, "desc"));
    // A single folder named A holds both the A\\B and the A\\C writes.
    EXPECT_EQ(0, NORVIK_FindNextChild(hA, "folder"));
    const int hB = NORVIK_FindFirstChildWithAttr(hA, "desc", "B");
    ASSERT_NE(0, hB);
    EXPECT_STREQ("folder", NORVIK_GetElementName(hB));
    const int hValue = NORVIK_FindFirstChild(hB, "value");
    ASSERT_NE(0, hValue);
    // Only one value is in B. The "y" write updated the "x" write's value, matched by its
    // description, so it now holds 13.0.
    EXPECT_EQ(0, NORVIK_FindNextChild(hValue, "value"));
    EXPECT_STREQ("Auflagerkraft", NORVIK_GetString(hValue, "desc"));
    EXPECT_STREQ("A", NORVIK_GetString(hValue, "varName"));
    EXPECT_DOUBLE_EQ(13.0, NORVIK_GetDouble(hValue, "val"));
    EXPECT_STREQ("kN", NORVIK_GetString(hValue, "unit"));
    EXPECT_STREQ("Moment", NORVIK_GetString(NORVIK_FindFirstChild(hA, "value"), "desc"));

    const int hQuote = NORVIK_FindFirstChildWithAttr(hExports, "desc", "Ausnutzung");
    EXPECT_STREQ("value", NORVIK_GetElementName(hQuote));
    EXPECT_STREQ("%", NORVIK_GetString(hQuote, "unit"));
    // The all-null write left an empty varName on its value.
    EXPECT_STREQ("", NORVIK_GetString(NORVIK_FindFirstChildWithAttr(hExports, "desc", ""), "varName"));

    // With a zero parent handle, the test only requires the call to return.
    WriteExportValue(0, "A\\B", "x", "x", 1.0, "");
    NORVIK_CloseDoc(hDoc);
}
// A value described as a folder beside it is a value of its own: the folder, the calculation's,
// keeps its attributes and its values.
TEST(WriteExportValueTest, AValueNeverLandsOnAFolderOfTheSameDescription)
{
    const int hDoc = NORVIK_CreateDoc("");
    const int hExports = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "exports");
    const int hFolder = NORVIK_AddChildElement(hExports, "folder");
    NORVIK_SetString(hFolder, "desc", "Pfahl");
    NORVIK_SetDouble(NORVIK_AddChildElement(hFolder, "value"), "val", 0.5);
    // The value's description equals the folder's desc. It is written twice, and the second write
    // must update the first.
    WriteExportValue(hExports, "Pfahl", "Pfahl", "P", 7.0, "kN");
    WriteExportValue(hExports, "Pfahl", "Pfahl", "P", 8.0, "kN");

    // The folder gets no val or varName attribute; GetString returns "" for an attribute that is
    // missing.
    EXPECT_STREQ("", NORVIK_GetString(hFolder, "val"));
    EXPECT_STREQ("", NORVIK_GetString(hFolder, "varName"));
    const int hValue = NORVIK_FindFirstChild(hExports, "value");
    ASSERT_NE(0, hValue);
    // Exactly one value sits directly under exports, and it holds the second write's 8.0.
    EXPECT_EQ(0, NORVIK_FindNextChild(hValue, "value"));
    EXPECT_STREQ("Pfahl", NORVIK_GetString(hValue, "desc"));
    EXPECT_DOUBLE_EQ(8.0, NORVIK_GetDouble(hValue, "val"));
    NORVIK_CloseDoc(hDoc);
}
} // namespace

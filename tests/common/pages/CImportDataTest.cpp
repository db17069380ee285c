#include <gtest/gtest.h>

#include <afx.h>

#include <string>

#include <norvik.h>

#include "CCurrentDirGuard.h"
#include "CImportData.h"
#include "CVarDef.h"
#include "NorvikTreeDump.h"
#include "PagesTestSupport.h"

namespace
{
CImportData::ImpVal MakeValue(const char* pszPath, const char* pszVarName, double dValue, const char* pszUnit)
{
    CImportData::ImpVal value;
    value.varPath = pszPath;
    value.desc = "Wert";
    value.varName = pszVarName;
    value.value = dValue;
    value.unit = pszUnit;
    return value;
}
}

TEST(CImportDataTest, SplitsImportPaths)
{
    struct Case { const char* path; const char* file; const char* parts; };
    const Case kCases[] = {
        { "", "", "" },
        { "P", "P.kvx", "" },
        { "P\\F\\A", "P.kvx", "F|A|" },
        { "P\\\\A", "P.kvx", "|A|" },
        { "P\\A\\", "P.kvx", "A||" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.path);
        CString strFile("alt");
        CStringArray parts;
        parts.Add("alt");
        SplitImportPath(c.path, strFile, parts);
        std::string strParts;
        for (INT_PTR i = 0; i < parts.GetSize(); ++i)
            strParts += std::string(parts[i]) + "|";
        EXPECT_STREQ(c.file, strFile);
        EXPECT_EQ(c.parts, strParts);
    }
}

TEST_F(CPagesTest, RefreshReadsTheSourcePositionsExports)
{
    struct Case
    {
        const char* path;
        int result;
        double value;
        const char* unit;
        const char* message;
    };
    const Case kCases[] = {
        { "Quelle\\Länge", 0, 12.5, "m", "" },
        { "Quelle", 0, 7.5, "kN", "" },                                    // the exports element itself
        { "Quelle\\Pfahl\\Kopfverschiebung", 0, 0.42, "cm", "" },          // the first of two folders
        { "Quelle\\Doppelt", 0, 1.0, "a", "" },                            // a value before a folder of that name
        { "", 0, 3.0, "alt", "" },                                         // nothing to read
        { "Quelle\\Fehlt", 2, 3.0, "alt", "Datei 'Quelle.kvx': Variable 'Fehlt' nicht gefunden (alter Wert:3.00 alt)." },
        { "Quelle\\Pfahl\\Fehlt", 2, 3.0, "alt",
          "Datei 'Quelle.kvx': Variable 'Fehlt' nicht gefunden (alter Wert:3.00 alt)." },
        { "OhneExports\\x", 2, 3.0, "alt", "Datei 'OhneExports.kvx': Variable 'x' nicht gefunden (alter Wert:3.00 alt)." },
        { "OhneExports", 2, 3.0, "alt",
          "Datei 'OhneExports.kvx': Variable 'OhneExports' nicht gefunden (alter Wert:3.00 alt)." },
        { "Fehlt\\x", 1, 3.0, "alt", "Datei 'Fehlt.kvx' nicht gefunden (alter Wert v=3.00 alt)." },
        { "Kaputt\\L", 1, 3.0, "alt", "Datei 'Kaputt.kvx' nicht gefunden (alter Wert v=3.00 alt)." },
        // Only bare names in the project folder: no drive, no folder, no step up.
        { "C:Quelle\\Länge", 1, 3.0, "alt", "Datei 'C:Quelle.kvx' nicht gefunden (alter Wert v=3.00 alt)." },
        { "..\\Quelle", 1, 3.0, "alt", "Datei '...kvx' nicht gefunden (alter Wert v=3.00 alt)." },
        { "pages_fixture/Quelle\\Länge", 1, 3.0, "alt",
          "Datei 'pages_fixture/Quelle.kvx' nicht gefunden (alter Wert v=3.00 alt)." },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.path);
        CImportData::ImpVal value = MakeValue(c.path, "v", 3.0, "alt");
        value.message = "vorher";
        EXPECT_EQ(c.result, value.Refresh(PagesFixtureFolder().c_str()));
        EXPECT_DOUBLE_EQ(c.value, value.value);
        EXPECT_STREQ(c.unit, value.unit);
        EXPECT_STREQ(c.message, value.message);
    }
    EXPECT_EQ(0, NORVIK_GetOpenDocCount());
}

TEST_F(CPagesTest, RefreshWithoutFolderLooksInTheCurrentFolder)
{
    CImportData::ImpVal value = MakeValue("Quelle\\Länge", "L", 0.0, "");
    CCurrentDirGuard guard;
    ASSERT_TRUE(SetCurrentDirectoryA(PagesFixtureFolder().c_str()));
    EXPECT_EQ(CImportData::ImpVal::REFRESH_OK, value.Refresh());
    EXPECT_DOUBLE_EQ(12.5, value.value);
}

TEST(CImportDataTest, CopiesCarryNoMessage)
{
    CImportData::ImpVal value = MakeValue("P\\A", "a", 2.0, "m");
    value.message = "Datei 'P.kvx' nicht gefunden";
    const CImportData::ImpVal copy(value);
    CImportData::ImpVal assigned;
    assigned.message = "bleibt";
    assigned = value;
    for (const CImportData::ImpVal* p : { &copy, const_cast<const CImportData::ImpVal*>(&assigned) }) {
        EXPECT_STREQ("P\\A", p->varPath);
        EXPECT_STREQ("Wert", p->desc);
        EXPECT_STREQ("a", p->varName);
        EXPECT_DOUBLE_EQ(2.0, p->value);
        EXPECT_STREQ("m", p->unit);
    }
    EXPECT_STREQ("", copy.message);
    EXPECT_STREQ("bleibt", assigned.message);
}

TEST(CImportDataTest, MultiValueFormRoundTrips)
{
    const int hDoc = NORVIK_CreateDoc("");
    const int hRoot = NORVIK_GetRootElement(hDoc);
    CImportData data;
    data.m_values.Add(MakeValue("P\\A", "a", 1.5, "m"));
    data.m_values.Add(MakeValue("Q", "b", -2.0, "kN"));
    data.WriteXml(hRoot);
    EXPECT_EQ("root numOfValues=\"2\"\n"
              "  value idx=\"0\" varPath=\"P\\A\" desc=\"Wert\" varName=\"a\" value=\"1.5\" unit=\"m\"\n"
              "  value idx=\"1\" varPath=\"Q\" desc=\"Wert\" varName=\"b\" value=\"-2\" unit=\"kN\"\n",
              DumpTree(hRoot));

    // Records land at their index; an index outside the count and a count beyond the children
    // read nothing outside the list.
    NORVIK_SetInt(NORVIK_FindFirstChild(hRoot, "value"), "idx", 1);
    NORVIK_SetInt(NORVIK_FindNextChild(NORVIK_FindFirstChild(hRoot, "value"), "value"), "idx", 7);
    NORVIK_SetInt(hRoot, "numOfValues", 1000000000);
    CImportData read;
    read.ReadXml(hRoot);
    ASSERT_EQ(2, read.m_values.GetSize());
    EXPECT_STREQ("", read.m_values[0].varPath);
    EXPECT_STREQ("P\\A", read.m_values[1].varPath);
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPagesTest, AddImportedValueUpdatesOrAppends)
{
    CVarDef sheet;
    AddImportedValue(sheet, MakeValue("P\\A", "a", 1.0, "m"));
    // An empty sheet gets the value alone.
    ASSERT_EQ(1, sheet.GetEntryCount());
    EXPECT_EQ(CVarDef::TYPE_IMPVAL, sheet.m_entries[0]->type);

    // The same path in other letter case updates the row and adds nothing.
    AddImportedValue(sheet, MakeValue("p\\a", "a2", 2.0, "cm"));
    ASSERT_EQ(1, sheet.GetEntryCount());
    const CImportData::ImpVal& updated = static_cast<CVarDef::CVarDefImpVal*>(sheet.m_entries[0])->impVal;
    EXPECT_STREQ("a2", updated.varName);
    EXPECT_DOUBLE_EQ(2.0, updated.value);

    // A sheet that begins with a variable and has no imported value gets a heading first.
    CVarDef other;
    other.m_entries.Add(CVarDef::CreateEntry(CVarDef::TYPE_VARIABLE));
    AddImportedValue(other, MakeValue("P\\A", "a", 1.0, "m"));
    ASSERT_EQ(3, other.GetEntryCount());
    ASSERT_EQ(CVarDef::TYPE_HEADER, other.m_entries[1]->type);
    EXPECT_STREQ("Lastübernahmen", static_cast<CVarDef::CVarDefHeader*>(other.m_entries[1])->title);
    EXPECT_EQ(0, other.m_entries[1]->format);
    EXPECT_EQ(2, other.m_entries[1]->digits);
    EXPECT_EQ(CVarDef::TYPE_IMPVAL, other.m_entries[2]->type);
    // A second value of another path needs no second heading.
    AddImportedValue(other, MakeValue("P\\B", "b", 1.0, "m"));
    EXPECT_EQ(4, other.GetEntryCount());
}

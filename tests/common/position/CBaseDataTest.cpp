/*
 * Tests of the position data object: its defaults and colour table after construction, what
 * ResetInput clears and keeps, annotations in memory and in a document, the start tab, and finding
 * a child element. The tests that use the object build a fresh CTestPositionData inside the
 * CPositionDataTest fixture. Documents are created in memory with NORVIK_CreateDoc and closed at
 * the end of each test. Settings such as "rgb8" or "bAlwaysVexaTab" hold only for the life of
 * their CScopedSetting.
 */
#include <gtest/gtest.h>

#include <afx.h>

#include <norvik.h>

#include "CBaseData.h"
#include "PositionDataSupport.h"

namespace
{
// Returns the variable count that GetVariables reports; the four arrays are passed only because
// the call needs them and are thrown away.
int VariableCount(CTRXParser& parser)
{
    CStringArray paths, descriptions, units;
    CArray<double, double> values;
    return parser.GetVariables(paths, descriptions, units, values);
}
}

TEST_F(CPositionDataTest, FreshObjectHasDefaults)
{
    CTestPositionData data;
    // Page 1 and selection -1 are also the values ResetInput brings back in the reset test, so a
    // fresh object and a reset one agree on them.
    EXPECT_EQ(1, data.m_nPage);
    EXPECT_EQ(-1, data.m_nSelResult);
    EXPECT_EQ(1, data.m_bWithLk);
    EXPECT_EQ(0, data.m_hDoc);
    EXPECT_EQ(0, data.m_bInCalc);
    EXPECT_EQ(-1, data.m_nShownDiagram);
    EXPECT_EQ(0, data.m_nHighlightId);
    EXPECT_FALSE(data.m_bPlauV2);
    EXPECT_DOUBLE_EQ(0.0, data.m_dVersion);
    EXPECT_TRUE(data.m_annotations.empty());
    EXPECT_EQ(0, data.m_results.GetSize());
    // Not linked yet; after ResetInput the parser is linked to g_DefaultParser, as the reset test
    // checks.
    EXPECT_EQ(nullptr, data.m_parser.m_pLinkedParser);
    // The members know their owner.
    EXPECT_EQ(&data.m_subDoc, data.m_varDef.m_pSubDoc);
    EXPECT_EQ(&data, data.m_subDoc.m_pOwner);
    EXPECT_EQ(&data, data.m_lkData.m_pOwner);
}

TEST_F(CPositionDataTest, ConstructionCopiesColourSchemeIntoTable)
{
    // Both slots are set before construction so that the expected values can only come from the
    // constructor: slot 0 ends as RGB(50, 94, 111), not RGB(1, 2, 3), and slot 11 as the 255 given
    // through "rgb8".
    DrawColorTable[0] = RGB(1, 2, 3);
    DrawColorTable[11] = RGB(4, 5, 6);
    CScopedSetting rgb8("rgb8", 255);
    CTestPositionData data;
    // Without user colours apart from "rgb8": slot 0 keeps its default, the others follow Load.
    EXPECT_EQ(RGB(50, 94, 111), DrawColorTable[0]);
    EXPECT_EQ(RGB(58, 110, 135), DrawColorTable[2]);
    EXPECT_EQ(RGB(128, 128, 128), DrawColorTable[6]);
    EXPECT_EQ(RGB(180, 33, 69), DrawColorTable[9]);
    EXPECT_EQ(static_cast<COLORREF>(255), DrawColorTable[11]);
    EXPECT_EQ(static_cast<COLORREF>(0x011E5584), DrawColorTable[12]);
    // Every slot below SLOT_COUNT of the global table must equal the object's own m_drawColors, so
    // the constructor copies its scheme into the table in full.
    for (int i = 0; i < CDrawColors::SLOT_COUNT; ++i)
        EXPECT_EQ(data.m_drawColors.m_colors[i], DrawColorTable[i]) << "slot " << i;
}

TEST_F(CPositionDataTest, ResetInputKeepsMetadataCombinationsAndResults)
{
    CTestPositionData data;
    data.m_strProgName = "PELKQ";
    data.m_strModuleName = "G1";
    data.m_nNorm = 3;
    data.m_nLkNorm = 4;
    data.m_nSelResult = 2;
    data.m_strMessage = "alt";
    data.m_nPage = 7;
    data.m_freeText = "Text";
    data.m_strPosDesc = "P1";
    // Each member is moved away from its fresh value so that the reset can be seen, and also on
    // the members it must keep.
    data.m_results.SetSize(1);
    data.m_lkData.SetNorm(4);
    data.m_varDef.bPageBreak = TRUE;
    // One chunk of 4 bytes and m_bEmpty 0 make the text look filled; after the reset GetCount must
    // be 0 and m_bEmpty 1.
    data.m_subDoc.m_rtfText.AddChunk(4);
    data.m_subDoc.m_bEmpty = 0;
    // One variable in the parser; the reset must leave a count of 0.
    data.m_parser.SetVariable("a", "", "", 1.0);

    data.ResetInput();

    EXPECT_EQ(-1, data.m_nSelResult);
    EXPECT_EQ(CString(""), data.m_strMessage);
    EXPECT_EQ(1, data.m_nPage);
    EXPECT_EQ(CString(""), data.m_freeText);
    EXPECT_FALSE(data.m_varDef.bPageBreak);
    EXPECT_EQ(0, data.m_subDoc.m_rtfText.GetCount());
    EXPECT_EQ(1, data.m_subDoc.m_bEmpty);
    EXPECT_EQ(&g_DefaultParser, data.m_parser.m_pLinkedParser);
    EXPECT_EQ(0, VariableCount(data.m_parser));
    // Kept: metadata, description, combinations and results.
    EXPECT_EQ(CString("PELKQ"), data.m_strProgName);
    EXPECT_EQ(CString("G1"), data.m_strModuleName);
    EXPECT_EQ(3, data.m_nNorm);
    EXPECT_EQ(4, data.m_nLkNorm);
    EXPECT_EQ(CString("P1"), data.m_strPosDesc);
    // Still 4 from SetNorm(4): the combination data is not touched by the reset.
    EXPECT_EQ(4, data.m_lkData.lknorm);
    EXPECT_EQ(1, data.m_results.GetSize());
}

TEST_F(CPositionDataTest, UpdateVariablesWithEmptySheetLeavesParserEmpty)
{
    CTestPositionData data;
    // The reset first, so that the parser is linked to g_DefaultParser before the variable is set
    // by hand.
    data.ResetInput();
    data.m_parser.SetVariable("Gruppe\\b", "Breite", "m", 2.0);
    ASSERT_EQ(1, VariableCount(data.m_parser));
    // The variables are rebuilt from the sheet, which is empty after the reset, so the hand-set
    // variable goes: the count drops from 1 to 0 while the link stays.
    data.UpdateVariables();
    EXPECT_EQ(0, VariableCount(data.m_parser));
    EXPECT_EQ(&g_DefaultParser, data.m_parser.m_pLinkedParser);
}

TEST_F(CPositionDataTest, AnnotationsById)
{
    CTestPositionData data;
    data.SetAnnotationList({ CBaseData::MakeAnnotation(0, "var", "eins"),
                             CBaseData::MakeAnnotation(2, "geom", ""),
                             CBaseData::MakeAnnotation(2, "doppelt", "zweiter") });
    ASSERT_EQ(3u, data.m_annotations.size());
    // A sentinel text: for the unknown id 9 it must be overwritten with an empty string, not left
    // as it was.
    CString strText = "Wächter";
    data.GetAnnotation(0, &strText);
    EXPECT_EQ(CString("eins"), strText);
    data.GetAnnotation(9, &strText);
    EXPECT_EQ(CString(""), strText);

    // The first entry with the id wins; an unknown id changes nothing.
    data.SetAnnotation(2, "Länge geprüft");
    data.SetAnnotation(9, "niemand");
    EXPECT_EQ(CString("Länge geprüft"), data.m_annotations[1].m_strText);
    EXPECT_EQ(CString("zweiter"), data.m_annotations[2].m_strText);

    // A new list replaces the old one instead of being added to it: 3 entries become 1.
    data.SetAnnotationList({ CBaseData::MakeAnnotation(5, "resu", "neu") });
    ASSERT_EQ(1u, data.m_annotations.size());
    EXPECT_EQ(CString("resu"), data.m_annotations[0].m_strName);
}

TEST_F(CPositionDataTest, AnnotationsInDocument)
{
    CTestPositionData data;
    const int hDoc = NORVIK_CreateDoc("");
    const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input");

    // An empty list writes nothing and reads nothing.
    EXPECT_EQ(0, data.WriteAnnotations(hInput));
    EXPECT_EQ(0, NORVIK_FindFirstChild(hInput, "annotations"));
    EXPECT_EQ(0, data.ReadAnnotations(hInput));

    data.SetAnnotationList({ CBaseData::MakeAnnotation(0, "var", "Vorwerte"),
                             CBaseData::MakeAnnotation(1, "steu", "") });
    // Each annotation becomes an attribute named after it with its text as value; an empty text is
    // still written, as steu="".
    EXPECT_EQ(2, data.WriteAnnotations(hInput));
    // A second write again returns 2, and the dump of the first annotations element still shows
    // only the two attributes.
    EXPECT_EQ(2, data.WriteAnnotations(hInput));
    EXPECT_EQ("annotations var=\"Vorwerte\" steu=\"\"\n",
              DumpTree(NORVIK_FindFirstChild(hInput, "annotations")));

    CTestPositionData other;
    other.SetAnnotationList({ CBaseData::MakeAnnotation(0, "var", "alt"),
                              CBaseData::MakeAnnotation(3, "fehlt", "alt") });
    // Matched by name: "var" takes "Vorwerte"; "fehlt" is absent from the document and is cleared
    // to an empty text instead of keeping "alt".
    EXPECT_EQ(2, other.ReadAnnotations(hInput));
    EXPECT_EQ(CString("Vorwerte"), other.m_annotations[0].m_strText);
    EXPECT_EQ(CString(""), other.m_annotations[1].m_strText);
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPositionDataTest, StartTabFollowsJustLoadedAndTabMemory)
{
    CTestPositionData data;
    const int hFirst = NORVIK_CreateDoc("");
    const int hSecond = NORVIK_CreateDoc("");
    // Only the first document carries the mark of a fresh load.
    NORVIK_SetInt(NORVIK_GetRootElement(hFirst), "bJustLoaded", 1);

    data.m_hDoc = hFirst;
    // The mark makes the default, 2, the start tab, and the call removes the mark; -5 comes back
    // as the default on the next read.
    EXPECT_EQ(2, data.GetStartTab(2));
    // The mark is used once.
    EXPECT_EQ(-5, NORVIK_GetIntWithDefault(NORVIK_GetRootElement(hFirst), "bJustLoaded", -5, 0));
    // Never seen: the default; remembered for that handle only.
    EXPECT_EQ(3, data.GetStartTab(3));
    // Remembered for hFirst, the current m_hDoc, so hSecond still gets the default.
    data.SetLastTab(4);
    EXPECT_EQ(4, data.GetStartTab(2));
    data.m_hDoc = hSecond;
    EXPECT_EQ(2, data.GetStartTab(2));
    NORVIK_CloseDoc(hFirst);
    NORVIK_CloseDoc(hSecond);
}

TEST_F(CPositionDataTest, StartTabWithEditorTabOptionIsZero)
{
    CScopedSetting alwaysVexa("bAlwaysVexaTab", 1);
    CTestPositionData data;
    const int hDoc = NORVIK_CreateDoc("");
    NORVIK_SetInt(NORVIK_GetRootElement(hDoc), "bJustLoaded", 1);
    data.m_hDoc = hDoc;
    data.SetLastTab(4);
    // The option wins over both the remembered tab 4 and the default 2.
    EXPECT_EQ(0, data.GetStartTab(2));
    // The mark of a freshly loaded document stays for the next time.
    EXPECT_EQ(1, NORVIK_GetIntWithDefault(NORVIK_GetRootElement(hDoc), "bJustLoaded", -5, 0));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPositionDataTest, FindOrAddChildFindsTheFirst)
{
    const int hDoc = NORVIK_CreateDoc("");
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const int hAdded = CBaseData::FindOrAddChild(hRoot, "info");
    ASSERT_NE(0, hAdded);
    // A second "info" is added after the first; the lookup must still return the earlier one.
    NORVIK_AddChildElement(hRoot, "info");
    EXPECT_EQ(hAdded, CBaseData::FindOrAddChild(hRoot, "info"));
    // Handle 0 gives 0.
    EXPECT_EQ(0, CBaseData::FindOrAddChild(0, "info"));
    NORVIK_CloseDoc(hDoc);
}

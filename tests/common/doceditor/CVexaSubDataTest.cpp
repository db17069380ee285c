/*
 * Tests how CVexaSubData reads and writes a "Vexa" element of a NORVIK document. A new object is
 * empty, and ReadXml loads the element's binary text as one chunk and its empty flag. WriteXml
 * copies the text, the flag and the page number into another element. A second ReadXml without
 * Clear appends a further chunk, and after Clear WriteXml returns 0, as it does for a zero element
 * handle.
 */
#include <gtest/gtest.h>

#include <afx.h>

#include <string>

#include <norvik.h>

#include "CVexaSubData.h"
#include "DocEditorTestSupport.h"

namespace
{
// Sizes use sizeof(kRtf) - 1, the text without its terminating zero, both when storing and when
// checking the stored length.
const char kRtf[] = "{\\rtf1\\ansi Länge L = 12,5 m}";

// Builds root/input/Vexa in a new document and returns the Vexa handle; the caller gets the
// document through phDoc and must close it with NORVIK_CloseDoc.
int MakeVexaElement(int* phDoc)
{
    *phDoc = NORVIK_CreateDoc("");
    const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(*phDoc), "input");
    return NORVIK_AddChildElement(hInput, "Vexa");
}
}

TEST_F(CVexaSubDataTest, NewDocumentIsEmptyWithoutText)
{
    CVexaSubData subDoc;
    EXPECT_EQ(1, subDoc.m_bEmpty);
    EXPECT_EQ(0, subDoc.m_bConverted);
    EXPECT_EQ(0, subDoc.m_rtfText.GetCount());
    EXPECT_EQ(nullptr, subDoc.m_pOwner);
    EXPECT_EQ(nullptr, subDoc.m_pEditorPage);
}

TEST_F(CVexaSubDataTest, ReadsTextAsOneChunkAndWritesItBack)
{
    int hDoc = 0;
    const int hVexa = MakeVexaElement(&hDoc);
    NORVIK_SetInt(hVexa, "iPage", 3);
    NORVIK_SetBinData(hVexa, "rtfData", sizeof(kRtf) - 1, kRtf, 1);
    NORVIK_SetInt(hVexa, "isEmpty", 0);
    NORVIK_AddChildElement(hVexa, "tableProp");

    CVexaSubData subDoc;
    subDoc.ReadXml(hVexa);
    ASSERT_EQ(1, subDoc.m_rtfText.GetCount());
    EXPECT_STREQ(kRtf, subDoc.m_rtfText.GetChunk(0));
    EXPECT_EQ(0, subDoc.m_bEmpty);

    // Written into another element: the text, the flag and the first page number.
    const int hOther = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "Vexa");
    NORVIK_SetInt(hOther, "iPage", 7);
    // The page preset to 7 must become the 3 read from hVexa, so the write replaces an existing
    // value.
    EXPECT_EQ(1, subDoc.WriteXml(hOther, 0));
    EXPECT_EQ(3, NORVIK_GetInt(hOther, "iPage"));
    EXPECT_EQ(static_cast<int>(sizeof(kRtf) - 1), NORVIK_GetBinDataLength(hOther, "rtfData"));
    EXPECT_EQ(0, NORVIK_GetInt(hOther, "isEmpty"));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CVexaSubDataTest, ElementWithoutTextGivesAnEmptyChunk)
{
    int hDoc = 0;
    const int hVexa = MakeVexaElement(&hDoc);
    // Only the flag is set and no rtfData, yet ReadXml still adds one chunk, of size 0.
    NORVIK_SetInt(hVexa, "isEmpty", 1);
    CVexaSubData subDoc;
    subDoc.ReadXml(hVexa);
    ASSERT_EQ(1, subDoc.m_rtfText.GetCount());
    EXPECT_EQ(0, subDoc.m_rtfText.GetChunkSize(0));
    // A second read without Clear appends: two chunks are no stored document.
    subDoc.ReadXml(hVexa);
    EXPECT_EQ(2, subDoc.m_rtfText.GetCount());
    subDoc.Clear();
    EXPECT_EQ(0, subDoc.m_rtfText.GetCount());
    EXPECT_EQ(1, subDoc.m_bEmpty);
    // With no chunk left, WriteXml returns 0 for a valid element just as for handle 0.
    EXPECT_EQ(0, subDoc.WriteXml(hVexa, 0));
    EXPECT_EQ(0, subDoc.WriteXml(0, 0));
    NORVIK_CloseDoc(hDoc);
}

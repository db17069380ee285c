#include "CVexaSubData.h"

#include <norvik.h>

namespace
{
// Attributes of the "Vexa" element.
const char* const kRtfData = "rtfData";
const char* const kIsEmpty = "isEmpty";
}

CVexaSubData::CVexaSubData() : m_bEmpty(1), m_bConverted(0), m_pEditorPage(NULL), m_pOwner(NULL)
{
}

CVexaSubData::~CVexaSubData()
{
}

void CVexaSubData::Clear()
{
    m_rtfText.RemoveAll();
    m_bEmpty = 1;
}

void CVexaSubData::ReadXml(int hElement)
{
    if (hElement == 0)
        return;
    const int nLength = NORVIK_GetBinDataLength(hElement, kRtfData);
    void* pChunk = m_rtfText.AddChunk(nLength);
    if (nLength > 0)
        NORVIK_GetBinDataN(hElement, kRtfData, pChunk, nLength);
    m_bEmpty = NORVIK_GetInt(hElement, kIsEmpty);
}

int CVexaSubData::WriteXml(int hElement, int hExports)
{
    if (hElement == 0 || m_rtfText.GetCount() == 0)
        return 0;
    NORVIK_SetBinData(hElement, kRtfData, m_rtfText.GetChunkSize(0), m_rtfText.GetChunk(0), 1);
    NORVIK_SetInt(hElement, kIsEmpty, m_bEmpty);
    return 1;
}

void CVexaSubData::ApplyImportedValues(BOOL bNoRecalculation)
{
}

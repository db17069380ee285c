#pragma once

#include <afx.h>

#include "CRtfStreamBuffer.h"

class CBaseData;
class CVexaSubDlg;

// The text document of one position: rich text with formulas and values, stored as the "Vexa"
// child of the position's "input" element. The position data holds exactly one.
class CVexaSubData
{
public:
    CVexaSubData();
    virtual ~CVexaSubData();

    CVexaSubData(const CVexaSubData&) = delete;
    CVexaSubData& operator=(const CVexaSubData&) = delete;

    // Frees the RTF text and sets the empty flag; the pointers stay.
    void Clear();

    // Reads the "Vexa" element: the RTF text becomes one chunk more ("rtfData"; an absent
    // attribute gives an empty chunk), so the caller clears the object first.
    void ReadXml(int hElement);
    // Writes the RTF text's first chunk and the empty flag into the "Vexa" element; what the
    // element holds besides is left as it is. hExports is the position's "exports" element.
    // 1 when written, 0 without element or text.
    int WriteXml(int hElement, int hExports);

    // Defines the position's imported values in the owner's formula parser and, unless
    // bNoRecalculation is set, evaluates the document's formulas again.
    void ApplyImportedValues(BOOL bNoRecalculation);

    // Data, in declaration order.
    CRtfStreamBuffer m_rtfText;     // a loaded document holds exactly one chunk
    int m_bEmpty;                   // the editor holds nothing but the closing paragraph mark
    int m_bConverted;               // the text was taken over from the variable sheet
    CVexaSubDlg* m_pEditorPage;     // the page showing the document; not owned
    CBaseData* m_pOwner;            // the position holding this document; not owned
};

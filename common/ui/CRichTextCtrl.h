#pragma once

#include "CRichText.h"

// The rich-text box as the preview pages use it: shows a result document, a plain text (the
// note that there is none), a background colour, and saves what it shows.
class CRichTextCtrl : public CRichText
{
public:
    CRichTextCtrl() = default;
    virtual ~CRichTextCtrl();

    void SetText(const char* pszText) { CRichText::SetText(pszText); }
    void SetBackColor(COLORREF color) { CRichText::SetBackColor(static_cast<long>(color)); }
    // Loads the RTF file and shows it from its start.
    void ShowRtfFile(const char* pszPath);
    void SaveRtfFile(const char* pszPath);
};

#pragma once

#include "afxwin.h"

#include <oaidl.h>

// The rich-text box of the preview pages ("TrxRichText" of vistrel.dll) seen through its
// automation interface: one InvokeHelper call per property put or method. A wrapper without a
// box does nothing; a call the box refuses raises COleDispatchException.
class CRichText : public CWnd
{
    DECLARE_DYNCREATE(CRichText)
public:
    CRichText() = default;
    virtual ~CRichText();

    // Creates the box window; the class name passed is not used.
    virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL) override;

    // -501: background colour (RGB, or a system colour with the high bit).
    void SetBackColor(long nColor);
    // -517: the shown text, plain, without formatting.
    void SetText(LPCSTR lpszText);
    // 5: vertical scroll position in pixels.
    void SetScrollPosition(long nPosition);
    // 8: caret position in characters.
    void SetCaretPosition(long nPosition);
    // 37: loads an RTF file; 38: saves the content as RTF. fileType: a 16-bit integer, 0 for RTF.
    void LoadFile(LPCSTR lpszPath, const VARIANT& fileType);
    void SaveFile(LPCSTR lpszPath, const VARIANT& fileType);
};

/*
 * Declares the rich-edit wrapper: streaming in and out through EDITSTREAM callbacks, long-position
 * selection, character and paragraph formats, the event mask, the OLE callback and interface, the
 * layout rectangle and target device, and clipboard and undo commands.
 */
#pragma once

#include "CWnd.h"

#include <richedit.h>
#include <richole.h>

// A rich-edit control ("RichEdit20A" unless PreCreateWindow changes the class).
class TRXAFX_API CRichEditCtrl : public CWnd
{
    DECLARE_DYNAMIC(CRichEditCtrl)

public:
    CRichEditCtrl();
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    long StreamIn(int nFormat, EDITSTREAM& es);
    long StreamOut(int nFormat, EDITSTREAM& es);
    // Positions are character offsets; the two-long SetSel and GetSel forms are thin wrappers over
    // the CHARRANGE forms.
    void SetSel(long nStartChar, long nEndChar);
    void SetSel(CHARRANGE& cr);
    void GetSel(long& nStartChar, long& nEndChar) const;
    void GetSel(CHARRANGE& cr) const;
    void ReplaceSel(LPCSTR lpszNewText, BOOL bCanUndo = FALSE);
    // Format calls take non-const references because each one sets the structure's cbSize before
    // sending.
    DWORD GetSelectionCharFormat(CHARFORMAT2A& cf) const;
    BOOL SetSelectionCharFormat(CHARFORMAT2A& cf);
    DWORD GetDefaultCharFormat(CHARFORMAT2A& cf) const;
    BOOL SetDefaultCharFormat(CHARFORMAT2A& cf);
    BOOL SetWordCharFormat(CHARFORMAT2A& cf);
    DWORD GetParaFormat(PARAFORMAT2& pf) const;
    BOOL SetParaFormat(PARAFORMAT2& pf);
    DWORD SetEventMask(DWORD dwEventMask);   // answers the previous mask
    DWORD GetEventMask() const;
    BOOL SetOLECallback(IRichEditOleCallback* pCallback);
    IRichEditOle* GetIRichEditOle() const;   // the caller releases it
    void LimitText(long nChars = 0);
    BOOL SetTargetDevice(HDC hDC, long lLineWidth);
    void GetRect(LPRECT lpRect) const;
    void SetRect(LPCRECT lpRect);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    COLORREF SetBackgroundColor(BOOL bSysColor, COLORREF cr);
    long GetTextLength() const;
    BOOL CanUndo() const;
    BOOL Undo();
    BOOL Redo();
    void Cut();
    void Copy();
    void Paste();
    // The default of 0 asks about any clipboard format.
    BOOL CanPaste(UINT nFormat = 0) const;
    void Clear();
};

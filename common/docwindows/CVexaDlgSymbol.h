#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include "CBtnInsertSymbol.h"
#include "DocWindowsResource.h"

class IVexaSymbolHost;

// The modeless tool window "  Sonderzeichen einfügen" of the editor page: Greek letters and
// special characters of the Symbol font, each inserted into the page's editor by a click, and
// how many points larger than the text they come. The window's place and the size increase
// are kept in the registry (section "Vexa").
class CVexaDlgSymbol : public CDialog
{
public:
    enum { IDD = IDD_VEXA_SYMBOL, kButtonCount = IDC_SYMBOL_LAST - IDC_SYMBOL_FIRST + 1, kMaxSizeIncrease = 32 };

    explicit CVexaDlgSymbol(CWnd* pParent = NULL);
    virtual ~CVexaDlgSymbol();

    // Makes the window, hidden until shown, as a tool window of the parent given at construction.
    using CDialog::Create;
    BOOL Create();

    // The page whose editor receives the symbols; may be set before or after Create.
    void SetPage(IVexaSymbolHost* pPage);
    IVexaSymbolHost* GetPage() const { return m_pPage; }

    // Shows the window in front of its owner, the main window, and makes it the active window.
    void ShowInFront();

    // Takes the size increase from its edit (a text that is no whole number from 0 to 32 leaves
    // the value as it was, without a word, as when the window goes) and answers it, in points.
    int StoreSizeIncrease();
    // Takes the size increase from its edit for a symbol: a text that is no whole number from 0
    // to 32 is refused with a message quoting it, the edit gets the focus with the text marked
    // for correction, and the value stays: FALSE.
    BOOL TakeSizeIncrease();
    int GetSizeIncrease() const { return m_nSizeIncrease; }
    CBtnInsertSymbol& Button(int nIndex) { return m_buttons[nIndex]; }

    // The character of the button with the index 0 to 144 (Windows-1252, shown in the Symbol font).
    static unsigned char SymbolOfButton(int nIndex);
    // Where a window of the rectangle is placed so that its caption bar lies on a screen:
    // unchanged when it does, else moved into the work area of the nearest screen.
    static CRect PlaceOnDesktop(const CRect& rect);

    CSpinButtonCtrl m_spin;
    int m_nSizeIncrease;   // points

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    afx_msg void OnDestroy();
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

    void BindButtons();
    // The edit's text, and the size when the text is a whole number from 0 to 32 (else nSize is
    // untouched and false).
    bool ReadSizeIncrease(CString& strSize, int& nSize) const;
    // Whether the window lies in front of the owner in the system's stack.
    bool IsInFrontOf(HWND hOwner) const;
    // Whether the screen shows the window's caption bar as the window draws it.
    bool IsCaptionOnScreen() const;

    CBtnInsertSymbol m_buttons[kButtonCount];
    IVexaSymbolHost* m_pPage;
};

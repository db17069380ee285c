#pragma once

#include "COleRichEditCtrl.h"
#include "CVexaRichEditText.h"

// The rich-edit control of the document editor page: the formula colour, the placeholders that
// prepared texts and calculations leave in the text, command records, hidden-text blocks and
// sum ranges.
class CVexaRichEditCtrl : public COleRichEditCtrl, public CVexaRichEditText
{
public:
    CVexaRichEditCtrl();
    virtual ~CVexaRichEditCtrl();

    // "$SYMBOL_D$" becomes the diameter sign of the Symbol font, "$FC2$"…"$FC0$" colour their
    // text as formula, "$R$" right-aligns its paragraph; "$C_" commands are recorded.
    void ResolvePlaceholders(bool bNoDollarSign) override;
    // Rebuilds the command records ("name|argument|…") from the text.
    void CollectCommands(const CString& text);
    void AddCommand(const CString& name, const CStringArray& arguments);
    // Encloses the selection in "/*" "*/" (hidden in the output) or "/*S+*/" "/*S-*/" (summed).
    void InsertHiddenBlock();
    void InsertSumRange();
    void SetFormulaColour(BOOL bOn);
    // Selects from the first "=" after the selection to the end of its line.
    void SelectToLineEnd();
    // Breaks every stretch of more than nMaxStretch characters (text between the ends of
    // paragraphs, cells and rows and tabs; a line break counts as a character here, the control
    // gives it as a blank) into paragraphs: after the last blank outside a formula within its
    // first nMaxStretch characters, or after them where there is none. Every character stays.
    // TRUE when it broke one.
    BOOL BreakLongStretches(int nMaxStretch);

    const CStringArray& GetCommands() const { return m_commands; }
    COLORREF GetFormulaColour() const { return m_crFormula; }

protected:
    // Whether the character at nPos has the formula colour.
    BOOL IsFormulaAt(long nPos);
    void EncloseSelection(const char* pszOpen, const char* pszClose, const char* pszMessage);
    // A new paragraph after a formula starts in the normal colour, not the formula's: the text
    // typed there is no formula until it is marked.
    void StartNewParagraphPlain();

    // Called when a key goes down or a character is typed; Enter begins a new paragraph.
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

    CStringArray m_commands;
    COLORREF m_crFormula;
};

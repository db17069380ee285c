/*
 * A rich edit control for formula texts. ResolvePlaceholders turns placeholders in the text into a
 * diameter sign, formula colour and right alignment, and CollectCommands keeps the $C_ commands of
 * the text as records. Formula text is known only by one colour, m_crFormula: SetFormulaColour and
 * ResolvePlaceholders set it, while IsFormulaAt and StartNewParagraphPlain test for it. After
 * Enter a new paragraph that would carry on in formula colour starts in black, and long lines can
 * be broken at spaces outside formulas.
 */
#include "CVexaRichEditCtrl.h"

#include "FormulaRecognition.h"

#include <richedit.h>
#include <tervan.h>

#include <vector>

namespace
{
// A name of this length or more after "$C_" is not taken as a command.
const int kMaxCommandName = 32;
const unsigned char kDiameterSign = 198;
}

BEGIN_MESSAGE_MAP(CVexaRichEditCtrl, COleRichEditCtrl)
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
END_MESSAGE_MAP()

CVexaRichEditCtrl::CVexaRichEditCtrl()
    : m_crFormula(RGB(7, 13, 255))
{
    InitFormulaTables();
}

CVexaRichEditCtrl::~CVexaRichEditCtrl()
{
    m_commands.RemoveAll();
}

void CVexaRichEditCtrl::ResolvePlaceholders(bool bNoDollarSign)
{
    if (GetSafeHwnd() == NULL)
        return;
    // Reading a long text back out of the control costs more than its search.
    if (bNoDollarSign) {
        m_commands.RemoveAll();
        return;
    }
    CString text;
    GetWindowText(text);
    // Each search walks the whole text: a text without placeholders is not searched.
    if (text.Find("$SYMBOL_D$") < 0 && text.Find("$FC2$") < 0 && text.Find("$R$") < 0) {
        // Without placeholders the text is left alone and only its commands are collected.
        CollectCommands(text);
        return;
    }
    long nOldStart = 0, nOldEnd = 0;
    GetSel(nOldStart, nOldEnd);
    bool bChanged = false;

    // Each kind of placeholder is searched from the start; each match is replaced or removed, so
    // the search does not find it again.
    SelectRange(0, 0);
    while (FindNextText("$SYMBOL_D$", TRUE, FALSE, TRUE, TRUE)) {
        InsertSymbolChar(kDiameterSign);
        bChanged = true;
    }

    SelectRange(0, 0);
    while (FindNextText("$FC2$", TRUE, FALSE, TRUE, TRUE)) {
        long a = 0, aEnd = 0;
        HasSelection(a, aEnd);
        ReplaceSelRtf("");
        // Without a closing "$FC0$", b stays at a and the range coloured is empty.
        long b = a;
        if (FindNextText("$FC0$", TRUE, FALSE, TRUE, TRUE)) {
            long bEnd = 0;
            HasSelection(b, bEnd);
            ReplaceSelRtf("");
        }
        SelectRange(a, b);
        SetTextColour(m_crFormula, FALSE);
        SetFocus();
        // The caret goes after the coloured range, so the next "$FC2$" is searched from there.
        SelectRange(b, b);
        bChanged = true;
    }

    SelectRange(0, 0);
    while (FindNextText("$R$", TRUE, FALSE, TRUE, TRUE)) {
        ReplaceSelRtf("");
        // The alignment applies to the paragraph of the caret, where "$R$" stood.
        SetAlignment(PFA_RIGHT);
        bChanged = true;
    }

    // After changes the old positions no longer fit the text, so the selection is restored only
    // when nothing changed.
    if (!bChanged)
        SelectRange(nOldStart, nOldEnd);
    GetWindowText(text);
    CollectCommands(text);
}

// Reads commands written as $C_name("arg" "arg"). A ')' inside quotes does not end a command,
// since quoted arguments are read before the next ')' is taken. A command without its ')' or with
// an open quote is skipped, and the scan goes on right after its "$C_".
void CVexaRichEditCtrl::CollectCommands(const CString& text)
{
    m_commands.RemoveAll();
    int nPos = 0;
    for (;;) {
        const int nMark = text.Find("$C_", nPos);
        if (nMark < 0)
            break;
        nPos = nMark + 3;
        const int nOpen = text.Find('(', nPos);
        if (nOpen < 0 || nOpen - nPos >= kMaxCommandName)
            continue;
        const CString name = text.Mid(nPos, nOpen - nPos);
        CStringArray arguments;
        int nAt = nOpen + 1;
        bool bComplete = false;
        for (;;) {
            const int nClose = text.Find(')', nAt);
            if (nClose < 0)
                break;
            const int nQuote = text.Find('"', nAt);
            if (nQuote < 0 || nClose < nQuote) {
                bComplete = true;
                nAt = nClose + 1;
                break;
            }
            const int nEndQuote = text.Find('"', nQuote + 1);
            if (nEndQuote < 0)
                break;
            arguments.Add(text.Mid(nQuote + 1, nEndQuote - nQuote - 1));
            nAt = nEndQuote + 1;
        }
        if (bComplete) {
            AddCommand(name, arguments);
            nPos = nAt;
        }
    }
}

// The record is the name followed by each argument after a '|', for example "Foo|a|b"; a command
// without arguments is its name alone.
void CVexaRichEditCtrl::AddCommand(const CString& name, const CStringArray& arguments)
{
    CString record = name;
    for (INT_PTR i = 0; i < arguments.GetSize(); ++i) {
        record += '|';
        record += arguments[i];
    }
    m_commands.Add(record);
}

void CVexaRichEditCtrl::EncloseSelection(const char* pszOpen, const char* pszClose, const char* pszMessage)
{
    long s = 0, e = 0;
    if (!HasSelection(s, e)) {
        AfxMessageBox(TERVAN_Translate("TRX Eingabe", "kalvon_i_Vexa", "RichEditCtrl", pszMessage), MB_OK);
        return;
    }
    // The closing mark goes in first, at e, so that s still points at the start of the selection.
    SelectRange(e, e);
    ReplaceSelRtf(pszClose);
    SelectRange(s, s);
    ReplaceSelRtf(pszOpen);
    SelectRange(s, e + static_cast<long>(strlen(pszOpen) + strlen(pszClose)));
}

void CVexaRichEditCtrl::InsertHiddenBlock()
{
    EncloseSelection("/*", "*/", "Bitte markieren Sie zunächst den zu verbergenden Text");
}

void CVexaRichEditCtrl::InsertSumRange()
{
    EncloseSelection("/*S+*/", "/*S-*/", "Bitte markieren Sie zunächst den Bereich, der aufsummiert werden soll");
}

void CVexaRichEditCtrl::SetFormulaColour(BOOL bOn)
{
    long nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    // Only the caret: its line is marked (or unmarked), and the caret stays where it was.
    const long nLine = nStart == nEnd ? static_cast<long>(SendMessage(EM_EXLINEFROMCHAR, 0, nStart)) : -1;
    const long nLineStart = nLine >= 0 ? static_cast<long>(SendMessage(EM_LINEINDEX, nLine, 0)) : -1;
    const long nLineLength = nLineStart >= 0 ? static_cast<long>(SendMessage(EM_LINELENGTH, nLineStart, 0)) : 0;
    // On an empty line with only the caret, nothing is selected and the colour applies at the
    // caret alone.
    if (nLineLength > 0)
        SelectRange(nLineStart, nLineStart + nLineLength);
    // Plain text is set to black, not to the automatic colour; IsFormulaAt and
    // StartNewParagraphPlain compare colours only.
    SetTextColour(bOn ? m_crFormula : RGB(0, 0, 0), FALSE);
    if (nLineLength > 0)
        SelectRange(nStart, nEnd);
    SetFocus();
}

void CVexaRichEditCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Enter and the keys that delete take the caret's format where a symbol left it.
    RestoreCaretFormat();
    COleRichEditCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
    if (nChar == VK_RETURN)
        StartNewParagraphPlain();
}

void CVexaRichEditCtrl::OnChar(UINT nChar, UINT, UINT)
{
    RestoreCaretFormat();
    Default();
    if (nChar == '\r')
        StartNewParagraphPlain();
}

void CVexaRichEditCtrl::StartNewParagraphPlain()
{
    long nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    // Only a caret right after a line break is handled; at 0 there is nothing before it.
    if (nStart != nEnd || nStart == 0)
        return;
    const CString strBefore = GetTextRange(nStart - 1, nStart);
    if (strBefore != "\r" && strBefore != "\n")
        return;
    CHARFORMAT2A cf;
    memset(&cf, 0, sizeof cf);
    cf.cbSize = sizeof cf;
    GetSelectionCharFormat(cf);
    // Only a formula-coloured caret format is switched to black; automatic colour and other
    // colours stay.
    if ((cf.dwMask & CFM_COLOR) == 0 || (cf.dwEffects & CFE_AUTOCOLOR) != 0 || cf.crTextColor != m_crFormula)
        return;
    SetTextColour(RGB(0, 0, 0), FALSE);
    NotifyCaretFormat();
}

void CVexaRichEditCtrl::SelectToLineEnd()
{
    // On the plain text: positions of the RTF text are no character positions.
    long s = 0, e = 0;
    GetSel(s, e);
    const CString text = GetTextRange(0, -1);
    // The search starts one past the selection's end, so an '=' right at the caret is skipped.
    // Example: in "a = b\rc = d" with the caret at 0, the '=' at 2 is found and 2 to 5, "= b", is
    // selected.
    const int nEqual = text.Find('=', static_cast<int>(e) + 1);
    if (nEqual < 0)
        return;
    int nLineEnd = -1;
    for (int i = nEqual; i < text.GetLength(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            nLineEnd = i;
            break;
        }
    }
    SelectRange(nEqual, nLineEnd >= 0 ? nLineEnd : text.GetLength());
}

BOOL CVexaRichEditCtrl::BreakLongStretches(int nMaxStretch)
{
    if (GetSafeHwnd() == NULL || nMaxStretch < 1)
        return FALSE;
    long nSelStart = 0, nSelEnd = 0;
    // IsFormulaAt moves the selection, so it is saved first and restored at the end.
    GetSel(nSelStart, nSelEnd);
    const CString text = GetTextRange(0, -1);
    const int nLength = text.GetLength();
    std::vector<long> breaks;   // where a new paragraph begins
    int nStart = 0;             // of the stretch
    // The pass with i equal to the length ends the last stretch, which has no break after it.
    for (int i = 0; i <= nLength; ++i) {
        if (i < nLength && text[i] != '\r' && text[i] != '\n' && text[i] != '\t' && text[i] != '\v')
            continue;
        // Example: with nMaxStretch 10 and the stretch "aaaa bbbb cccc", the space at 4 gives a
        // break at 5, and the 9 characters left are short enough. Without a space outside formula
        // colour, the stretch breaks hard after 10 characters.
        for (int nFrom = nStart; i - nFrom > nMaxStretch;) {
            int nAt = nFrom + nMaxStretch;
            for (int b = nFrom + nMaxStretch - 1; b > nFrom; --b) {
                if (text[b] == ' ' && !IsFormulaAt(b)) {
                    nAt = b + 1;
                    break;
                }
            }
            breaks.push_back(nAt);
            nFrom = nAt;
        }
        nStart = i + 1;
    }
    if (breaks.empty()) {
        SetSel(nSelStart, nSelEnd);
        return FALSE;
    }
    // From the end: the positions before stay where they were.
    for (size_t k = breaks.size(); k-- > 0;) {
        SetSel(breaks[k], breaks[k]);
        SendMessage(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("\r"));
        // Every break at or before a selection end moves that end on by the one character
        // inserted.
        if (breaks[k] <= nSelStart)
            ++nSelStart;
        if (breaks[k] <= nSelEnd)
            ++nSelEnd;
    }
    SetSel(nSelStart, nSelEnd);
    return TRUE;
}

// Leaves the selection on that one character; callers restore it themselves.
BOOL CVexaRichEditCtrl::IsFormulaAt(long nPos)
{
    SetSel(nPos, nPos + 1);
    CHARFORMAT2A cf;
    memset(&cf, 0, sizeof cf);
    cf.cbSize = sizeof cf;
    GetSelectionCharFormat(cf);
    return (cf.dwMask & CFM_COLOR) != 0 && (cf.dwEffects & CFE_AUTOCOLOR) == 0 && cf.crTextColor == m_crFormula;
}

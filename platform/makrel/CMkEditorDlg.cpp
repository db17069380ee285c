/*
 * Shows a modal editor for a macro script, built from a dialog template assembled in memory rather
 * than from a resource. Edit lays out the template with CTemplate, packs its inputs into an
 * EditorState on its own stack and passes that state's address to DialogBoxIndirectParamA.
 * EditorProc stores the pointer in the window, fills the controls and places the caret at the
 * given line and column. On OK it copies the edited text back into the state, and Edit returns it
 * from there. The state therefore exists only for the duration of the modal call.
 */
#include "CMkEditorDlg.h"

#include <vector>


namespace {

// Shared between Edit and EditorProc through DWLP_USER: inputs go in, strResult comes out, and
// hFont holds the font the dialog owns while it is open.
struct EditorState
{
    std::string strText;
    std::string strError;
    int nLine;
    int nColumn;
    std::string strResult;
    HFONT hFont;
};

// A dialog template built in memory: words, DWORD-aligned items.
class CTemplate
{
public:
    // Writes the DLGTEMPLATE header as words: style, extended style, item count, position, size,
    // then menu, class and caption; because of DS_SETFONT the point size and face name must
    // follow. nItems must equal the number of Item calls.
    void Header(DWORD dwStyle, short cx, short cy, const char* pszCaption, int nItems)
    {
        Dword(dwStyle);
        Dword(0);
        Word(static_cast<WORD>(nItems));
        Word(0);
        Word(0);
        Word(static_cast<WORD>(cx));
        Word(static_cast<WORD>(cy));
        Word(0);    // no menu
        Word(0);    // standard class
        Text(pszCaption);
        Word(8);
        Text("MS Shell Dlg");
    }
    void Item(DWORD dwStyle, short x, short y, short cx, short cy, WORD nId, WORD nClass, const char* pszText)
    {
        // Each item template must start on a DWORD boundary, so a padding word is added after an
        // odd count of words.
        while (m_words.size() % 2 != 0)
            Word(0);
        Dword(dwStyle | WS_CHILD | WS_VISIBLE);
        Dword(0);
        Word(static_cast<WORD>(x));
        Word(static_cast<WORD>(y));
        Word(static_cast<WORD>(cx));
        Word(static_cast<WORD>(cy));
        Word(nId);
        // 0xFFFF marks the class as a predefined ordinal, given by nClass, instead of a name.
        Word(0xFFFF);
        Word(nClass);
        Text(pszText);
        Word(0);    // no creation data
    }
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_words.data()); }

private:
    void Word(WORD w) { m_words.push_back(w); }
    void Dword(DWORD dw)
    {
        Word(LOWORD(dw));
        Word(HIWORD(dw));
    }
    void Text(const char* psz)
    {
        // Converts from code page 1252; the length of -1 makes the count include the terminating
        // NUL, so each string ends with the zero word the template needs.
        const int n = MultiByteToWideChar(1252, 0, psz, -1, nullptr, 0);
        std::vector<wchar_t> wide(static_cast<size_t>(n));
        MultiByteToWideChar(1252, 0, psz, -1, wide.data(), n);
        for (wchar_t c : wide)
            Word(static_cast<WORD>(c));
    }

    std::vector<WORD> m_words;
};

// Ordinals of the predefined button, edit and static classes, as used after the 0xFFFF marker in
// Item.
const WORD kButton = 0x0080;
const WORD kEdit = 0x0081;
const WORD kStatic = 0x0082;

// The edit control shows line ends only as CR LF.
std::string WithCrLf(const std::string& str)
{
    std::string strOut;
    // Adds a CR before each LF that lacks one and keeps existing CR LF pairs, so "a\nb\r\nc"
    // becomes "a\r\nb\r\nc"; the reserve allows one added CR per twenty characters.
    strOut.reserve(str.size() + str.size() / 20);
    for (size_t i = 0; i < str.size(); ++i) {
        if (str[i] == '\n' && (i == 0 || str[i - 1] != '\r'))
            strOut += '\r';
        strOut += str[i];
    }
    return strOut;
}

INT_PTR CALLBACK EditorProc(HWND hDlg, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // DWLP_USER holds 0 until WM_INITDIALOG stores the state, so pState is null for any earlier
    // message; WM_DESTROY checks for that.
    EditorState* pState = reinterpret_cast<EditorState*>(GetWindowLongPtrA(hDlg, DWLP_USER));
    switch (nMsg) {
    case WM_INITDIALOG: {
        pState = reinterpret_cast<EditorState*>(lParam);
        SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
        HWND hEdit = GetDlgItem(hDlg, CMkEditorDlg::IDC_SCRIPT);
        pState->hFont = CreateFontA(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                    CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
        SendMessageA(hEdit, WM_SETFONT, reinterpret_cast<WPARAM>(pState->hFont), FALSE);
        // A limit of 0 raises the edit control's text limit to its maximum, so long scripts are
        // not cut off.
        SendMessageA(hEdit, EM_SETLIMITTEXT, 0, 0);
        SetWindowTextA(hEdit, WithCrLf(pState->strText).c_str());
        SetDlgItemTextA(hDlg, CMkEditorDlg::IDC_ERROR, WithCrLf(pState->strError).c_str());
        // nLine counts from 1 and EM_LINEINDEX from 0; a line past the end gives -1 and no
        // selection is set. The column is clamped to the line: with nColumn 50 on a line of 20
        // characters, the caret lands at the line's end.
        if (pState->nLine >= 1) {
            const LRESULT nStart = SendMessageA(hEdit, EM_LINEINDEX, static_cast<WPARAM>(pState->nLine - 1), 0);
            if (nStart >= 0) {
                const LRESULT nLength = SendMessageA(hEdit, EM_LINELENGTH, static_cast<WPARAM>(nStart), 0);
                const LRESULT nColumn = pState->nColumn < 0 ? 0 : pState->nColumn > nLength ? nLength : pState->nColumn;
                SendMessageA(hEdit, EM_SETSEL, static_cast<WPARAM>(nStart + nColumn), nStart + nColumn);
                SendMessageA(hEdit, EM_SCROLLCARET, 0, 0);
            }
        } else {
            SendMessageA(hEdit, EM_SETSEL, 0, 0);
        }
        SetFocus(hEdit);
        // FALSE tells the dialog manager that focus was set here, so it does not move focus to the
        // first tab stop.
        return FALSE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            HWND hEdit = GetDlgItem(hDlg, CMkEditorDlg::IDC_SCRIPT);
            const int n = GetWindowTextLengthA(hEdit);
            std::vector<char> buffer(static_cast<size_t>(n) + 1);
            GetWindowTextA(hEdit, buffer.data(), n + 1);
            // The result keeps the control's CR LF line ends; it is written only on OK, so Cancel
            // leaves strResult untouched.
            pState->strResult.assign(buffer.data());
            EndDialog(hDlg, IDOK);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(hDlg, IDCANCEL);
            return TRUE;
        }
        break;
    case WM_DESTROY:
        // The font belongs to this dialog instance; it is deleted here and the handle cleared so
        // it is not deleted twice.
        if (pState != nullptr && pState->hFont != nullptr) {
            DeleteObject(pState->hFont);
            pState->hFont = nullptr;
        }
        break;
    }
    return FALSE;
}

} // namespace

bool CMkEditorDlg::Edit(HWND hWndOwner, const std::string& strText, const std::string& strError, int nLine,
                        int nColumn, std::string& strResult)
{
    CTemplate dlg;
    // Sizes are in dialog units; the 4 matches the four Item calls below.
    dlg.Header(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 400, 262, kCaption, 4);
    dlg.Item(SS_LEFT | SS_NOPREFIX, 7, 7, 386, 26, IDC_ERROR, kStatic, "");
    dlg.Item(ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_HSCROLL | WS_BORDER |
                 WS_TABSTOP,
             7, 36, 386, 198, IDC_SCRIPT, kEdit, "");
    dlg.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 289, 241, 50, 14, IDOK, kButton, "OK");
    dlg.Item(BS_PUSHBUTTON | WS_TABSTOP, 343, 241, 50, 14, IDCANCEL, kButton, "Abbrechen");

    // The state lives in this stack frame, which outlasts the dialog because
    // DialogBoxIndirectParamA does not return until the dialog is closed.
    EditorState state = { strText, strError, nLine, nColumn, std::string(), nullptr };
    const INT_PTR nResult = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), dlg.Get(), hWndOwner, EditorProc,
                                                    reinterpret_cast<LPARAM>(&state));
    // Cancel, the window's close box (which sends IDCANCEL), and the -1 returned when the dialog
    // cannot be created all differ from IDOK and give false.
    if (nResult != IDOK)
        return false;
    strResult = state.strResult;
    return true;
}

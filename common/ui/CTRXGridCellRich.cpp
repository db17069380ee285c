#include "CTRXGridCellRich.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "CGridCtrl.h"
#include "RtfPreparation.h"
#include "SymbolFont.h"

IMPLEMENT_DYNCREATE(CTRXGridCellRich, CGridCell)

namespace {

// The mark-up and what replaces it, in the order applied; later rules see the results of
// earlier ones.
const char* const kMarkup[][2] = {
    { "\\super ", "\\super \\fs20" },
    { "\\sub ", "\\sub \\fs20" },
    { "\\sub0", "\\nosupersub" },
    { "\\super0", "\\nosupersub" },
    { "\\nosupersub", "\\nosupersub\\fs0" },
    { "\\default ", "\\f0 " },
    { "\\default0", "\\f0" },
    { "\\defaultfont ", "\\f0 " },
    { "\\defaultfont0", "\\f0" },
    { "\\arial ", "\\f1 " },
    { "\\arial0", "\\f0" },
    { "\\symbol ", "\\f2 " },
    { "\\symbol0", "\\f0" },
    { "\\times ", "\\f3 " },
    { "\\times0", "\\f0" },
    { "\\greek ", "\\f2 " },
    { "\\greek0", "\\f0" },
    { "\\fs0 ", "\\fs16 " },
    { "\\defaultsize ", "\\fs16 " },
    { "\\cfdefault", "\\cf1" },
    { "\\cfblack", "\\cf3" },
    { "\\cfwhite", "\\cf4" },
    { "\\cfred", "\\cf5" },
    { "\\cfgreen", "\\cf6" },
    { "\\cfblue", "\\cf7" },
};

// The runs of font 2 come as Unicode letters (SymbolRunsToUnicode), so font 2 is a text font
// that has the Greek letters: under Wine the Symbol font is missing and Tahoma has no Greek.
const char* const kDocumentStart =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\froman\\fcharset0\\fprq2{\\*\\panose 02020603050405020304}";
const char* const kFontsAfterFace =
    ";}{\\f1\\fswiss\\fcharset0\\fprq2{\\*\\panose 020b0604020202020204}Arial;}"
    "{\\f2\\fswiss\\fcharset0\\fprq2{\\*\\panose 020b0604020202020204}Arial;}"
    "{\\f3\\fswiss\\fcharset0\\fprq2{\\*\\panose 020b0604020202020204}Times New Roman;}}{\\colortbl;";
const char* const kFixedColours =
    ";\\red0\\green0\\blue0;\\red255\\green255\\blue255;\\red255\\green0\\blue0;\\red0\\green255\\blue0;"
    "\\red0\\green0\\blue255;}\\deflang1033\\pard\\tx360\\tx720\\tx1080\\tx1440\\tx1800\\tx2160\\tx2520\\tx2880"
    "\\tx3240\\tx3600\\tx3960\\tx4320\\tx4680\\tx5040\\tx5400\\tx5760\\tx6120\\tx6480\\plain\\f0\\fs16\\cf1\\cb2";

CString ColourEntry(COLORREF clr)
{
    CString entry;
    entry.Format("\\red%d\\green%d\\blue%d", GetRValue(clr), GetGValue(clr), GetBValue(clr));
    return entry;
}

}  // namespace

CTRXGridCellRich::CTRXGridCellRich() : m_bWindowCreated(false), m_rectShown(0, 0, 0, 0)
{
    AfxInitRichEdit2();
}

CTRXGridCellRich::~CTRXGridCellRich()
{
    DestroyRichWindow();
}

void CTRXGridCellRich::DestroyRichWindow()
{
    if (::IsWindow(m_richEdit.m_hWnd))
        m_richEdit.DestroyWindow();
    m_bWindowCreated = false;
    m_rectShown.SetRectEmpty();
    m_strShown.Empty();
}

CString CTRXGridCellRich::ConvertMarkup(const CString& strText)
{
    CString converted = strText;
    for (const auto& rule : kMarkup)
        converted.Replace(rule[0], rule[1]);
    return converted;
}

CString CTRXGridCellRich::SymbolRunsToUnicode(const CString& strRtf)
{
    const char* const pszSymbolFont = "f2";
    std::string out;
    bool bSymbol = false;
    const std::string text(static_cast<LPCSTR>(strRtf));
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[i + 1]))) {
            // A control word: letters, an optional number and one optional blank.
            size_t j = i + 1;
            while (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j])))
                ++j;
            if (j < text.size() && text[j] == '-')
                ++j;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
                ++j;
            const std::string word = text.substr(i + 1, j - i - 1);
            if (word.size() >= 2 && word[0] == 'f' && std::isdigit(static_cast<unsigned char>(word[1])))
                bSymbol = word == pszSymbolFont;
            if (j < text.size() && text[j] == ' ')
                ++j;
            out.append(text, i, j - i);
            i = j;
        } else if (c == '\\' && i + 1 < text.size()) {
            // A control symbol ("\\", "\{", "\'e4") stays as it is, but for the signs of the
            // Symbol font ("\'a3" less or equal) in its runs.
            const size_t n = text[i + 1] == '\'' ? 4 : 2;
            const int nSign = bSymbol && n == 4 && i + 4 <= text.size()
                                  ? SymbolFontSignToUnicode(static_cast<unsigned char>(
                                        std::strtol(text.substr(i + 2, 2).c_str(), nullptr, 16)))
                                  : 0;
            if (nSign != 0)
                out += "\\u" + std::to_string(nSign) + "?";
            else
                out.append(text, i, std::min(n, text.size() - i));
            i += n;
        } else {
            const int nCode = bSymbol ? SymbolFontLetterToUnicode(c) : 0;
            if (nCode != 0)
                out += "\\u" + std::to_string(nCode) + "?";
            else
                out += c;
            ++i;
        }
    }
    return CString(out.c_str());
}

CString CTRXGridCellRich::BuildRichText(const CString& strText) const
{
    CString strFace;
    if (m_pGrid != NULL && ::IsWindow(m_pGrid->GetSafeHwnd())) {
        LOGFONTA lf = {};
        HGDIOBJ hFont = reinterpret_cast<HGDIOBJ>(m_pGrid->SendMessage(WM_GETFONT));
        if (hFont != NULL && ::GetObjectA(hFont, sizeof(lf), &lf) != 0)
            strFace = lf.lfFaceName;
    }
    // "MS Shell Dlg" is a name the font mapper resolves, the rich edit control does not: its
    // Greek letters came out in a font without them.
    if (strFace.IsEmpty() || strFace.Left(12).CompareNoCase("MS Shell Dlg") == 0)
        strFace = "Tahoma";

    const COLORREF crText = GetTextColor() & 0xFFFFFF;
    const COLORREF crBack = GetBackColor() >= 0x1000000 ? RGB(255, 255, 255) : GetBackColor();
    const UINT nFormat = GetFormat();
    const char* pszAlign = "\\ql";
    if ((nFormat & DT_CENTER) != 0)
        pszAlign = "\\qc";
    else if ((nFormat & DT_RIGHT) != 0)
        pszAlign = "\\qr";

    CString document = kDocumentStart;
    document += strFace;
    document += kFontsAfterFace;
    document += ColourEntry(crText);
    document += ";";
    document += ColourEntry(crBack);
    document += kFixedColours;
    document += pszAlign;
    document += " ";
    document += SymbolRunsToUnicode(ConvertMarkup(strText));
    document += "\\par }";
    return document;
}

DWORD CALLBACK CTRXGridCellRich::StreamInCallback(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb)
{
    try {
        CString* pRemaining = reinterpret_cast<CString*>(dwCookie);
        const LONG nCount = std::min<LONG>(cb, pRemaining->GetLength());
        std::memcpy(pbBuff, static_cast<LPCSTR>(*pRemaining), static_cast<size_t>(nCount));
        *pcb = nCount;
        *pRemaining = pRemaining->Mid(nCount);
        return 0;
    } catch (...) {
        *pcb = 0;
        return 1;
    }
}

void CTRXGridCellRich::ShowRichText(const CString& strText)
{
    if (!::IsWindow(m_richEdit.m_hWnd))
        return;
    const CString document = BuildRichText(strText);
    // Cell texts come from catalogues: the control gets them as it gets a document, its pictures
    // as boxes.
    const std::string prepared = PrepareRtfForViewer(document, document.GetLength(), 0);
    CString remaining(prepared.data(), static_cast<int>(prepared.size()));
    m_richEdit.SetWindowText("");
    EDITSTREAM stream = {};
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(&remaining);
    stream.pfnCallback = &CTRXGridCellRich::StreamInCallback;
    m_richEdit.StreamIn(SF_RTF | SFF_SELECTION, stream);
    const COLORREF crBack = GetBackColor() >= 0x1000000 ? RGB(255, 255, 255) : GetBackColor();
    m_richEdit.SetBackgroundColor(FALSE, crBack);
    m_strShown = document;
}

BOOL CTRXGridCellRich::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    const BOOL bResult = CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
    if (!bResult || m_pGrid == NULL || !::IsWindow(m_pGrid->GetSafeHwnd()))
        return bResult;
    rect.left += 2;
    rect.top += 2;
    m_bEditing = TRUE;

    // A window that already shows this text at this place stays: making it anew would
    // invalidate the grid beneath it and paint again without end. It paints itself after the
    // grid, over what the grid drew beneath it.
    if (m_bWindowCreated && ::IsWindow(m_richEdit.m_hWnd) && rect == m_rectShown &&
        BuildRichText(m_strText) == m_strShown) {
        m_richEdit.Invalidate(FALSE);
        return bResult;
    }

    DestroyRichWindow();
    if (!m_richEdit.Create(WS_CHILD | WS_VISIBLE | ES_RIGHT, rect, m_pGrid, static_cast<UINT>(-1)))
        return bResult;
    m_bWindowCreated = true;
    m_rectShown = rect;
    m_richEdit.SendMessage(WM_SETFONT, static_cast<WPARAM>(m_pGrid->SendMessage(WM_GETFONT)), 0);
    m_richEdit.SetReadOnly(TRUE);
    ShowRichText(m_strText);
    m_richEdit.Invalidate(FALSE);
    return bResult;
}

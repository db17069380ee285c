/*
 * Loads RTF into a RICHEDIT50W control in a popup window of its own, and reads back its plain
 * text, its RTF and its count of embedded objects. RTF goes in and out through EM_STREAMIN and
 * EM_STREAMOUT, with callbacks that read from a string by position or append to a string. Each
 * method answers an empty, false or zero result when the window was not created. HasParAfterRow
 * needs no control: it only scans RTF source for a row end followed by a paragraph mark.
 */
#include "CRichEditProbe.h"

#include <richedit.h>
#include <richole.h>

#include <cctype>
#include <cstring>
#include <vector>

namespace {

// Read state of one EM_STREAMIN: the source string and how many of its bytes have been handed over
// so far.
struct SStreamIn
{
    const std::string* pData;
    size_t nPos;
};

DWORD CALLBACK ReadIn(DWORD_PTR dwCookie, LPBYTE pBuffer, LONG nCount, LONG* pnRead)
{
    SStreamIn* p = reinterpret_cast<SStreamIn*>(dwCookie);
    // Once nPos reaches the end, n is 0, and the control takes a read of zero bytes as the end of
    // the stream.
    const size_t nLeft = p->pData->size() - p->nPos;
    const size_t n = nLeft < static_cast<size_t>(nCount) ? nLeft : static_cast<size_t>(nCount);
    memcpy(pBuffer, p->pData->data() + p->nPos, n);
    p->nPos += n;
    *pnRead = static_cast<LONG>(n);
    return 0;
}

DWORD CALLBACK WriteOut(DWORD_PTR dwCookie, LPBYTE pBuffer, LONG nCount, LONG* pnWritten)
{
    reinterpret_cast<std::string*>(dwCookie)->append(reinterpret_cast<const char*>(pBuffer), nCount);
    *pnWritten = nCount;
    return 0;
}

// True when the control word starts at nPos and is not the beginning of a longer one.
bool IsWordAt(const std::string& str, size_t nPos, const char* pszWord)
{
    const size_t nLength = strlen(pszWord);
    if (str.compare(nPos, nLength, pszWord) != 0)
        return false;
    const size_t nEnd = nPos + nLength;
    // For "\\rowd" the text "\\row" matches, but a letter follows, so it is not the word "\\row".
    return nEnd >= str.size() || !isalpha(static_cast<unsigned char>(str[nEnd]));
}

} // namespace

CRichEditProbe::CRichEditProbe(int nWidth, int nHeight)
    : m_hEdit(NULL)
{
    if (!LoadLibraryA("MSFTEDIT.DLL"))
        return;
    m_hEdit = CreateWindowExA(0, "RICHEDIT50W", "", WS_POPUP | WS_VISIBLE | WS_BORDER | ES_MULTILINE | WS_VSCROLL,
                              0, 0, nWidth, nHeight, NULL, NULL, GetModuleHandleA(NULL), NULL);
    if (m_hEdit)
        SendMessageA(m_hEdit, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
}

CRichEditProbe::~CRichEditProbe()
{
    if (m_hEdit)
        DestroyWindow(m_hEdit);
}

bool CRichEditProbe::LoadRtf(const std::string& strRtf)
{
    if (!m_hEdit)
        return false;
    SStreamIn in = { &strRtf, 0 };
    EDITSTREAM es = { reinterpret_cast<DWORD_PTR>(&in), 0, ReadIn };
    // EM_STREAMIN answers the number of characters read, so an empty string counts as a failure.
    const LRESULT nRead = SendMessageA(m_hEdit, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&es));
    UpdateWindow(m_hEdit);
    return nRead > 0 && es.dwError == 0;
}

std::string CRichEditProbe::Text() const
{
    if (!m_hEdit)
        return std::string();
    const int nLength = GetWindowTextLengthW(m_hEdit);
    std::vector<WCHAR> wide(static_cast<size_t>(nLength) + 1);
    const int nGot = GetWindowTextW(m_hEdit, wide.data(), nLength + 1);
    const int nBytes = WideCharToMultiByte(1252, 0, wide.data(), nGot, NULL, 0, NULL, NULL);
    std::string str(static_cast<size_t>(nBytes), '\0');
    WideCharToMultiByte(1252, 0, wide.data(), nGot, &str[0], nBytes, NULL, NULL);
    return str;
}

std::string CRichEditProbe::SaveRtf() const
{
    std::string str;
    if (m_hEdit) {
        EDITSTREAM es = { reinterpret_cast<DWORD_PTR>(&str), 0, WriteOut };
        SendMessageA(m_hEdit, EM_STREAMOUT, SF_RTF, reinterpret_cast<LPARAM>(&es));
    }
    return str;
}

int CRichEditProbe::ObjectCount() const
{
    IRichEditOle* pOle = NULL;
    if (!m_hEdit || !SendMessageA(m_hEdit, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&pOle)) || !pOle)
        return 0;
    // EM_GETOLEINTERFACE hands over the interface with a reference, which is released here.
    const int n = pOle->GetObjectCount();
    pOle->Release();
    return n;
}

bool CRichEditProbe::HasParAfterRow(const std::string& strRtf)
{
    for (size_t i = strRtf.find("\\row"); i != std::string::npos; i = strRtf.find("\\row", i + 1)) {
        if (!IsWordAt(strRtf, i, "\\row"))
            continue;
        // Skips spaces and line breaks after the 4 characters of "\\row". With this,
        // "\\row\r\n\\par" answers true, and "\\row\\pard" does not, because "\\pard" is a longer
        // word.
        const size_t nNext = strRtf.find_first_not_of(" \r\n", i + 4);
        if (nNext != std::string::npos && IsWordAt(strRtf, nNext, "\\par"))
            return true;
    }
    return false;
}

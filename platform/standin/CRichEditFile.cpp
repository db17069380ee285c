#include "CRichEditFile.h"

#include <richedit.h>
#include <richole.h>

#include "CFileReplacer.h"
#include "RtfPreparation.h"

namespace {

struct StreamState
{
    HANDLE hFile;
    const std::string* pText;
    size_t nOffset;
    bool bFailed;
};

DWORD CALLBACK WriteToText(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb)
{
    std::string* pText = reinterpret_cast<std::string*>(dwCookie);
    try {
        pText->append(reinterpret_cast<const char*>(pbBuff), static_cast<size_t>(cb));
    } catch (...) {
        *pcb = 0;
        return 1;
    }
    *pcb = cb;
    return 0;
}

// The embedded objects (pictures) the control holds.
LONG ObjectCount(HWND hEdit)
{
    IRichEditOle* pOle = nullptr;
    if (!SendMessageA(hEdit, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&pOle)) || pOle == nullptr)
        return 0;
    const LONG nObjects = pOle->GetObjectCount();
    pOle->Release();
    return nObjects;
}

DWORD CALLBACK ReadFromText(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb)
{
    StreamState* pState = reinterpret_cast<StreamState*>(dwCookie);
    const size_t nLeft = pState->pText->size() - pState->nOffset;
    const size_t n = nLeft < static_cast<size_t>(cb) ? nLeft : static_cast<size_t>(cb);
    memcpy(pbBuff, pState->pText->data() + pState->nOffset, n);
    pState->nOffset += n;
    *pcb = static_cast<LONG>(n);
    return 0;
}

// The whole file; false when it cannot be read or is larger than the control could take. Opened
// as the document library opens a position, sharing it for reading, writing and deleting: a
// save of another program (a calculation writing the result document) holds its new file with
// write and delete access for a moment, and keeps or lets go of the old one by deleting a name.
bool ReadWholeFile(const char* pszPath, std::string& strText)
{
    HANDLE hFile = CreateFileA(pszPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size;
    bool bRead = GetFileSizeEx(hFile, &size) && size.QuadPart < 0x40000000;
    if (bRead) {
        strText.resize(static_cast<size_t>(size.QuadPart));
        DWORD nRead = 0;
        bRead = strText.empty() ||
                (ReadFile(hFile, &strText[0], static_cast<DWORD>(strText.size()), &nRead, nullptr) &&
                 nRead == strText.size());
    }
    CloseHandle(hFile);
    return bRead;
}

// Width in twips of the control's text, less a little for the borders of tables.
int TextWidthTwips(HWND hEdit)
{
    RECT rc = {};
    SendMessageA(hEdit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rc));
    HDC hDC = GetDC(hEdit);
    const int nDpi = hDC != nullptr ? GetDeviceCaps(hDC, LOGPIXELSX) : 96;
    if (hDC != nullptr)
        ReleaseDC(hEdit, hDC);
    const int nPixels = rc.right - rc.left - 4;
    return nPixels > 0 && nDpi > 0 ? MulDiv(nPixels, 1440, nDpi) : 0;
}

}  // namespace

BOOL CRichEditFile::LoadControlLibrary()
{
    static HMODULE s_hModule = ::LoadLibraryA("msftedit.dll");
    return s_hModule != nullptr;
}

HWND CRichEditFile::CreateViewer(HWND hParent, int nId, DWORD dwExtraStyle)
{
    if (!LoadControlLibrary())
        return nullptr;
    HWND hEdit = CreateWindowExA(0, "RICHEDIT50W", "",
                                 WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY |
                                     ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL | dwExtraStyle,
                                 0, 0, 0, 0, hParent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(nId)),
                                 GetModuleHandleA(nullptr), nullptr);
    if (hEdit == nullptr)
        return nullptr;
    CHARFORMAT2A cf;
    ZeroMemory(&cf, sizeof cf);
    cf.cbSize = sizeof cf;
    cf.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_CHARSET;
    cf.yHeight = 200;   // twips: 10 pt
    cf.bCharSet = ANSI_CHARSET;
    lstrcpynA(cf.szFaceName, "Arial", LF_FACESIZE);
    SendMessageA(hEdit, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&cf));
    SendMessageA(hEdit, EM_EXLIMITTEXT, 0, 0x7FFFFFFF);
    // Paragraphs wrap at the window's width (with a horizontal scroll bar the control would not
    // wrap them); what is wider still, a picture say, can be scrolled to.
    SendMessageA(hEdit, EM_SETTARGETDEVICE, 0, 0);
    return hEdit;
}

void CRichEditFile::Place(HWND hEdit, int nWidth, int nHeight)
{
    if (hEdit == nullptr)
        return;
    MoveWindow(hEdit, 0, 0, nWidth, nHeight, TRUE);
    // A little room between the frame and the text.
    RECT rc;
    GetClientRect(hEdit, &rc);
    InflateRect(&rc, -6, -3);
    if (rc.right > rc.left && rc.bottom > rc.top)
        SendMessageA(hEdit, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&rc));
}

BOOL CRichEditFile::LoadRtf(HWND hEdit, const char* pszPath)
{
    if (hEdit == nullptr || pszPath == nullptr)
        return FALSE;
    std::string strText;
    if (!ReadWholeFile(pszPath, strText))
        return FALSE;
    // The control takes anything as RTF; a file that does not start like one is refused here,
    // so that a wrong file never replaces what is shown.
    if (strText.compare(0, 5, "{\\rtf") != 0)
        return FALSE;
    const std::string strShown =
        PrepareRtfForViewer(strText.data(), static_cast<int>(strText.size()), TextWidthTwips(hEdit));
    strText.clear();
    strText.shrink_to_fit();
    StreamState state = { nullptr, &strShown, 0, false };
    EDITSTREAM es = { reinterpret_cast<DWORD_PTR>(&state), 0, &ReadFromText };
    SendMessageA(hEdit, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&es));
    return es.dwError == 0;
}

BOOL CRichEditFile::SaveRtf(HWND hEdit, const char* pszPath)
{
    if (hEdit == nullptr || pszPath == nullptr)
        return FALSE;
    std::string strText;
    EDITSTREAM es = { reinterpret_cast<DWORD_PTR>(&strText), 0, &WriteToText };
    SendMessageA(hEdit, EM_STREAMOUT, SF_RTF, reinterpret_cast<LPARAM>(&es));
    // The control ends its text with a zero byte, and ends it early, without a word, before a
    // picture it cannot write: such a text is no copy of what it shows.
    while (!strText.empty() && strText.back() == '\0')
        strText.pop_back();
    const int nLength = static_cast<int>(strText.size());
    if (es.dwError != 0 || !IsWholeRtfDocument(strText.data(), nLength) ||
        CountRtfPictures(strText.data(), nLength) < ObjectCount(hEdit)) {
        SetLastError(0);
        return FALSE;
    }
    return CFileReplacer::Write(pszPath, strText) ? TRUE : FALSE;
}

void CRichEditFile::SetPlainText(HWND hEdit, const std::string& strText)
{
    if (hEdit == nullptr)
        return;
    StreamState state = { nullptr, &strText, 0, false };
    EDITSTREAM es = { reinterpret_cast<DWORD_PTR>(&state), 0, &ReadFromText };
    SendMessageA(hEdit, EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&es));
}

void CRichEditFile::ShowStart(HWND hEdit)
{
    if (hEdit == nullptr)
        return;
    SendMessageA(hEdit, EM_SETSEL, 0, 0);
    POINT pt = { 0, 0 };
    SendMessageA(hEdit, EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&pt));
}

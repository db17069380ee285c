#include "CRichEditFile.h"

#include <richedit.h>

namespace {

struct StreamState
{
    HANDLE hFile;
    const std::string* pText;
    size_t nOffset;
    bool bFailed;
};

DWORD CALLBACK ReadFromFile(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb)
{
    StreamState* pState = reinterpret_cast<StreamState*>(dwCookie);
    DWORD nRead = 0;
    if (!ReadFile(pState->hFile, pbBuff, static_cast<DWORD>(cb), &nRead, nullptr)) {
        pState->bFailed = true;
        *pcb = 0;
        return 1;
    }
    *pcb = static_cast<LONG>(nRead);
    return 0;
}

DWORD CALLBACK WriteToFile(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb)
{
    StreamState* pState = reinterpret_cast<StreamState*>(dwCookie);
    DWORD nWritten = 0;
    if (!WriteFile(pState->hFile, pbBuff, static_cast<DWORD>(cb), &nWritten, nullptr) ||
        nWritten != static_cast<DWORD>(cb)) {
        pState->bFailed = true;
        *pcb = 0;
        return 1;
    }
    *pcb = cb;
    return 0;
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
    HANDLE hFile = CreateFileA(pszPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return FALSE;
    // The control takes anything as RTF; a file that does not start like one is refused here,
    // so that a wrong file never replaces what is shown.
    char szStart[6] = "";
    DWORD nRead = 0;
    const bool bRtf = ReadFile(hFile, szStart, 5, &nRead, nullptr) && nRead == 5 && memcmp(szStart, "{\\rtf", 5) == 0;
    if (!bRtf || SetFilePointer(hFile, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) {
        CloseHandle(hFile);
        return FALSE;
    }
    StreamState state = { hFile, nullptr, 0, false };
    EDITSTREAM es = { reinterpret_cast<DWORD_PTR>(&state), 0, &ReadFromFile };
    SendMessageA(hEdit, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&es));
    CloseHandle(hFile);
    return !state.bFailed && es.dwError == 0;
}

BOOL CRichEditFile::SaveRtf(HWND hEdit, const char* pszPath)
{
    if (hEdit == nullptr || pszPath == nullptr)
        return FALSE;
    HANDLE hFile = CreateFileA(pszPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return FALSE;
    StreamState state = { hFile, nullptr, 0, false };
    EDITSTREAM es = { reinterpret_cast<DWORD_PTR>(&state), 0, &WriteToFile };
    SendMessageA(hEdit, EM_STREAMOUT, SF_RTF, reinterpret_cast<LPARAM>(&es));
    const bool bOK = !state.bFailed && es.dwError == 0;
    if (!CloseHandle(hFile) || !bOK) {
        DeleteFileA(pszPath);
        return FALSE;
    }
    return TRUE;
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

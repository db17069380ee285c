// rtfview.exe: the suite's document viewer. Shows the RTF document named on its command line in
// a read-only rich-edit window. Unattended (TRX_STANDIN_BATCH=1) it loads the document without
// showing it and ends: 0 when it was read, 1 when not.
#include <windows.h>

#include <string>
#include <vector>

#include "CRichEditFile.h"
#include "CStandinProgram.h"

namespace {

// Texts the user sees.
const char* const kTitle = "%s - RTF-Ansicht";
const char* const kEmptyTitle = "RTF-Ansicht";
const char* const kCannotRead = "Die Datei \"%s\" kann nicht angezeigt werden.";
// Takes the path and then the character count, the argument order FormatText passes.
const char* const kLoaded = "\"%s\" angezeigt, %d Zeichen.";

const char* const kWindowClass = "TrxRtfView";
const int kEditId = 1;

// Measures first with a null buffer, then formats into length + 1 bytes. The number is always
// passed, and formats with one conversion ignore it, e.g. kLoaded with "a.rtf" and 12 gives
// "\"a.rtf\" angezeigt, 12 Zeichen.". A negative measured length gives an empty result.
std::string FormatText(const char* pszFormat, const std::string& strArg, int n = 0)
{
    const int nLength = snprintf(nullptr, 0, pszFormat, strArg.c_str(), n);
    std::vector<char> buffer(static_cast<size_t>(nLength > 0 ? nLength : 0) + 1);
    snprintf(buffer.data(), buffer.size(), pszFormat, strArg.c_str(), n);
    return buffer.data();
}

std::string FileName(const std::string& strPath)
{
    // Cuts after the last backslash or slash: "C:\docs\a.rtf" gives "a.rtf"; a path with neither
    // is returned whole.
    const size_t nCut = strPath.find_last_of("\\/");
    return nCut == std::string::npos ? strPath : strPath.substr(nCut + 1);
}

LRESULT CALLBACK WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        // Keeps the viewer filling the client area; the low word of lParam is the width and the
        // high word the height.
        CRichEditFile::Place(GetDlgItem(hWnd, kEditId), LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_SETFOCUS:
        SetFocus(GetDlgItem(hWnd, kEditId));
        return 0;
    case WM_DESTROY:
        // Ends the GetMessageA loop in WinMain.
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(hWnd, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nShowCommand)
{
    CStandinProgram program("rtfview.exe");
    program.LogStart();
    const std::vector<std::string> args = CStandinProgram::Arguments();
    // Only the first argument is used; without one, the window gets the bare title and shows
    // nothing.
    const std::string strPath = args.empty() ? std::string() : args[0];

    WNDCLASSA wc = {};
    wc.lpfnWndProc = &WindowProc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    wc.lpszClassName = kWindowClass;
    RegisterClassA(&wc);
    const std::string strTitle = strPath.empty() ? kEmptyTitle : FormatText(kTitle, FileName(strPath));
    HWND hWnd = CreateWindowExA(0, kWindowClass, strTitle.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                800, 900, nullptr, nullptr, hInstance, nullptr);
    HWND hEdit = hWnd ? CRichEditFile::CreateViewer(hWnd, kEditId, 0) : nullptr;
    if (hEdit == nullptr) {
        program.Report(FormatText(kCannotRead, strPath), MB_ICONERROR);
        return 1;
    }
    RECT rc;
    GetClientRect(hWnd, &rc);
    // A WM_SIZE handled before CreateViewer found no child, so the viewer is sized to the current
    // client area here.
    CRichEditFile::Place(hEdit, rc.right, rc.bottom);

    if (!strPath.empty()) {
        if (!CRichEditFile::LoadRtf(hEdit, strPath.c_str())) {
            program.Report(FormatText(kCannotRead, strPath), MB_ICONERROR);
            DestroyWindow(hWnd);
            return 1;
        }
        CRichEditFile::ShowStart(hEdit);
    }
    if (program.IsBatch()) {
        // Without a path, the batch run still exits 0 and logs 0 characters.
        const int nLength = GetWindowTextLengthA(hEdit);
        program.Log(FormatText(kLoaded, strPath, nLength));
        DestroyWindow(hWnd);
        return 0;
    }

    ShowWindow(hWnd, nShowCommand);
    UpdateWindow(hWnd);
    MSG msg;
    // Stops on WM_QUIT (0) and on an error (-1).
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}

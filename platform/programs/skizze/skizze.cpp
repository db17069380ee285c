// skizze.exe: the suite's sketch editor. The user draws lines with the mouse; "OK" saves the
// drawing as the enhanced metafile "xxxx.emf" in the current folder, where the variable sheet
// takes it from, "Abbrechen" saves nothing. Unattended (TRX_STANDIN_BATCH=1) it saves a fixed
// sketch (a frame and the word "Skizze") and ends: 0 when it was written, 1 when not.
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "CFileReplacer.h"
#include "CProgramWindow.h"
#include "CStandinProgram.h"
#include "SaveErrorTexts.h"

namespace {

// Texts the user sees.
const char* const kTitle = "Skizze";
const char* const kOk = "OK";
const char* const kCancel = "Abbrechen";
const char* const kClear = "Löschen";
const char* const kHint = "Zeichnen Sie mit gedrückter linker Maustaste.";
const char* const kCannotWrite = "Die Skizze %s kann nicht gespeichert werden.";
const char* const kCannotWriteWhy = "Die Skizze %s kann nicht gespeichert werden (%s).";
const char* const kWritten = "\"%s\" geschrieben.";
const char* const kBatchText = "Skizze";

const char* const kFileName = "xxxx.emf";
const char* const kWindowClass = "TrxSkizze";
const char* const kCanvasClass = "TrxSkizzeCanvas";
const char* const kFontFace = "Arial";

enum { IdCanvas = 100, IdOk = IDOK, IdCancel = IDCANCEL, IdClear = 101 };
const int kButtonWidth = 90;
const int kButtonHeight = 26;
const int kMargin = 8;
const int kPenWidth = 2;

// The drawing: one polyline per stroke, in canvas pixels.
std::vector<std::vector<POINT>> g_strokes;
bool g_bDrawing = false;
CStandinProgram* g_pProgram = nullptr;

std::string FormatText(const char* pszFormat, const std::string& strArg)
{
    const int nLength = snprintf(nullptr, 0, pszFormat, strArg.c_str());
    std::vector<char> buffer(static_cast<size_t>(nLength > 0 ? nLength : 0) + 1);
    snprintf(buffer.data(), buffer.size(), pszFormat, strArg.c_str());
    return buffer.data();
}

// Draws the strokes; the metafile and the window share it.
void DrawStrokes(HDC hDC)
{
    HPEN hPen = CreatePen(PS_SOLID, kPenWidth, RGB(0, 0, 0));
    HGDIOBJ hOld = SelectObject(hDC, hPen);
    for (const std::vector<POINT>& stroke : g_strokes) {
        if (stroke.size() == 1)
            SetPixel(hDC, stroke[0].x, stroke[0].y, RGB(0, 0, 0));
        else if (!stroke.empty())
            Polyline(hDC, stroke.data(), static_cast<int>(stroke.size()));
    }
    SelectObject(hDC, hOld);
    DeleteObject(hPen);
}

// The fixed sketch of the unattended run: a frame with the word in it, in a real font (a
// metafile's default font is drawn squeezed by other programs).
void DrawFixedSketch(HDC hDC)
{
    Rectangle(hDC, 10, 10, 310, 160);
    HFONT hFont = CreateFontA(-32, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, kFontFace);
    HGDIOBJ hOld = SelectObject(hDC, hFont);
    TextOutA(hDC, 110, 65, kBatchText, static_cast<int>(strlen(kBatchText)));
    SelectObject(hDC, hOld);
    DeleteObject(hFont);
}

// Writes the metafile; false, and the system's error in dwError, when it cannot be created. Drawn in memory and written whole: the
// folder may be a project folder, and a link someone put under the name is replaced, never
// written through.
bool SaveSketch(void (*pfnDraw)(HDC), DWORD& dwError)
{
    dwError = 0;
    HDC hDC = CreateEnhMetaFileA(nullptr, nullptr, nullptr, kTitle);
    if (hDC == nullptr)
        return false;
    pfnDraw(hDC);
    HENHMETAFILE hMeta = CloseEnhMetaFile(hDC);
    if (hMeta == nullptr)
        return false;
    const UINT nSize = GetEnhMetaFileBits(hMeta, 0, nullptr);
    std::string bytes(nSize, '\0');
    const bool bOk = nSize > 0 && GetEnhMetaFileBits(hMeta, nSize, reinterpret_cast<BYTE*>(&bytes[0])) == nSize &&
                     CFileReplacer::Write(kFileName, bytes, nullptr, CFileReplacer::kReplaceLink);
    if (!bOk)
        dwError = GetLastError();
    DeleteEnhMetaFile(hMeta);
    return bOk;
}

LRESULT CALLBACK CanvasProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
        SetCapture(hWnd);
        g_bDrawing = true;
        g_strokes.push_back({ POINT{ (short)LOWORD(lParam), (short)HIWORD(lParam) } });
        InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case WM_MOUSEMOVE:
        if (g_bDrawing && !g_strokes.empty()) {
            g_strokes.back().push_back(POINT{ (short)LOWORD(lParam), (short)HIWORD(lParam) });
            InvalidateRect(hWnd, nullptr, FALSE);
        }
        return 0;
    case WM_LBUTTONUP:
        if (g_bDrawing && !g_strokes.empty())
            g_strokes.back().push_back(POINT{ (short)LOWORD(lParam), (short)HIWORD(lParam) });
        g_bDrawing = false;
        ReleaseCapture();
        InvalidateRect(hWnd, nullptr, FALSE);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hDC = BeginPaint(hWnd, &ps);
        if (g_strokes.empty()) {
            SetTextColor(hDC, RGB(128, 128, 128));
            SetBkMode(hDC, TRANSPARENT);
            TextOutA(hDC, 8, 8, kHint, static_cast<int>(strlen(kHint)));
        }
        DrawStrokes(hDC);
        EndPaint(hWnd, &ps);
        return 0;
    }
    default:
        return DefWindowProcA(hWnd, message, wParam, lParam);
    }
}

void Layout(HWND hWnd, int cx, int cy)
{
    const int nButtonTop = cy - kMargin - kButtonHeight;
    MoveWindow(GetDlgItem(hWnd, IdCanvas), kMargin, kMargin, cx - 2 * kMargin, nButtonTop - 2 * kMargin, TRUE);
    MoveWindow(GetDlgItem(hWnd, IdClear), kMargin, nButtonTop, kButtonWidth, kButtonHeight, TRUE);
    MoveWindow(GetDlgItem(hWnd, IdOk), cx - 2 * (kMargin + kButtonWidth), nButtonTop, kButtonWidth, kButtonHeight,
               TRUE);
    MoveWindow(GetDlgItem(hWnd, IdCancel), cx - kMargin - kButtonWidth, nButtonTop, kButtonWidth, kButtonHeight,
               TRUE);
}

LRESULT CALLBACK WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        Layout(hWnd, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IdOk: {
            DWORD dwError = 0;
            if (!SaveSketch(&DrawStrokes, dwError)) {
                g_pProgram->Report(CannotSaveText(kCannotWrite, kCannotWriteWhy, kFileName, dwError), MB_ICONERROR);
                return 0;
            }
            g_pProgram->Log(FormatText(kWritten, kFileName));
            DestroyWindow(hWnd);
            return 0;
        }
        case IdCancel:
            DestroyWindow(hWnd);
            return 0;
        case IdClear:
            g_strokes.clear();
            InvalidateRect(GetDlgItem(hWnd, IdCanvas), nullptr, TRUE);
            return 0;
        default:
            break;
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nShowCommand)
{
    CStandinProgram program("skizze.exe");
    g_pProgram = &program;
    program.LogStart();
    if (program.IsBatch()) {
        DWORD dwError = 0;
        if (!SaveSketch(&DrawFixedSketch, dwError)) {
            program.Report(CannotSaveText(kCannotWrite, kCannotWriteWhy, kFileName, dwError), MB_ICONERROR);
            return 1;
        }
        program.Log(FormatText(kWritten, kFileName));
        return 0;
    }

    WNDCLASSA canvas = {};
    canvas.lpfnWndProc = &CanvasProc;
    canvas.hInstance = hInstance;
    canvas.hCursor = LoadCursorA(nullptr, IDC_CROSS);
    canvas.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    canvas.lpszClassName = kCanvasClass;
    RegisterClassA(&canvas);

    HWND hWnd = CProgramWindow::Create(hInstance, kWindowClass, &WindowProc, kTitle, 640, 480);
    if (hWnd == nullptr)
        return 1;
    CProgramWindow::MakeChild(kCanvasClass, "", WS_BORDER, IdCanvas, hWnd);
    CProgramWindow::MakeChild("BUTTON", kClear, BS_PUSHBUTTON, IdClear, hWnd);
    CProgramWindow::MakeChild("BUTTON", kOk, BS_DEFPUSHBUTTON, IdOk, hWnd);
    CProgramWindow::MakeChild("BUTTON", kCancel, BS_PUSHBUTTON, IdCancel, hWnd);
    CProgramWindow::Run(hWnd, nShowCommand);
    return 0;
}

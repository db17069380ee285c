#include "COleRichEditCtrl.h"

#include "CFile.h"
#include "IExRichEditOleCallback.h"
#include "HeldGroupBoxes.h"
#include "LostGroupPictures.h"
#include "RtfRepair.h"
#include "SystemFolders.h"

#include <tervan.h>

#include <stdlib.h>
#include <string.h>

#include <map>
#include <algorithm>
#include <functional>
#include <cctype>
#include <string>
#include <vector>

namespace
{
const char* const kTrApp = "TRX Eingabe";
const char* const kTrFile = "kalvon_i_Vexa";
const char* const kCaption = "TR-Vexa";
// The descent of the editor's text below its base line, in pixels at 100 %.
const int kDescentPixels = 4;
// The caption of a picture's box, in pixels at 100 %.
const int kBoxFontPixels = 11;
// Records of removed pictures kept for undo, each the whole text twice.
const size_t kMaxRemovalRecords = 20;
// Characters a word deleted with Ctrl and Delete or Backspace is taken to reach at most.
const long kWordReach = 256;
// Above this many characters the whole content is not deleted but the window made anew.
const long kRecreateLength = 20000;
const char* const kMsgNotInserted = "Der Text wird nicht eingefügt, da die Position ihn nicht wieder lesen könnte: %s";
const char* const kMsgRemovalNotUndone =
    "Das Löschen eines Bildes kann hier nicht rückgängig gemacht werden, da der Editor den Text nicht "
    "vollständig zurückgibt (ein Bild oder Objekt, das er nicht schreiben kann). Trotzdem ändern?";
const char* const kMsgNotGivenBack =
    "Der Editor gibt %s nicht vollständig zurück (ein Bild oder Objekt, das er nicht schreiben kann); "
    "der Befehl ändert nichts.";

// The text between the row marks of a whole table as the control writes it for a selection.
struct SStreamOutTarget
{
    CRtfStreamBuffer* pBuffer;
};

DWORD CALLBACK StreamOutCallback(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb)
{
    CRtfStreamBuffer* pBuffer = reinterpret_cast<CRtfStreamBuffer*>(dwCookie);
    try {
        pBuffer->AppendCopy(pbBuff, cb);
    } catch (CException* e) {
        e->Delete();
        *pcb = 0;
        return 1;   // ends the stream
    }
    *pcb = cb;
    return 0;
}

struct SStreamInSource
{
    const char* pText;
    int nLength;
    int nPos;
};

DWORD CALLBACK StreamInCallback(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb)
{
    SStreamInSource* pSource = reinterpret_cast<SStreamInSource*>(dwCookie);
    const int nLeft = pSource->nLength - pSource->nPos;
    const int n = cb < nLeft ? static_cast<int>(cb) : nLeft;
    if (n > 0)
        memcpy(pbBuff, pSource->pText + pSource->nPos, static_cast<size_t>(n));
    pSource->nPos += n;
    *pcb = n;
    return 0;
}

// RTF as the control can take it without ending the program, and with the groups it would lose
// held in pictures. Only a copy of the control's own text, on the clipboard, holds groups in
// pictures already: those are put back first. In any other text such a picture is someone
// else's: it stays the picture it is, so that what it claims to hold is neither shown, nor
// counted past the bounds, nor saved in its place.
CString FitForControl(const char* rtf, int nLength, bool bPutBackHeld)
{
    const std::string original = bPutBackHeld ? PutBackLostGroups(rtf, nLength) : std::string(rtf, static_cast<size_t>(std::max(nLength, 0)));
    const std::string held = HoldLostGroupsInPictures(original.data(), static_cast<int>(original.size()));
    const std::string prepared = PrepareRtfForControl(held.data(), static_cast<int>(held.size()));
    return CString(prepared.data(), static_cast<int>(prepared.size()));
}

// A message that leaves the text and its formats as they are: painting, sizing, showing, focus,
// scrolling, the mouse's moves, the selection, and the questions and settings that only read or
// show. Every other message may change them.
bool LeavesTextAsItIs(UINT message)
{
    switch (message) {
    case WM_PAINT: case WM_NCPAINT: case WM_ERASEBKGND: case WM_PRINTCLIENT: case WM_SETREDRAW:
    case WM_SIZE: case WM_MOVE: case WM_WINDOWPOSCHANGING: case WM_WINDOWPOSCHANGED: case WM_NCCALCSIZE:
    case WM_SHOWWINDOW: case WM_ENABLE: case WM_CANCELMODE: case WM_SETFOCUS: case WM_KILLFOCUS:
    case WM_NCHITTEST: case WM_SETCURSOR: case WM_MOUSEMOVE: case WM_NCMOUSEMOVE: case WM_MOUSEACTIVATE:
    case WM_CAPTURECHANGED: case WM_TIMER: case WM_VSCROLL: case WM_HSCROLL: case WM_MOUSEWHEEL:
    case WM_GETDLGCODE: case WM_GETFONT: case WM_GETTEXT: case WM_GETTEXTLENGTH: case WM_GETOBJECT:
    case WM_STYLECHANGING: case WM_STYLECHANGED: case WM_COPY: case WM_CONTEXTMENU:
    case WM_IME_SETCONTEXT: case WM_IME_NOTIFY: case WM_DESTROY: case WM_NCDESTROY:
    case EM_GETSEL: case EM_EXGETSEL: case EM_SETSEL: case EM_EXSETSEL: case EM_HIDESELECTION:
    case EM_SELECTIONTYPE: case EM_GETSELTEXT: case EM_GETTEXTRANGE: case EM_GETTEXTEX:
    case EM_GETTEXTLENGTHEX: case EM_STREAMOUT: case EM_GETMODIFY: case EM_SETMODIFY: case EM_CANUNDO:
    case EM_CANREDO: case EM_CANPASTE: case EM_GETCHARFORMAT: case EM_GETPARAFORMAT:
    case EM_GETEVENTMASK: case EM_SETEVENTMASK: case EM_GETZOOM: case EM_SETZOOM: case EM_GETRECT:
    case EM_SETRECT: case EM_SETRECTNP: case EM_GETLINECOUNT: case EM_LINEINDEX: case EM_LINELENGTH:
    case EM_LINEFROMCHAR: case EM_EXLINEFROMCHAR: case EM_GETLINE: case EM_POSFROMCHAR:
    case EM_CHARFROMPOS: case EM_GETFIRSTVISIBLELINE: case EM_SCROLL: case EM_LINESCROLL:
    case EM_SCROLLCARET: case EM_GETSCROLLPOS: case EM_SETSCROLLPOS: case EM_FINDTEXT: case EM_FINDTEXTEX:
    case EM_FINDTEXTW: case EM_FINDTEXTEXW: case EM_FINDWORDBREAK: case EM_GETOLEINTERFACE:
    case EM_SETREADONLY: case EM_GETLIMITTEXT: case EM_GETOPTIONS: case EM_SETOPTIONS: case EM_GETTEXTMODE:
    case EM_GETUNDONAME: case EM_GETREDONAME:
        return true;
    default:
        return false;
    }
}

// A character that typing puts into the text (not one that Ctrl makes of a letter, Ctrl+Z's say).
bool IsTypedCharacter(WPARAM c)
{
    return c >= 0x20 || c == '\r' || c == '\t' || c == '\b';
}

// A key that moves the caret or selects, which changes no text.
bool IsKeyThatKeepsText(WPARAM nKey)
{
    const bool bCtrl = ::GetKeyState(VK_CONTROL) < 0;
    return (nKey >= VK_PRIOR && nKey <= VK_DOWN) || nKey == VK_SHIFT || nKey == VK_CONTROL || nKey == VK_MENU ||
           nKey == VK_CAPITAL || nKey == VK_ESCAPE || (nKey >= VK_F1 && nKey <= VK_F24) ||
           (bCtrl && (nKey == 'C' || nKey == 'A' || nKey == VK_INSERT));
}

// Whether a stream may put a dollar sign into the text: as itself, or written "\'24" or "\u36".
bool MayHoldDollarSign(const char* pText, int nLength)
{
    const char* const pEnd = pText + nLength;
    if (std::find(pText, pEnd, '$') != pEnd)
        return true;
    for (const char* p = std::find(pText, pEnd, '\\'); pEnd - p >= 4; p = std::find(p + 1, pEnd, '\\')) {
        if (p[1] == '\'' && p[2] == '2' && p[3] == '4')
            return true;
        const bool bWordEnds = pEnd - p == 4 || !isdigit(static_cast<unsigned char>(p[4]));
        if (p[1] == 'u' && p[2] == '3' && p[3] == '6' && bWordEnds)
            return true;
    }
    return false;
}

// Empty format records with only the mask set.
PARAFORMAT2 ParaFormat(DWORD dwMask)
{
    PARAFORMAT2 pf;
    memset(&pf, 0, sizeof pf);
    pf.cbSize = sizeof pf;
    pf.dwMask = dwMask;
    return pf;
}

CHARFORMAT2A CharFormat(DWORD dwMask)
{
    CHARFORMAT2A cf;
    memset(&cf, 0, sizeof cf);
    cf.cbSize = sizeof cf;
    cf.dwMask = dwMask;
    return cf;
}

std::wstring ToWide(LPCSTR text)
{
    if (text == NULL || *text == '\0')
        return std::wstring();
    const int n = ::MultiByteToWideChar(1252, 0, text, -1, NULL, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    ::MultiByteToWideChar(1252, 0, text, -1, &wide[0], n);
    wide.resize(static_cast<size_t>(n > 0 ? n - 1 : 0));
    return wide;
}

// The bytes of clipboard data up to its first zero byte.
CString ClipboardBytes(HANDLE hData)
{
    const char* p = static_cast<const char*>(::GlobalLock(hData));
    if (p == NULL)
        return CString();
    const size_t nMax = ::GlobalSize(hData);
    const CString text(p, static_cast<int>(std::find(p, p + nMax, '\0') - p));
    ::GlobalUnlock(hData);
    return text;
}

CString FromWide(const wchar_t* text, int nLength)
{
    if (nLength <= 0)
        return CString();
    const int n = ::WideCharToMultiByte(1252, 0, text, nLength, NULL, 0, NULL, NULL);
    CString out;
    char* p = out.GetBufferSetLength(n);
    ::WideCharToMultiByte(1252, 0, text, nLength, p, n, NULL, NULL);
    out.ReleaseBufferSetLength(n);
    return out;
}
}

BEGIN_MESSAGE_MAP(COleRichEditCtrl, CRichEditCtrl)
    ON_WM_CREATE()
    ON_WM_MOUSEWHEEL()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_PASTE, OnPaste)
END_MESSAGE_MAP()

COleRichEditCtrl::COleRichEditCtrl()
    : m_pCallback(NULL), m_bCallbackSet(FALSE), m_nKeptCaret(-1), m_nKeptLength(0), m_bPrinterWidth(FALSE),
      m_bRestoring(false), m_bChanging(false)
{
    memset(&m_keptFormat, 0, sizeof m_keptFormat);
    m_keptFormat.cbSize = sizeof m_keptFormat;
}

COleRichEditCtrl::~COleRichEditCtrl()
{
    if (m_pCallback != NULL)
        m_pCallback->Release();
}

BOOL COleRichEditCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.lpszClass = "RICHEDIT50W";
    return CRichEditCtrl::PreCreateWindow(cs);
}

void COleRichEditCtrl::PreSubclassWindow()
{
    CRichEditCtrl::PreSubclassWindow();
    if (m_pCallback == NULL) {
        m_pCallback = new IExRichEditOleCallback;
        m_pCallback->AddRef();   // our own reference, released with the control object
    }
    m_bCallbackSet = SetOLECallback(m_pCallback);

    // Without a default format the control writes everything bold in "System".
    CHARFORMAT2A cf = CharFormat(CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_FACE | CFM_SIZE | CFM_CHARSET);
    cf.bCharSet = ANSI_CHARSET;
    strcpy(cf.szFaceName, "Arial");
    cf.yHeight = 200;
    SetDefaultCharFormat(cf);
}

int COleRichEditCtrl::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1)
        return -1;
    if (!m_bCallbackSet && m_pCallback != NULL)
        m_bCallbackSet = SetOLECallback(m_pCallback);
    return 0;
}

BOOL COleRichEditCtrl::OnMouseWheel(UINT nFlags, short, CPoint)
{
    const BOOL bResult = static_cast<BOOL>(Default());
    // The control zooms itself on Ctrl+wheel: the parent shows the new zoom.
    if ((nFlags & MK_CONTROL) != 0) {
        const HWND hParent = ::GetParent(m_hWnd);
        if (hParent != NULL)
            ::SendMessageA(hParent, WM_MOUSEWHEEL, nFlags, 0);
    }
    return bResult;
}

CString COleRichEditCtrl::Translate(const char* pszText) const
{
    return CString(TERVAN_Translate(kTrApp, kTrFile, "OleRichEditCtrl", pszText));
}

// ---------------------------------------------------------------------------------------
// Streaming

BOOL COleRichEditCtrl::StreamOut(CRtfStreamBuffer& buf, BOOL bSelection)
{
    return StreamOutText(buf, bSelection, true);
}

BOOL COleRichEditCtrl::StreamOutText(CRtfStreamBuffer& buf, BOOL bSelection, bool bWholeTables)
{
    buf.RemoveAll();
    if (bSelection && bWholeTables)
        WidenSelectionToTables();
    EDITSTREAM es;
    es.dwCookie = reinterpret_cast<DWORD_PTR>(&buf);
    es.dwError = 0;
    es.pfnCallback = StreamOutCallback;
    CRichEditCtrl::StreamOut(bSelection ? (SF_RTF | SFF_SELECTION) : SF_RTF, es);
    buf.Consolidate();
    if (buf.GetCount() == 0)
        buf.AddChunk(0);
    // The control ends its text with a zero byte, which is no part of the RTF.
    int nSize = buf.GetChunkSize(0);
    while (nSize > 0 && buf.GetChunk(0)[nSize - 1] == '\0')
        --nSize;
    const char* pOut = buf.GetChunk(0);
    // Per table row, the digits its first cell begins with (rows are "\r\n" ... "\r\n",
    // other paragraphs end with "\r" alone); a text without rows has none to mark.
    CArray<int, int> leadingDigits;
    if (FindRtfText(pOut, nSize, "\\trowd", 0) >= 0) {
        long nStart = 0, nEnd = -1;
        if (bSelection)
            GetSel(nStart, nEnd);
        const CString text = GetTextRange(nStart, nEnd);
        const int nLength = text.GetLength();
        bool bRowStart = true;
        for (int at = text.Find("\r\n"); at >= 0; at = text.Find("\r\n", at + 2)) {
            if (bRowStart) {
                int n = 0;
                while (at + 2 + n < nLength && text[at + 2 + n] >= '0' && text[at + 2 + n] <= '9')
                    ++n;
                leadingDigits.Add(n);
            }
            bRowStart = !bRowStart;
        }
    }
    // Nothing the control held may be missing from what replaces the stored text.
    if (es.dwError != 0 || !IsWholeRtfDocument(pOut, nSize)
        || (!bSelection && CountRtfPictures(pOut, nSize) < GetObjectCount())) {
        buf.RemoveAll();
        return FALSE;
    }
    // Rows as the control writes them lose their table when read back.
    const CString marked = AddTableRowMarks(pOut, nSize, &leadingDigits);
    const std::string restored = PutBackLostGroups(marked, marked.GetLength());
    buf.RemoveAll();
    buf.AppendCopy(restored.data(), static_cast<int>(restored.size()));
    return TRUE;
}

void COleRichEditCtrl::ForEachPictureBox(DWORD nFlags, const std::function<bool(const REOBJECT&, const CRect&)>& fn) const
{
    IRichEditOle* pOle = NULL;
    if (m_hWnd == NULL || !SendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&pOle)) || pOle == NULL)
        return;
    const LONG nObjects = pOle->GetObjectCount();
    CRect format;
    GetRect(&format);
    const int nZoom = GetZoomPercent();
    HDC hDC = ::GetDC(m_hWnd);
    const int nDpiX = ::GetDeviceCaps(hDC, LOGPIXELSX), nDpiY = ::GetDeviceCaps(hDC, LOGPIXELSY);
    ::ReleaseDC(m_hWnd, hDC);
    bool bGoOn = true;
    for (LONG i = 0; i < nObjects && bGoOn; ++i) {
        REOBJECT object;
        memset(&object, 0, sizeof object);
        object.cbStruct = sizeof object;
        if (pOle->GetObject(i, &object, nFlags) != S_OK)
            continue;
        // The control gives the top of the object's line; the object stands on its base line,
        // a text's descent above the next line's top.
        POINTL at = { 0, 0 };
        SendMessage(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), object.cp);
        const int nWidth = MulDiv(MulDiv(object.sizel.cx, nDpiX, 2540), nZoom, 100);
        const int nHeight = MulDiv(MulDiv(object.sizel.cy, nDpiY, 2540), nZoom, 100);
        int nBottom = at.y + nHeight;
        const LRESULT nLine = SendMessage(EM_EXLINEFROMCHAR, 0, object.cp);
        const LRESULT nNextLine = SendMessage(EM_LINEINDEX, static_cast<WPARAM>(nLine + 1), 0);
        if (nNextLine > object.cp) {
            POINTL next = { 0, 0 };
            SendMessage(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&next), nNextLine);
            nBottom = std::max(nBottom, static_cast<int>(next.y) - MulDiv(kDescentPixels, nZoom, 100));
        }
        const CRect box(at.x, nBottom - nHeight, at.x + nWidth, nBottom);
        if (box.bottom > format.top && box.top < format.bottom && box.Width() > 1 && box.Height() > 1)
            bGoOn = fn(object, box);
        if (object.poleobj != NULL)
            object.poleobj->Release();
    }
    pOle->Release();
}

bool COleRichEditCtrl::ShowsSelection() const
{
    return (GetStyle() & ES_NOHIDESEL) != 0 || ::GetFocus() == m_hWnd;
}

void COleRichEditCtrl::DrawPictureBoxes()
{
    if (GetObjectCount() == 0)
        return;
    long nSelStart = 0, nSelEnd = 0;
    GetSel(nSelStart, nSelEnd);
    if (!ShowsSelection())
        nSelEnd = nSelStart;
    const int nZoom = GetZoomPercent();
    CRect format;
    GetRect(&format);
    HDC hDC = ::GetDC(m_hWnd);
    const int nSaved = ::SaveDC(hDC);
    ::IntersectClipRect(hDC, format.left, format.top, format.right, format.bottom);
    ForEachPictureBox(REO_GETOBJ_POLEOBJ, [&](const REOBJECT& object, const CRect& box) {
        DrawHeldGroupBox(hDC, box, PictureName(object.poleobj), MulDiv(kBoxFontPixels, nZoom, 100));
        if (object.cp >= nSelStart && object.cp < nSelEnd)
            DrawSelectedBox(hDC, box);
        return true;
    });
    ::RestoreDC(hDC, nSaved);
    ::ReleaseDC(m_hWnd, hDC);
}

namespace
{
// Two fifths of the colour over what the device shows within the box.
void TintBox(HDC hDC, const CRect& box, COLORREF colour)
{
    BITMAPINFO info;
    memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = box.Width();
    info.bmiHeader.biHeight = -box.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = NULL;
    HBITMAP hBitmap = ::CreateDIBSection(hDC, &info, DIB_RGB_COLORS, &pBits, NULL, 0);
    HDC hMemory = ::CreateCompatibleDC(hDC);
    if (hBitmap != NULL && hMemory != NULL && pBits != NULL) {
        const HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
        ::BitBlt(hMemory, 0, 0, box.Width(), box.Height(), hDC, box.left, box.top, SRCCOPY);
        ::GdiFlush();
        const int tint[3] = { GetBValue(colour), GetGValue(colour), GetRValue(colour) };
        BYTE* p = static_cast<BYTE*>(pBits);
        for (size_t i = 0, n = static_cast<size_t>(box.Width()) * static_cast<size_t>(box.Height()); i < n; ++i, p += 4) {
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<BYTE>(p[c] + (tint[c] - p[c]) * 2 / 5);
        }
        ::BitBlt(hDC, box.left, box.top, box.Width(), box.Height(), hMemory, 0, 0, SRCCOPY);
        ::SelectObject(hMemory, hOld);
    }
    if (hMemory != NULL)
        ::DeleteDC(hMemory);
    if (hBitmap != NULL)
        ::DeleteObject(hBitmap);
}
}

void COleRichEditCtrl::DrawSelectedBox(HDC hDC, const CRect& box)
{
    // Tinted with the selection's colour, framed in it, with a handle at each corner.
    TintBox(hDC, box, ::GetSysColor(COLOR_HIGHLIGHT));
    const HBRUSH hBrush = ::GetSysColorBrush(COLOR_HIGHLIGHT);
    const int nFrame = std::max(1, std::min(2, std::min(box.Width(), box.Height()) / 8));
    for (int i = 0; i < nFrame; ++i) {
        const CRect frame(box.left + i, box.top + i, box.right - i, box.bottom - i);
        ::FrameRect(hDC, &frame, hBrush);
    }
    const int nHandle = std::min(6, std::min(box.Width(), box.Height()) / 4);
    if (nHandle < 2)
        return;
    const POINT corners[4] = { { box.left, box.top }, { box.right - nHandle, box.top },
                               { box.left, box.bottom - nHandle }, { box.right - nHandle, box.bottom - nHandle } };
    for (const POINT& corner : corners) {
        const CRect handle(corner.x, corner.y, corner.x + nHandle, corner.y + nHandle);
        ::FillRect(hDC, &handle, hBrush);
    }
}

long COleRichEditCtrl::PictureAt(CPoint point) const
{
    long nFound = -1;
    ForEachPictureBox(REO_GETOBJ_NO_INTERFACES, [&](const REOBJECT& object, const CRect& box) {
        if (!box.PtInRect(point))
            return true;
        nFound = object.cp;
        return false;
    });
    return nFound;
}

BOOL COleRichEditCtrl::SelectPictureAt(CPoint point, bool bKeepSelection)
{
    const long nFound = PictureAt(point);
    if (nFound < 0)
        return FALSE;
    long nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    SetFocus();
    if (!bKeepSelection || nFound < nStart || nFound >= nEnd)
        SetSel(nFound, nFound + 1);
    return TRUE;
}

CString COleRichEditCtrl::PictureName(IOleObject* pObject)
{
    const auto found = m_pictureNames.find(pObject);
    if (found != m_pictureNames.end())
        return found->second;
    // Objects come and go with the text: the names are looked up again now and then.
    if (m_pictureNames.size() > 512)
        m_pictureNames.clear();
    CString strName = Translate("Bild");
    IDataObject* pData = NULL;
    if (pObject != NULL && SUCCEEDED(pObject->QueryInterface(IID_IDataObject, reinterpret_cast<void**>(&pData)))) {
        FORMATETC format = { CF_ENHMETAFILE, NULL, DVASPECT_CONTENT, -1, TYMED_ENHMF };
        STGMEDIUM medium;
        memset(&medium, 0, sizeof medium);
        if (pData->GetData(&format, &medium) == S_OK) {
            if (medium.tymed == TYMED_ENHMF) {
                const std::string strHeld = HeldGroupName(medium.hEnhMetaFile);
                if (!strHeld.empty())
                    strName = Translate(strHeld.c_str());
            }
            ::ReleaseStgMedium(&medium);
        }
        pData->Release();
    }
    m_pictureNames[pObject] = strName;
    return strName;
}

BOOL COleRichEditCtrl::StreamOutForCommand(CRtfStreamBuffer& buf, BOOL bSelection)
{
    if (StreamOut(buf, bSelection))
        return TRUE;
    CString strMessage;
    strMessage.Format(Translate(kMsgNotGivenBack), static_cast<LPCSTR>(Translate(bSelection ? "die Auswahl" : "den Text")));
    MessageBox(strMessage, kCaption, MB_OK | MB_ICONINFORMATION);
    SetFocus();
    return FALSE;
}

LONG COleRichEditCtrl::GetObjectCount() const
{
    IRichEditOle* pOle = NULL;
    if (m_hWnd == NULL || !SendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&pOle)) || pOle == NULL)
        return 0;
    const LONG nObjects = pOle->GetObjectCount();
    pOle->Release();
    return nObjects;
}

void COleRichEditCtrl::CallBeforeChange(std::function<void()> fn)
{
    m_beforeChange = std::move(fn);
}

void COleRichEditCtrl::CallBeforeChange()
{
    // Cleared first: what fn sends the control does not call it again.
    const std::function<void()> fn = std::move(m_beforeChange);
    m_beforeChange = nullptr;
    if (fn)
        fn();
}

LRESULT COleRichEditCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_beforeChange && !LeavesTextAsItIs(message))
        CallBeforeChange();
    switch (message) {
    case WM_PAINT: {
        const LRESULT nResult = CRichEditCtrl::WindowProc(message, wParam, lParam);
        DrawPictureBoxes();
        return nResult;
    }
    case EM_CANUNDO:
        return CRichEditCtrl::WindowProc(message, wParam, lParam) || !m_removalsUndone.empty();
    case EM_CANREDO:
        return CRichEditCtrl::WindowProc(message, wParam, lParam) || !m_removalsRedone.empty();
    case WM_UNDO:
    case EM_UNDO:
        if (!CRichEditCtrl::WindowProc(EM_CANUNDO, 0, 0) && UndoHeldRemoval(false))
            return TRUE;
        return ChangeWithPictures(message, wParam, lParam);
    case EM_REDO:
        if (!CRichEditCtrl::WindowProc(EM_CANREDO, 0, 0) && UndoHeldRemoval(true))
            return TRUE;
        return ChangeWithPictures(message, wParam, lParam);
    case WM_KEYDOWN: {
        // The control undoes, redoes, copies and cuts on its keys itself, past the records and
        // the copy below.
        const bool bCtrl = ::GetKeyState(VK_CONTROL) < 0, bShift = ::GetKeyState(VK_SHIFT) < 0;
        if (::GetKeyState(VK_MENU) < 0)
            return ChangeWithPictures(message, wParam, lParam);
        if (bCtrl && (wParam == 'Z' || wParam == 'Y')) {
            SendMessage(wParam == 'Z' && !bShift ? EM_UNDO : EM_REDO);
            return 0;
        }
        if ((bCtrl && !bShift && (wParam == 'C' || wParam == VK_INSERT)) || (bCtrl && !bShift && wParam == 'X') ||
            (bShift && !bCtrl && wParam == VK_DELETE)) {
            SendMessage(wParam == 'C' || wParam == VK_INSERT ? WM_COPY : WM_CUT);
            return 0;
        }
        return ChangeWithPictures(message, wParam, lParam);
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A click on a picture's box selects the picture (the control would set the caret beside
        // it), so that it can be copied, cut or deleted; with Shift or Ctrl the control extends
        // the selection as ever.
        if ((wParam & (MK_SHIFT | MK_CONTROL)) == 0 && SelectPictureAt(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)))))
            return 0;
        return CRichEditCtrl::WindowProc(message, wParam, lParam);
    case WM_COPY:
        if (CopySelectionWithPictures())
            return 0;
        return CRichEditCtrl::WindowProc(message, wParam, lParam);
    case WM_CUT:
        if (CopySelectionWithPictures())
            return (GetStyle() & ES_READONLY) != 0 ? 0 : SendMessage(WM_CLEAR);
        return ChangeWithPictures(message, wParam, lParam);
    case EM_SETCHARFORMAT:
    case EM_SETPARAFORMAT: {
        // A format change is a step the control undoes.
        const BOOL bCouldUndo = static_cast<BOOL>(SendMessage(EM_CANUNDO)), bCouldRedo = static_cast<BOOL>(SendMessage(EM_CANREDO));
        const LRESULT nResult = CRichEditCtrl::WindowProc(message, wParam, lParam);
        // Within a change the change itself tells. A format set is a change of its own: what
        // was undone before cannot be redone.
        if (m_hWnd != NULL && !m_bChanging && !m_bRestoring) {
            m_removalsRedone.clear();
            NotifyUndoState(bCouldUndo, bCouldRedo);
        }
        return nResult;
    }
    // Every message by which the control replaces the selection or deletes beside the caret.
    case WM_CHAR:
    case WM_UNICHAR:
    case WM_IME_CHAR:
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_COMPOSITION:
    case WM_CLEAR:
    case WM_PASTE:
    case EM_PASTESPECIAL:
    case EM_REPLACESEL:
    case EM_SETTEXTEX:
    case WM_SETTEXT:
    case WM_LBUTTONUP:
    case EM_STREAMIN:
        return ChangeWithPictures(message, wParam, lParam);
    default:
        return CRichEditCtrl::WindowProc(message, wParam, lParam);
    }
}

LRESULT COleRichEditCtrl::ChangeWithPictures(UINT message, WPARAM wParam, LPARAM lParam)
{
    // What the message sends on its way (a key's paste, the paste's insertion) belongs to its
    // record.
    if (m_bChanging)
        return CRichEditCtrl::WindowProc(message, wParam, lParam);
    // A whole new text: the records of the old one go.
    const bool bWholeText = message == WM_SETTEXT || (message == EM_STREAMIN && (wParam & SFF_SELECTION) == 0) ||
                            (message == EM_SETTEXTEX && lParam != 0 && wParam != 0 &&
                             (reinterpret_cast<const SETTEXTEX*>(wParam)->flags & ST_SELECTION) == 0);
    // The control's own undo removes a picture it inserted (a paste, say): redo puts it back.
    const bool bUndo = message == WM_UNDO || message == EM_UNDO;
    const LONG nBefore = GetObjectCount();
    const long nLength = GetTextLength();
    const BOOL bCouldUndo = static_cast<BOOL>(SendMessage(EM_CANUNDO)), bCouldRedo = static_cast<BOOL>(SendMessage(EM_CANREDO));
    // The pictures the message may take out, held while it runs so that none is freed and its
    // address taken by a new one: one of them gone afterwards was removed, whatever came in its
    // place (the count alone misses a paste over a box).
    struct SHeld
    {
        std::vector<IOleObject*> objects;
        ~SHeld()
        {
            for (IOleObject* pObject : objects)
                pObject->Release();
        }
    } held;
    long nFrom = 0, nTo = -1;   // an undo may take out any
    const bool bMayRemove = !bWholeText && !m_bRestoring && nBefore > 0 && (GetStyle() & ES_READONLY) == 0 &&
                            (bUndo || RemovableRange(message, wParam, nFrom, nTo)) && PicturesIn(nFrom, nTo, &held.objects);
    SRemoval removal = { std::string(), 0, 0, std::string(), 0, 0 };
    if (bMayRemove) {
        CRtfStreamBuffer before;
        if (StreamOut(before, FALSE)) {
            removal.strBefore.assign(before.GetChunk(0), static_cast<size_t>(before.GetChunkSize(0)));
            GetSel(removal.nBeforeStart, removal.nBeforeEnd);
        } else if (!bUndo && MessageBox(Translate(kMsgRemovalNotUndone), kCaption, MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != IDYES) {
            // Without a record the removal could not be undone: the user keeps the picture.
            SetFocus();
            return 0;
        }
    }
    LRESULT nResult = 0;
    {
        struct SChanging
        {
            bool& bFlag;
            ~SChanging() { bFlag = false; }
        } changing = { m_bChanging };
        m_bChanging = true;
        nResult = CRichEditCtrl::WindowProc(message, wParam, lParam);
    }
    if (m_hWnd == NULL || m_bRestoring)
        return nResult;
    const bool bRemoved = GetObjectCount() < nBefore || !HoldsAll(held.objects);
    if (bRemoved)
        SendMessage(EM_EMPTYUNDOBUFFER);
    if (bWholeText) {
        m_removalsUndone.clear();
        m_removalsRedone.clear();
    } else if (!bUndo && (bRemoved || GetTextLength() != nLength || ReplacesSelection(message, wParam) ||
                          ((message == WM_CHAR || message == WM_UNICHAR || message == WM_IME_CHAR) && IsTypedCharacter(wParam)))) {
        // A change of its own: what was undone before cannot be redone.
        m_removalsRedone.clear();
    }
    CRtfStreamBuffer after;
    if (bRemoved && !removal.strBefore.empty() && StreamOut(after, FALSE)) {
        removal.strAfter.assign(after.GetChunk(0), static_cast<size_t>(after.GetChunkSize(0)));
        GetSel(removal.nAfterStart, removal.nAfterEnd);
        std::vector<SRemoval>& records = bUndo ? m_removalsRedone : m_removalsUndone;
        if (bUndo) {
            // Undone already: redo takes the text before the undo.
            std::swap(removal.strBefore, removal.strAfter);
            std::swap(removal.nBeforeStart, removal.nAfterStart);
            std::swap(removal.nBeforeEnd, removal.nAfterEnd);
        }
        records.push_back(removal);
        // Each holds the whole text twice: the latest few are kept.
        if (records.size() > kMaxRemovalRecords)
            records.erase(records.begin());
    }
    NotifyUndoState(bCouldUndo, bCouldRedo);
    return nResult;
}

bool COleRichEditCtrl::ReplacesSelection(UINT message, WPARAM wParam)
{
    // Whatever it puts in, as long as it may be as what it replaces; the control pastes on its
    // keys itself.
    if (message == WM_KEYDOWN)
        return (::GetKeyState(VK_CONTROL) < 0 && wParam == 'V') || (::GetKeyState(VK_SHIFT) < 0 && wParam == VK_INSERT);
    return message == WM_PASTE || message == EM_PASTESPECIAL || message == EM_REPLACESEL || message == EM_SETTEXTEX ||
           message == EM_STREAMIN || message == WM_CLEAR || message == WM_CUT || message == WM_IME_COMPOSITION;
}

void COleRichEditCtrl::NotifyUndoState(BOOL bCouldUndo, BOOL bCouldRedo)
{
    // The page shows whether there is anything to undo or redo.
    if (SendMessage(EM_CANUNDO) != bCouldUndo || SendMessage(EM_CANREDO) != bCouldRedo)
        NotifyCaretFormat();
}

bool COleRichEditCtrl::MayRemovePicture(UINT message, WPARAM wParam) const
{
    long nFrom = 0, nTo = 0;
    return RemovableRange(message, wParam, nFrom, nTo) && PicturesIn(nFrom, nTo, NULL);
}

bool COleRichEditCtrl::RemovableRange(UINT message, WPARAM wParam, long& nFrom, long& nTo) const
{
    long nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    nFrom = nStart;
    nTo = nEnd;
    const bool bCtrl = ::GetKeyState(VK_CONTROL) < 0;
    if (nStart == nEnd) {
        // What a key deletes at the caret: a character, or with Ctrl a word.
        const bool bDelete = message == WM_KEYDOWN && wParam == VK_DELETE;
        const bool bBack = (message == WM_KEYDOWN && wParam == VK_BACK) || (message == WM_CHAR && wParam == '\b');
        if (bDelete)
            nTo = nStart + (bCtrl ? kWordReach : 1);
        else if (bBack)
            nFrom = nStart - (bCtrl ? kWordReach : 1);
        else
            return false;
    } else if (message == WM_KEYDOWN && IsKeyThatKeepsText(wParam)) {
        return false;
    }
    return true;
}

bool COleRichEditCtrl::PicturesIn(long nFrom, long nTo, std::vector<IOleObject*>* pHeld) const
{
    IRichEditOle* pOle = NULL;
    if (!const_cast<COleRichEditCtrl*>(this)->SendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&pOle)) || pOle == NULL)
        return false;
    bool bFound = false;
    const LONG nObjects = pOle->GetObjectCount();
    for (LONG i = 0; i < nObjects && (pHeld != NULL || !bFound); ++i) {
        REOBJECT object;
        memset(&object, 0, sizeof object);
        object.cbStruct = sizeof object;
        if (pOle->GetObject(i, &object, pHeld != NULL ? REO_GETOBJ_POLEOBJ : REO_GETOBJ_NO_INTERFACES) != S_OK)
            continue;
        const bool bWithin = object.cp >= nFrom && (nTo < 0 || object.cp < nTo);
        bFound = bFound || bWithin;
        if (object.poleobj != NULL) {
            if (bWithin)
                pHeld->push_back(object.poleobj);
            else
                object.poleobj->Release();
        }
    }
    pOle->Release();
    return bFound;
}

bool COleRichEditCtrl::HoldsAll(const std::vector<IOleObject*>& objects) const
{
    if (objects.empty())
        return true;
    IRichEditOle* pOle = NULL;
    if (!const_cast<COleRichEditCtrl*>(this)->SendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&pOle)) || pOle == NULL)
        return false;
    std::vector<IOleObject*> held;
    const LONG nObjects = pOle->GetObjectCount();
    for (LONG i = 0; i < nObjects; ++i) {
        REOBJECT object;
        memset(&object, 0, sizeof object);
        object.cbStruct = sizeof object;
        if (pOle->GetObject(i, &object, REO_GETOBJ_POLEOBJ) != S_OK || object.poleobj == NULL)
            continue;
        held.push_back(object.poleobj);
        object.poleobj->Release();
    }
    pOle->Release();
    // Compared by address only: each of the objects is still referenced by the caller.
    std::sort(held.begin(), held.end());
    return std::all_of(objects.begin(), objects.end(),
                       [&held](IOleObject* pObject) { return std::binary_search(held.begin(), held.end(), pObject); });
}

BOOL COleRichEditCtrl::CopySelectionWithPictures()
{
    long nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    // A part of one paragraph (of a table's cell, say: a picture there) the control writes as it
    // is; a part of a table beyond it, whole tables.
    const bool bOneParagraph = GetTextRange(nStart, nEnd).FindOneOf("\r\n\t") < 0;
    CRtfStreamBuffer buffer;
    if (nStart == nEnd || !MayRemovePicture(WM_CLEAR, 0) || !StreamOutText(buffer, TRUE, !bOneParagraph))
        return FALSE;
    GetSel(nStart, nEnd);
    const std::wstring text = ToWide(GetTextRange(nStart, nEnd));
    if (!::OpenClipboard(m_hWnd))
        return FALSE;
    ::EmptyClipboard();
    const int nRtf = buffer.GetChunkSize(0);
    if (HGLOBAL hRtf = ::GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(nRtf) + 1)) {
        char* p = static_cast<char*>(::GlobalLock(hRtf));
        memcpy(p, buffer.GetChunk(0), static_cast<size_t>(nRtf));
        p[nRtf] = '\0';
        ::GlobalUnlock(hRtf);
        if (::SetClipboardData(::RegisterClipboardFormatA("Rich Text Format"), hRtf) == NULL)
            ::GlobalFree(hRtf);
    }
    if (HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t))) {
        wchar_t* p = static_cast<wchar_t*>(::GlobalLock(hText));
        memcpy(p, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
        ::GlobalUnlock(hText);
        if (::SetClipboardData(CF_UNICODETEXT, hText) == NULL)
            ::GlobalFree(hText);
    }
    ::CloseClipboard();
    return TRUE;
}

BOOL COleRichEditCtrl::UndoHeldRemoval(bool bRedo)
{
    std::vector<SRemoval>& from = bRedo ? m_removalsRedone : m_removalsUndone;
    std::vector<SRemoval>& to = bRedo ? m_removalsUndone : m_removalsRedone;
    // A text that takes no input keeps what it shows.
    if (from.empty() || (GetStyle() & ES_READONLY) != 0)
        return FALSE;
    const SRemoval removal = from.back();
    from.pop_back();
    const std::string& strText = bRedo ? removal.strAfter : removal.strBefore;
    CRtfStreamBuffer buffer;
    buffer.AppendCopy(strText.data(), static_cast<int>(strText.size()));
    m_bRestoring = true;
    StreamIn(buffer, FALSE);
    if (bRedo)
        SetSel(removal.nAfterStart, removal.nAfterEnd);
    else
        SetSel(removal.nBeforeStart, removal.nBeforeEnd);
    m_bRestoring = false;
    // The control's own record of the text put back would remove its pictures on an undo.
    SendMessage(EM_EMPTYUNDOBUFFER);
    to.push_back(removal);
    SendMessage(EM_SETMODIFY, TRUE);
    NotifyCaretFormat();
    return TRUE;
}

void COleRichEditCtrl::StreamInText(const char* pText, int nLength, BOOL bSelection)
{
    if (bSelection)
        RestoreCaretFormat();
    EDITSTREAM es;
    es.dwError = 0;
    es.pfnCallback = StreamInCallback;
    if (!IsRtfText(pText, nLength)) {
        // Plain text (a document in the legacy code page, say): kept as text.
        SStreamInSource source = { pText, nLength, 0 };
        es.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
        CRichEditCtrl::StreamIn(bSelection ? (SF_TEXT | SFF_SELECTION) : SF_TEXT, es);
        return;
    }
    const CString repaired = FitForControl(pText, nLength, false);
    SStreamInSource source = { repaired, repaired.GetLength(), 0 };
    es.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
    CRichEditCtrl::StreamIn(bSelection ? (SF_RTF | SFF_SELECTION) : SF_RTF, es);
}

void COleRichEditCtrl::StreamIn(CRtfStreamBuffer& buf, BOOL bSelection)
{
    if (buf.GetCount() != 1) {
        LoadFreeTemplate();
        return;
    }
    buf.ResetReadPosition(0);
    // Before the window may be made anew.
    CallBeforeChange();
    if (!bSelection) {
        m_pictureNames.clear();
        if (GetTextLength() > kRecreateLength)
            RecreateEmpty();
    }
    StreamInText(buf.GetChunk(0), buf.GetChunkSize(0), bSelection);
    ResolvePlaceholders(!bSelection && !MayHoldDollarSign(buf.GetChunk(0), buf.GetChunkSize(0)));
    if (!bSelection) {
        // A whole new text begins the history (the control empties it itself): the resolution of
        // its placeholders is part of reading it, no step to undo, which would put them back.
        const BOOL bCouldUndo = static_cast<BOOL>(SendMessage(EM_CANUNDO)), bCouldRedo = static_cast<BOOL>(SendMessage(EM_CANREDO));
        SendMessage(EM_EMPTYUNDOBUFFER);
        NotifyUndoState(bCouldUndo, bCouldRedo);
    }
}

void COleRichEditCtrl::RecreateEmpty()
{
    CWnd* pParent = GetParent();
    if (m_hWnd == NULL || pParent == NULL)
        return;
    const DWORD dwStyle = GetStyle();
    const DWORD dwExStyle = GetExStyle();
    const int nID = GetDlgCtrlID();
    CRect rect;
    GetWindowRect(&rect);
    pParent->ScreenToClient(&rect);
    const HWND hPrevious = ::GetWindow(m_hWnd, GW_HWNDPREV);
    const bool bFocus = ::GetFocus() == m_hWnd;
    const DWORD dwEventMask = GetEventMask();
    const LRESULT nLimit = SendMessage(EM_GETLIMITTEXT, 0, 0);
    UINT nNumerator = 0;
    int nDenominator = 0;
    SendMessage(EM_GETZOOM, reinterpret_cast<WPARAM>(&nNumerator), reinterpret_cast<LPARAM>(&nDenominator));
    CRect format;
    GetRect(&format);
    CHARFORMAT2A cf;
    memset(&cf, 0, sizeof cf);
    GetDefaultCharFormat(cf);

    DestroyWindow();
    if (!CreateEx(dwExStyle, "RICHEDIT50W", "", dwStyle, rect, pParent, static_cast<UINT>(nID)))
        AfxThrowResourceException();
    ::SetWindowPos(m_hWnd, hPrevious != NULL ? hPrevious : HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessage(EM_EXLIMITTEXT, 0, nLimit);
    if (m_bPrinterWidth) {
        CDC* pDC = GetDC();
        if (pDC != NULL) {
            SetTargetDevice(pDC->GetSafeHdc(), kEditorLineWidthTwips);
            ReleaseDC(pDC);
        }
    }
    SetEventMask(dwEventMask);
    SetRect(&format);
    SendMessage(EM_SETZOOM, nNumerator, nDenominator);
    SetDefaultCharFormat(cf);
    if (bFocus)
        SetFocus();
}

void COleRichEditCtrl::LoadFreeTemplate()
{
    LimitText(-1);
    CDC* pDC = GetDC();
    if (pDC != NULL) {
        SetTargetDevice(pDC->GetSafeHdc(), kEditorLineWidthTwips);
        ReleaseDC(pDC);
        m_bPrinterWidth = TRUE;
    }
    SetEventMask(ENM_SELCHANGE | ENM_KEYEVENTS);
    CRect rect;
    GetRect(&rect);
    rect.left = 20;
    rect.top = 5;
    SetRect(&rect);

    const CString strPath = GetDataDir() + "\\Vorlagen\\Freie Textvorlage.rtf";
    CRtfStreamBuffer buffer;
    {
        CFile file(strPath, CFile::modeRead | CFile::shareDenyWrite);
        const ULONGLONG nSize = file.GetLength();
        if (nSize > 0x7FFFFFF0ULL)
            AfxThrowFileException(CFileException::genericException, -1, strPath);
        char* p = static_cast<char*>(buffer.AddChunk(static_cast<int>(nSize)));
        if (nSize > 0)
            file.Read(p, static_cast<UINT>(nSize));
    }
    SelectRange(0, -1);
    StreamIn(buffer, FALSE);
    SelectRange(0, 0);

    SetCharEffects(CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_LINK | CFM_PROTECTED, 0, TRUE);
    SetFaceName("Arial", TRUE);
    SetTextHeight(200, TRUE);
    SetParagraphStyle(1);
}

LRESULT COleRichEditCtrl::LoadRtfResource(UINT nID, LPCSTR lpszType)
{
    HMODULE hModule = NULL;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCSTR>(&StreamInCallback), &hModule);
    HRSRC hResource = ::FindResourceA(hModule, MAKEINTRESOURCEA(nID), lpszType);
    if (hResource == NULL)
        return 0;
    HGLOBAL hData = ::LoadResource(hModule, hResource);
    const char* pText = hData != NULL ? static_cast<const char*>(::LockResource(hData)) : NULL;
    if (pText == NULL)
        return 0;
    const int nLength = static_cast<int>(::SizeofResource(hModule, hResource));
    const CString repaired = FitForControl(pText, nLength, false);
    SStreamInSource source = { repaired, repaired.GetLength(), 0 };
    EDITSTREAM es;
    es.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
    es.dwError = 0;
    es.pfnCallback = StreamInCallback;
    return CRichEditCtrl::StreamIn(SF_RTF, es);
}

void COleRichEditCtrl::ReplaceSelection(const CString& text, UINT nCodePage)
{
    RestoreCaretFormat();
    SETTEXTEX st;
    st.flags = ST_KEEPUNDO | ST_SELECTION;
    st.codepage = nCodePage;
    // The control recognises RTF by the bytes "{\rtf" whatever the code page: RTF is always
    // handed over as it is.
    if (nCodePage == 1200 && !IsRtfText(text, text.GetLength())) {
        const std::wstring wide = ToWide(text);
        SendMessage(EM_SETTEXTEX, reinterpret_cast<WPARAM>(&st), reinterpret_cast<LPARAM>(wide.c_str()));
    } else {
        SendMessage(EM_SETTEXTEX, reinterpret_cast<WPARAM>(&st), reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text)));
    }
}

BOOL COleRichEditCtrl::ReplaceSelRtf(const CString& text)
{
    return InsertRtf(text, false);
}

BOOL COleRichEditCtrl::InsertRtf(const CString& text, bool bPutBackHeld)
{
    if (!MayInsert(text, text.GetLength(), bPutBackHeld)) {
        SetFocus();
        return FALSE;
    }
    if (IsRtfText(text, text.GetLength()))
        ReplaceSelection(FitForControl(text, text.GetLength(), bPutBackHeld), 0);
    else
        ReplaceSelection(text, 0);
    SetFocus();
    return TRUE;
}

BOOL COleRichEditCtrl::MayInsert(const char* pText, int nLength, bool bPutBackHeld)
{
    // Counted as it goes in: with the groups its pictures hold where those are put back.
    const std::string original = bPutBackHeld ? PutBackLostGroups(pText, nLength)
                                              : std::string(pText != NULL ? pText : "", pText != NULL ? static_cast<size_t>(std::max(nLength, 0)) : 0);
    const ERtfTextBound bound = FindExceededRtfTextBound(original.data(), static_cast<int>(original.size()));
    if (bound == kRtfWithinBounds)
        return TRUE;
    CString strMessage;
    strMessage.Format(Translate(kMsgNotInserted), static_cast<LPCSTR>(DescribeRtfTextBound(bound, Translate("Er"), original.data(),
                                                                                           static_cast<int>(original.size()))));
    MessageBox(strMessage, kCaption, MB_OK | MB_ICONINFORMATION);
    return FALSE;
}

void COleRichEditCtrl::OnKeyDown(UINT nChar, UINT, UINT)
{
    const bool bCtrl = ::GetKeyState(VK_CONTROL) < 0, bShift = ::GetKeyState(VK_SHIFT) < 0;
    const bool bAlt = ::GetKeyState(VK_MENU) < 0;
    if (!bAlt && ((nChar == 'V' && bCtrl && !bShift) || (nChar == VK_INSERT && bShift && !bCtrl))) {
        SendMessage(WM_PASTE);
        return;
    }
    Default();
}

LRESULT COleRichEditCtrl::OnPaste(WPARAM, LPARAM)
{
    // What the control would take: the clipboard's RTF, or else its text. A clipboard that
    // cannot be opened now is left to the control.
    if (::OpenClipboard(m_hWnd)) {
        CString text;
        const UINT nRtf = ::RegisterClipboardFormatA("Rich Text Format");
        if (HANDLE hData = ::GetClipboardData(nRtf)) {
            text = ClipboardBytes(hData);
        } else if (HANDLE hWide = ::GetClipboardData(CF_UNICODETEXT)) {
            const wchar_t* p = static_cast<const wchar_t*>(::GlobalLock(hWide));
            if (p != NULL) {
                const size_t nMax = ::GlobalSize(hWide) / sizeof(wchar_t);
                text = FromWide(p, static_cast<int>(std::find(p, p + nMax, L'\0') - p));
                ::GlobalUnlock(hWide);
            }
        } else if (HANDLE hText = ::GetClipboardData(CF_TEXT)) {
            text = ClipboardBytes(hText);
        }
        ::CloseClipboard();
        // A copy of the control's own text carries its held groups in their pictures.
        if (!MayInsert(text, text.GetLength(), true))
            return 0;
        // RTF with groups the control would lose goes in held in pictures.
        if (IsRtfText(text, text.GetLength())
            && !FindRtfGroupsTheControlLoses(text, text.GetLength()).empty()) {
            InsertRtf(text, true);
            return 0;
        }
    }
    return Default();
}

BOOL COleRichEditCtrl::InsertTable(int nRows, int nCols, const int* widths, const CStringArray& texts)
{
    // Without rows or columns a document without table: nothing is inserted.
    const bool bCells = nRows > 0 && nCols > 0;
    CString table;
    BuildTableRtf(bCells ? nRows : 0, bCells ? nCols : 0, widths, texts, table);
    return InsertTableRtf(table);
}

BOOL COleRichEditCtrl::InsertTableRtf(const CString& tableRtf)
{
    long nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    // A table in a table becomes a nested table, which the editor does not handle.
    if (IsInTable(nStart) || (nEnd > nStart && IsInTable(nEnd - 1))) {
        MessageBox(Translate("Eine Tabelle kann nicht in eine Tabelle eingefügt werden."), kCaption,
                   MB_OK | MB_ICONINFORMATION);
        SetFocus();
        return FALSE;
    }
    if (tableRtf.Find("\\row") < 0) {
        SetFocus();
        return FALSE;
    }
    CString table(tableRtf);
    // A table inserted inside a paragraph would take the text before the caret into its first
    // cell: the paragraph is broken at the caret first.
    if (nEnd > nStart) {
        ReplaceSelection("", 0);
        nEnd = nStart;
    }
    if (nStart > 0) {
        const CString before = GetTextRange(nStart - 1, nStart);
        if (before != "\r" && before != "\n") {
            ReplaceSelection("\r", 0);
            ++nStart;
            SelectRange(nStart, nStart);
        }
    }
    // Only the table: the trailing empty paragraph of the built document is left out.
    const int nTail = table.GetLength() - 5;
    if (nTail > 0 && table.Mid(nTail) == "\\par}")
        table = table.Left(nTail) + "}";
    ReplaceSelection(FitForControl(table, table.GetLength(), false), 1200);
    SetFocus();
    return TRUE;
}

// ---------------------------------------------------------------------------------------
// Selection and text

BOOL COleRichEditCtrl::HasSelection(long& start, long& end) const
{
    GetSel(start, end);
    return start != end;
}

void COleRichEditCtrl::SelectRange(long start, long end)
{
    SetSel(start, end);
}

void COleRichEditCtrl::Redo()
{
    CRichEditCtrl::Redo();
    SetFocus();
}

CString COleRichEditCtrl::GetTextRange(long start, long end) const
{
    GETTEXTLENGTHEX gtl = { GTL_NUMCHARS | GTL_PRECISE, 1200 };
    const long nLength = static_cast<long>(SendMessage(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&gtl), 0));
    if (end < 0 || end > nLength)
        end = nLength;
    if (start < 0)
        start = 0;
    if (end <= start)
        return CString();
    std::vector<wchar_t> text(static_cast<size_t>(end - start) + 1, L'\0');
    TEXTRANGEW tr;
    tr.chrg.cpMin = start;
    tr.chrg.cpMax = end;
    tr.lpstrText = text.data();
    const int n = static_cast<int>(::SendMessageW(m_hWnd, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&tr)));
    return FromWide(text.data(), n);
}

BOOL COleRichEditCtrl::IsInTable(long pos) const
{
    long nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    const_cast<COleRichEditCtrl*>(this)->SetSel(pos, pos);
    PARAFORMAT2 pf;
    memset(&pf, 0, sizeof pf);
    pf.cbSize = sizeof pf;
    SendMessage(EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf));
    const_cast<COleRichEditCtrl*>(this)->SetSel(nStart, nEnd);
    return (pf.dwMask & PFM_TABLE) != 0 && (pf.wEffects & PFE_TABLE) != 0;
}

void COleRichEditCtrl::WidenSelectionToTables()
{
    long nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    const bool bStartInTable = IsInTable(nStart) != FALSE;
    const bool bEndInTable = nEnd > nStart && IsInTable(nEnd - 1);
    if (!bStartInTable && !bEndInTable)
        return;
    GETTEXTLENGTHEX gtl = { GTL_NUMCHARS | GTL_PRECISE, 1200 };
    const long nLength = static_cast<long>(SendMessage(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&gtl), 0));
    while (bStartInTable && nStart > 0 && IsInTable(nStart - 1))
        --nStart;
    if (nEnd < nStart)
        nEnd = nStart;
    while (nEnd < nLength && IsInTable(nEnd))
        ++nEnd;
    SetSel(nStart, nEnd);
}

// ---------------------------------------------------------------------------------------
// Zoom

int COleRichEditCtrl::GetZoomPercent() const
{
    UINT nNumerator = 0;
    int nDenominator = 0;
    SendMessage(EM_GETZOOM, reinterpret_cast<WPARAM>(&nNumerator), reinterpret_cast<LPARAM>(&nDenominator));
    // No zoom ratio (0/0) is the normal size.
    if (nNumerator == 0 || nDenominator <= 0)
        return 100;
    return static_cast<int>(static_cast<double>(nNumerator) / nDenominator * 100.0 + 0.5);
}

void COleRichEditCtrl::SetZoomPercent(int nPercent)
{
    // The control lays its whole text out again on every zoom: the zoom it has is not set again.
    UINT nNumerator = 0;
    int nDenominator = 0;
    SendMessage(EM_GETZOOM, reinterpret_cast<WPARAM>(&nNumerator), reinterpret_cast<LPARAM>(&nDenominator));
    // No ratio (0/0) is the normal size, as is 100 %; another ratio than n/100 is never kept.
    const bool bNormal = nNumerator == 0 || nDenominator <= 0;
    const int nHas = bNormal ? 100 : nDenominator == 100 ? static_cast<int>(nNumerator) : -1;
    if (nHas == (nPercent <= 0 ? 100 : nPercent))
        return;
    if (nPercent <= 0)
        SendMessage(EM_SETZOOM, 0, 0);
    else
        SendMessage(EM_SETZOOM, static_cast<WPARAM>(nPercent), 100);
}

// ---------------------------------------------------------------------------------------
// Formats

void COleRichEditCtrl::GetCharFormat(DWORD& mask, DWORD& effects, COLORREF& colour, COLORREF& backColour,
                                     CString& face, LONG& height, BOOL bDefault) const
{
    CHARFORMAT2A cf;
    memset(&cf, 0, sizeof cf);
    if (bDefault)
        GetDefaultCharFormat(cf);
    else
        GetSelectionCharFormat(cf);
    mask = cf.dwMask;
    effects = cf.dwEffects;
    if (cf.dwMask & CFM_COLOR)
        colour = cf.crTextColor;
    if (cf.dwMask & CFM_BACKCOLOR)
        backColour = cf.crBackColor;
    if (cf.dwMask & CFM_FACE)
        face = cf.szFaceName;
    if (cf.dwMask & CFM_SIZE)
        height = cf.yHeight;
}

void COleRichEditCtrl::GetParaFormat(DWORD& mask, WORD& alignment, short& tabCount, LONG tabs[32], WORD& numbering,
                                     WORD& numberingStyle, WORD& numberingTab, LONG& startIndent, LONG& offset,
                                     LONG& rightIndent, LONG& spaceBefore, BYTE& lineSpacingRule, LONG& lineSpacing,
                                     LONG& spaceAfter, SHORT& style) const
{
    PARAFORMAT2 pf;
    memset(&pf, 0, sizeof pf);
    CRichEditCtrl::GetParaFormat(pf);
    mask = pf.dwMask;
    alignment = pf.wAlignment;
    tabCount = pf.cTabCount;
    for (int i = 0; i < MAX_TAB_STOPS; ++i)
        tabs[i] = pf.rgxTabs[i];
    numbering = pf.wNumbering;
    numberingStyle = pf.wNumberingStyle;
    numberingTab = pf.wNumberingTab;
    startIndent = pf.dxStartIndent;
    offset = pf.dxOffset;
    rightIndent = pf.dxRightIndent;
    spaceBefore = pf.dySpaceBefore;
    lineSpacingRule = pf.bLineSpacingRule;
    lineSpacing = pf.dyLineSpacing;
    spaceAfter = pf.dySpaceAfter;
    style = pf.sStyle;
}

void COleRichEditCtrl::SetCharFormat(CHARFORMAT2A& cf, BOOL bDefault)
{
    long nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    if (!bDefault && m_nKeptCaret >= 0 && nStart == nEnd && nStart == m_nKeptCaret) {
        // The user's own choice at the kept place: kept from now on.
        if (cf.dwMask & CFM_FACE)
            lstrcpynA(m_keptFormat.szFaceName, cf.szFaceName, LF_FACESIZE);
        if (cf.dwMask & CFM_CHARSET)
            m_keptFormat.bCharSet = cf.bCharSet;
        if (cf.dwMask & CFM_SIZE)
            m_keptFormat.yHeight = cf.yHeight;
    }
    if (bDefault)
        SetDefaultCharFormat(cf);
    else
        SetSelectionCharFormat(cf);
    SetFocus();
}

void COleRichEditCtrl::SetCharEffects(DWORD mask, DWORD effects, BOOL bDefault)
{
    CHARFORMAT2A cf = CharFormat(mask);
    cf.dwEffects = effects;
    SetCharFormat(cf, bDefault);
}

void COleRichEditCtrl::SetFaceName(LPCSTR face, BOOL bDefault)
{
    CHARFORMAT2A cf = CharFormat(CFM_FACE);
    lstrcpynA(cf.szFaceName, face != NULL ? face : "", LF_FACESIZE);
    // A Symbol face without its character set becomes a second, plain font.
    cf.dwMask |= CFM_CHARSET;
    cf.bCharSet = lstrcmpiA(cf.szFaceName, "Symbol") == 0 ? SYMBOL_CHARSET : ANSI_CHARSET;
    SetCharFormat(cf, bDefault);
}

void COleRichEditCtrl::SetTextHeight(LONG twips, BOOL bDefault)
{
    CHARFORMAT2A cf = CharFormat(CFM_SIZE);
    cf.yHeight = twips;
    if (bDefault) {
        SetCharFormat(cf, TRUE);
        return;
    }
    long nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    if (nStart == nEnd)
        SetWordCharFormat(cf);
    SetSelectionCharFormat(cf);
    SetFocus();
}

void COleRichEditCtrl::SetTextColour(COLORREF colour, BOOL bDefault)
{
    CHARFORMAT2A cf = CharFormat(CFM_COLOR);
    cf.crTextColor = colour;
    SetCharFormat(cf, bDefault);
}

void COleRichEditCtrl::SetBackColour(COLORREF colour, BOOL bDefault)
{
    CHARFORMAT2A cf = CharFormat(CFM_BACKCOLOR);
    cf.crBackColor = colour;
    SetCharFormat(cf, bDefault);
}

void COleRichEditCtrl::SetParaFormatOfSelection(PARAFORMAT2& pf)
{
    CRichEditCtrl::SetParaFormat(pf);
    SetFocus();
}

void COleRichEditCtrl::SetAlignment(WORD alignment)
{
    PARAFORMAT2 pf = ParaFormat(PFM_ALIGNMENT);
    pf.wAlignment = alignment;
    SetParaFormatOfSelection(pf);
}

void COleRichEditCtrl::SetIndent(LONG startIndent, LONG offset)
{
    PARAFORMAT2 pf = ParaFormat(PFM_STARTINDENT | PFM_OFFSET);
    pf.dxStartIndent = startIndent;
    pf.dxOffset = offset;
    SetParaFormatOfSelection(pf);
}

void COleRichEditCtrl::SetNumbering(WORD numbering, WORD style, WORD tab)
{
    PARAFORMAT2 pf = ParaFormat(PFM_NUMBERING | PFM_NUMBERINGSTYLE | PFM_NUMBERINGTAB | PFM_NUMBERINGSTART);
    pf.wNumbering = numbering;
    pf.wNumberingStyle = style;
    pf.wNumberingTab = tab;
    pf.wNumberingStart = 1;
    SetParaFormatOfSelection(pf);
}

void COleRichEditCtrl::SetLineSpacing(BYTE rule)
{
    PARAFORMAT2 pf = ParaFormat(PFM_LINESPACING);
    pf.bLineSpacingRule = rule;
    pf.dyLineSpacing = (rule + 2) * 10;
    SetParaFormatOfSelection(pf);
}

void COleRichEditCtrl::SetTabStops(short count, const LONG tabs[32])
{
    PARAFORMAT2 pf = ParaFormat(PFM_TABSTOPS);
    if (count < 0)
        count = 0;
    if (count > MAX_TAB_STOPS)
        count = MAX_TAB_STOPS;
    pf.cTabCount = count;
    for (int i = 0; i < count; ++i)
        pf.rgxTabs[i] = tabs[i];
    SetParaFormatOfSelection(pf);
}

void COleRichEditCtrl::SetParagraphStyle(int n)
{
    long nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    // The paragraph style through the paragraph format (the text object model of this control
    // does not set styles).
    PARAFORMAT2 pf = ParaFormat(PFM_STYLE);
    pf.sStyle = static_cast<SHORT>(-n);
    CRichEditCtrl::SetParaFormat(pf);

    // The whole paragraphs of the selection: bold for headings.
    const CString text = GetTextRange(0, -1);
    const long nLength = text.GetLength();
    long nFrom = nStart < nLength ? nStart : nLength;
    while (nFrom > 0 && text[static_cast<int>(nFrom - 1)] != '\r' && text[static_cast<int>(nFrom - 1)] != '\n')
        --nFrom;
    long nTo = nEnd > nStart ? nEnd : nStart;
    if (nTo > nLength)
        nTo = nLength;
    while (nTo < nLength && text[static_cast<int>(nTo)] != '\r' && text[static_cast<int>(nTo)] != '\n')
        ++nTo;
    SetSel(nFrom, nTo);
    CHARFORMAT2A cf = CharFormat(CFM_BOLD);
    cf.dwEffects = n > 1 ? CFE_BOLD : 0;
    SetSelectionCharFormat(cf);
    SetSel(nStart, nEnd);
    SetFocus();
}

void COleRichEditCtrl::InsertSymbolChar(unsigned char c)
{
    // The control keeps characters of a symbol font in the private area it writes back as
    // the font's own codes; a plain character there would end the control's RTF output.
    SetFaceName("Symbol", FALSE);
    const wchar_t text[2] = { static_cast<wchar_t>(0xF000 | c), L'\0' };
    SETTEXTEX st;
    st.flags = ST_KEEPUNDO | ST_SELECTION;
    st.codepage = 1200;
    SendMessage(EM_SETTEXTEX, reinterpret_cast<WPARAM>(&st), reinterpret_cast<LPARAM>(text));
    SetFocus();
}

void COleRichEditCtrl::KeepCaretFormat(const CHARFORMAT2A& cf)
{
    long nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    m_nKeptCaret = -1;
    if (nStart != nEnd)
        return;
    m_keptFormat = cf;
    m_keptFormat.cbSize = sizeof m_keptFormat;
    SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&m_keptFormat));
    m_nKeptCaret = nStart;
    m_nKeptLength = GetTextLength();
    NotifyCaretFormat();
}

void COleRichEditCtrl::NotifyCaretFormat()
{
    // The page shows the format at the caret: it reads it again.
    const HWND hParent = ::GetParent(m_hWnd);
    if (hParent == NULL)
        return;
    long nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    SELCHANGE change;
    memset(&change, 0, sizeof change);
    change.nmhdr.hwndFrom = m_hWnd;
    change.nmhdr.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(m_hWnd));
    change.nmhdr.code = EN_SELCHANGE;
    change.chrg.cpMin = nStart;
    change.chrg.cpMax = nEnd;
    change.seltyp = nStart == nEnd ? SEL_EMPTY : SEL_TEXT;
    ::SendMessageA(hParent, WM_NOTIFY, change.nmhdr.idFrom, reinterpret_cast<LPARAM>(&change));
}

void COleRichEditCtrl::RestoreCaretFormat()
{
    if (m_nKeptCaret < 0 || GetSafeHwnd() == NULL)
        return;
    // The text changed: the place is gone. A caret set elsewhere and back finds it again.
    if (GetTextLength() != m_nKeptLength) {
        m_nKeptCaret = -1;
        return;
    }
    long nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    if (nStart == nEnd && nStart == m_nKeptCaret)
        SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&m_keptFormat));
}

// ---------------------------------------------------------------------------------------
// Search and replace

BOOL COleRichEditCtrl::FindNextText(LPCSTR text, BOOL bCase, BOOL bWord, BOOL bDirection, BOOL bSilent)
{
    const std::wstring wide = ToWide(text);
    BOOL bFound = FALSE;
    if (!wide.empty()) {
        long nStart = 0, nEnd = 0;
        GetSel(nStart, nEnd);
        FINDTEXTEXW ft;
        memset(&ft, 0, sizeof ft);
        if (bDirection) {
            ft.chrg.cpMin = nEnd;
            ft.chrg.cpMax = -1;
        } else {
            ft.chrg.cpMin = nStart;
            ft.chrg.cpMax = 0;
        }
        ft.lpstrText = wide.c_str();
        WPARAM flags = 0;
        if (bDirection)
            flags |= FR_DOWN;
        if (bCase)
            flags |= FR_MATCHCASE;
        if (bWord)
            flags |= FR_WHOLEWORD;
        const LRESULT nAt = ::SendMessageW(m_hWnd, EM_FINDTEXTEXW, flags, reinterpret_cast<LPARAM>(&ft));
        if (nAt >= 0) {
            SetSel(ft.chrgText.cpMin, ft.chrgText.cpMax);
            bFound = TRUE;
        }
    }
    if (!bFound && !bSilent)
        MessageBox(Translate("Suchtext nicht gefunden!"), kCaption, MB_OK | MB_ICONINFORMATION);
    SetFocus();
    return bFound;
}

void COleRichEditCtrl::ReplaceText(LPCSTR text, LPCSTR replacement, BOOL bCase, BOOL bWord, BOOL bDirection,
                                   BOOL bAsk, BOOL bAll)
{
    const CString strReplacement = replacement != NULL ? replacement : "";
    // Without drawing each replacement: the control lays the text out once at the end.
    const bool bQuiet = bAll && !bAsk;
    if (bQuiet)
        SendMessage(WM_SETREDRAW, FALSE, 0);
    do {
        if (!FindNextText(text, bCase, bWord, bDirection, TRUE)) {
            if (!(bAll && !bAsk))
                MessageBox(Translate("Suchtext nicht gefunden!"), kCaption, MB_OK | MB_ICONINFORMATION);
            break;
        }
        if (bAsk) {
            const int nAnswer = MessageBox(Translate("Diesen Text ersetzen?"), kCaption, MB_YESNOCANCEL | MB_ICONQUESTION);
            if (nAnswer == IDCANCEL)
                break;
            if (nAnswer == IDNO) {
                if (!bDirection) {
                    long nStart = 0, nEnd = 0;
                    GetSel(nStart, nEnd);
                    SetSel(nStart, nStart);
                }
                continue;
            }
        }
        long nStart = 0, nEnd = 0;
        GetSel(nStart, nEnd);
        ReplaceSelection(strReplacement, 0);
        // Searching upwards goes on before the replacement, never into it.
        if (!bDirection)
            SetSel(nStart, nStart);
    } while (bAll);
    if (bQuiet) {
        SendMessage(WM_SETREDRAW, TRUE, 0);
        Invalidate();
    }
    SetFocus();
}

// ---------------------------------------------------------------------------------------
// Tables of the selection

void COleRichEditCtrl::ChangeTableColumnWidths(const CArray<int>& oldRight, const CArray<int>& newRight)
{
    CRtfStreamBuffer buffer;
    if (!StreamOutForCommand(buffer, TRUE))
        return;
    long nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    const CString text(buffer.GetChunk(0), buffer.GetChunkSize(0));
    // All borders in one pass: one after another, a border moved onto another's old value
    // would be moved a second time. The first pair of an old value counts.
    std::map<long, long> moves;
    const INT_PTR nCount = oldRight.GetSize() < newRight.GetSize() ? oldRight.GetSize() : newRight.GetSize();
    for (INT_PTR i = 0; i < nCount; ++i)
        moves.insert(std::make_pair(static_cast<long>(oldRight[i]), static_cast<long>(newRight[i])));
    CString result;
    int nAt = 0;
    for (int nFound = text.Find("cellx"); nFound >= 0; nFound = text.Find("cellx", nAt)) {
        const int nDigits = nFound + 5;
        const int nFirstDigit = nDigits < text.GetLength() && text[nDigits] == '-' ? nDigits + 1 : nDigits;
        int nEndOfNumber = nFirstDigit;
        while (nEndOfNumber < text.GetLength() && text[nEndOfNumber] >= '0' && text[nEndOfNumber] <= '9' &&
               nEndOfNumber - nFirstDigit < 9)
            ++nEndOfNumber;
        // Whole numbers only: "cellx100" is not "cellx1000".
        const bool bWhole = nEndOfNumber > nFirstDigit &&
                            (nEndOfNumber >= text.GetLength() || text[nEndOfNumber] < '0' || text[nEndOfNumber] > '9');
        const auto move = bWhole ? moves.find(atol(text.Mid(nDigits, nEndOfNumber - nDigits))) : moves.end();
        result += text.Mid(nAt, nDigits - nAt);
        if (move != moves.end())
            result.AppendFormat("%ld", move->second);
        else
            result += text.Mid(nDigits, nEndOfNumber - nDigits);
        nAt = nEndOfNumber;
    }
    result += text.Mid(nAt);
    buffer.RemoveAll();
    buffer.AppendCopy(static_cast<LPCSTR>(result), result.GetLength());
    StreamIn(buffer, TRUE);
    SetSel(nStart, nEnd);
    SetFocus();
}

void COleRichEditCtrl::NormalizeSelectedTable()
{
    CRtfStreamBuffer buffer;
    if (!StreamOutForCommand(buffer, TRUE))
        return;
    CString text(buffer.GetChunk(0), buffer.GetChunkSize(0));
    CRtfTableRowArray rows;
    if (ParseTableRows(text, rows) > 0) {
        for (INT_PTR i = rows.GetSize() - 1; i >= 0; --i) {
            CString row;
            rows[i].ToRtf(row);
            text = text.Left(rows[i].m_nStart) + row + text.Mid(rows[i].m_nEnd);
        }
        buffer.RemoveAll();
        buffer.AppendCopy(static_cast<LPCSTR>(text), text.GetLength());
        StreamIn(buffer, TRUE);
    }
    SetFocus();
}

void COleRichEditCtrl::ResolvePlaceholders(bool)
{
}

// ---------------------------------------------------------------------------------------
// Keys

BOOL COleRichEditCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd == m_hWnd) {
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB) {
            long nStart = 0, nEnd = 0;
            GetSel(nStart, nEnd);
            if (IsInTable(nStart)) {
                // In a table Tab goes to the next cell, never into the cell's text: the control's
                // own table handling (at the last cell it adds a row, as a word processor does).
                SendMessage(WM_CHAR, '\t', 0);
                return TRUE;
            }
            ReplaceSelection("\t", 1200);
            return TRUE;
        }
        if (pMsg->message == WM_CHAR && (pMsg->wParam == 6 || pMsg->wParam == 11 || pMsg->wParam == 21)) {
            const DWORD nBit = pMsg->wParam == 6 ? CFE_BOLD : (pMsg->wParam == 11 ? CFE_ITALIC : CFE_UNDERLINE);
            CHARFORMAT2A cf;
            memset(&cf, 0, sizeof cf);
            GetSelectionCharFormat(cf);
            const DWORD nEffects = (cf.dwEffects & nBit) != 0 && (cf.dwMask & nBit) != 0 ? 0 : nBit;
            memset(&cf, 0, sizeof cf);
            cf.dwMask = nBit;
            cf.dwEffects = nEffects;
            SetSelectionCharFormat(cf);
            SetFocus();
            return TRUE;
        }
    }
    return CRichEditCtrl::PreTranslateMessage(pMsg);
}

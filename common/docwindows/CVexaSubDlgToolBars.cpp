/*
 * Builds the page's two toolbars from fixed command tables. It draws their 16 x 15 pictures in
 * code through GDI and places combo boxes over three of the buttons. MakeImages renders one strip
 * per table, painting each cell with DrawGlyph. CDrawnImages caches that strip by table address
 * and hands each bar its own duplicate, which the bar's destructor destroys. CreateToolBars sets
 * up both bars, marks checkbox buttons by their positions in the tables, adds the combos and fills
 * them. EnableEditing later enables or disables the editor, the buttons and the combos together.
 */
#include "CVexaSubDlg.h"

#include "CRegSettings.h"

#include <commctrl.h>

#include <map>

// The page's two toolbars: button tables, pictures drawn in code, the combo boxes over
// separators and their contents.

namespace
{
// A 0 entry is a separator. CreateToolBars addresses buttons by position here, so inserting or
// removing entries shifts the checkbox range 18 to 24 (ID_VEXA_FORMULA through
// ID_VEXA_SYMBOLFONT).
const UINT kFirstBar[] = { 0, ID_VEXA_CUT, ID_VEXA_COPY, ID_VEXA_PASTE, ID_VEXA_UNDO, ID_VEXA_REDO,
                           0, ID_VEXA_SEARCH, ID_VEXA_REPLACE,
                           0, ID_VEXA_TABLE_NEW, ID_VEXA_TABLE_CHANGE,
                           0, ID_VEXA_SETTINGS, ID_VEXA_FORMULA_OVERVIEW,
                           0, ID_VEXA_CALCULATE,
                           0, ID_VEXA_FORMULA, ID_VEXA_BOLD, ID_VEXA_ITALIC, ID_VEXA_UNDERLINE, ID_VEXA_SUBSCRIPT,
                           ID_VEXA_SUPERSCRIPT, ID_VEXA_SYMBOLFONT,
                           0, ID_VEXA_INSERT_MENU,
                           0, ID_VEXA_HELP };
// The three combo ids get a picture cell like any button but are turned into separators by
// AddCombo. Positions 5 to 8 (the alignment buttons) are made checkboxes in CreateToolBars.
const UINT kSecondBar[] = { 0, ID_VEXA_STYLE_COMBO,
                            0, ID_VEXA_HEIGHT_COMBO,
                            0, ID_VEXA_ALIGN_LEFT, ID_VEXA_ALIGN_CENTER, ID_VEXA_ALIGN_RIGHT, ID_VEXA_ALIGN_JUSTIFY,
                            0, ID_VEXA_LINESPACING, ID_VEXA_NUMBERING, ID_VEXA_BULLETS, ID_VEXA_INDENT,
                            ID_VEXA_OUTDENT,
                            0, ID_VEXA_ZOOM_COMBO,
                            0, ID_VEXA_SCRIPT, ID_VEXA_VALUE_IMPORT, ID_VEXA_OPEN_OUTPUT };

const int kImageWidth = 16;
const int kImageHeight = 15;
// Every pixel of this colour becomes transparent when ImageList_AddMasked builds the mask, so no
// picture may draw with it.
const COLORREF kMask = RGB(255, 0, 255);
const COLORREF kInk = RGB(0, 0, 0);
const COLORREF kGrey = RGB(96, 96, 96);
const COLORREF kBlue = RGB(7, 13, 255);
const COLORREF kPaper = RGB(255, 255, 255);

const char* const kStyles[] = { "Standard", "Überschrift 1", "Überschrift 2", "Überschrift 3", "Überschrift 4",
                                "Überschrift 5", "Überschrift 6", "Überschrift 7", "Überschrift 8",
                                "Überschrift 9" };
// The zoom combo lists these after one leading page-width entry, so combo index = array index + 1;
// the default 9 selects "100 %".
const char* const kZooms[] = { "50 %", "60 %", "70 %", "75 %", "80 %", "85 %", "90 %", "95 %", "100 %",
                               "105 %", "110 %", "115 %", "120 %", "125 %", "130 %", "140 %", "150 %", "200 %" };

// Drawing of the 16 x 15 pictures, one cell of the strip at a time.
class CGlyphPainter
{
public:
    // x is the left edge of the picture's cell in the strip. Every drawing call adds it to
    // horizontal coordinates, while vertical ones are used unchanged.
    CGlyphPainter(HDC hDC, int x) : m_hDC(hDC), m_x(x) {}

    void Line(int x1, int y1, int x2, int y2, COLORREF colour)
    {
        HPEN hPen = ::CreatePen(PS_SOLID, 1, colour);
        HGDIOBJ hOld = ::SelectObject(m_hDC, hPen);
        ::MoveToEx(m_hDC, m_x + x1, y1, NULL);
        ::LineTo(m_hDC, m_x + x2, y2);
        ::SetPixel(m_hDC, m_x + x2, y2, colour);
        ::SelectObject(m_hDC, hOld);
        ::DeleteObject(hPen);
    }
    void Fill(int x1, int y1, int x2, int y2, COLORREF colour)
    {
        // FillRect leaves out the right and bottom edges, so x2 and y2 are exclusive, as in a
        // RECT.
        RECT rc = { m_x + x1, y1, m_x + x2, y2 };
        HBRUSH hBrush = ::CreateSolidBrush(colour);
        ::FillRect(m_hDC, &rc, hBrush);
        ::DeleteObject(hBrush);
    }
    void Frame(int x1, int y1, int x2, int y2, COLORREF colour, COLORREF fill)
    {
        Fill(x1, y1, x2, y2, fill);
        // The outline is drawn on the last pixels inside the filled area, one less than the
        // exclusive x2 and y2.
        Line(x1, y1, x2 - 1, y1, colour);
        Line(x2 - 1, y1, x2 - 1, y2 - 1, colour);
        Line(x2 - 1, y2 - 1, x1, y2 - 1, colour);
        Line(x1, y2 - 1, x1, y1, colour);
    }
    void Ellipse(int x1, int y1, int x2, int y2, COLORREF colour)
    {
        HPEN hPen = ::CreatePen(PS_SOLID, 1, colour);
        HGDIOBJ hOldPen = ::SelectObject(m_hDC, hPen);
        // The null brush leaves the inside untouched, so only the outline is drawn.
        HGDIOBJ hOldBrush = ::SelectObject(m_hDC, ::GetStockObject(NULL_BRUSH));
        ::Ellipse(m_hDC, m_x + x1, y1, m_x + x2, y2);
        ::SelectObject(m_hDC, hOldBrush);
        ::SelectObject(m_hDC, hOldPen);
        ::DeleteObject(hPen);
    }
    void Text(int x, int y, const char* pszText, COLORREF colour, int nHeight = 13, int nWeight = FW_BOLD,
              BOOL bItalic = FALSE, BOOL bUnderline = FALSE, const char* pszFace = "Arial")
    {
        // A negative height asks GDI for the character height rather than the cell height. The
        // Symbol face needs SYMBOL_CHARSET to get its own glyphs.
        HFONT hFont = ::CreateFontA(-nHeight, 0, 0, 0, nWeight, bItalic, bUnderline, FALSE,
                                    strcmp(pszFace, "Symbol") == 0 ? SYMBOL_CHARSET : ANSI_CHARSET, 0, 0,
                                    NONANTIALIASED_QUALITY, 0, pszFace);
        HGDIOBJ hOld = ::SelectObject(m_hDC, hFont);
        ::SetBkMode(m_hDC, TRANSPARENT);
        ::SetTextColor(m_hDC, colour);
        ::TextOutA(m_hDC, m_x + x, y, pszText, static_cast<int>(strlen(pszText)));
        ::SelectObject(m_hDC, hOld);
        ::DeleteObject(hFont);
    }
    // Text lines of a paragraph: 0 left, 1 centred, 2 right, 3 justified.
    void Lines(int nAlign, int nLeft = 1, int nRight = 15)
    {
        for (int i = 0; i < 5; ++i) {
            const int y = 2 + i * 3;
            const int nShort = (i % 2 == 1 && nAlign != 3) ? 4 : 0;
            int x1 = nLeft, x2 = nRight - 1;
            if (nAlign == 0)
                x2 -= nShort * 2;
            else if (nAlign == 1)
                x1 += nShort, x2 -= nShort;
            else if (nAlign == 2)
                x1 += nShort * 2;
            Line(x1, y, x2, y, kInk);
        }
    }
    void Page(int x1, int y1, int x2, int y2)
    {
        Frame(x1, y1, x2, y2, kGrey, kPaper);
        // Ruled lines every 2 pixels, kept 2 pixels inside the frame on each side.
        for (int y = y1 + 3; y < y2 - 2; y += 2)
            Line(x1 + 2, y, x2 - 3, y, RGB(128, 128, 160));
    }
    void ArrowHead(int x, int y, int dx, COLORREF colour)
    {
        // The two strokes go back 3 pixels against dx and 3 up and down. With dx = -1 at (2, 5)
        // they end at (5, 2) and (5, 8), so the head points left.
        Line(x, y, x - 3 * dx, y - 3, colour);
        Line(x, y, x - 3 * dx, y + 3, colour);
    }

private:
    HDC m_hDC;
    int m_x;
};

void DrawGlyph(HDC hDC, int x, UINT nID)
{
    CGlyphPainter p(hDC, x);
    // IDs without a case, the combo placeholders among them, leave their cell in the mask colour
    // and so stay transparent. The cell still takes its place, so later pictures remain aligned.
    switch (nID) {
    case ID_VEXA_CUT:
        p.Ellipse(1, 9, 7, 15, kInk);
        p.Ellipse(9, 9, 15, 15, kInk);
        p.Line(5, 9, 11, 0, kInk);
        p.Line(10, 9, 4, 0, kInk);
        break;
    case ID_VEXA_COPY:
        p.Page(1, 1, 10, 12);
        p.Page(6, 4, 15, 15);
        break;
    case ID_VEXA_PASTE:
        p.Frame(1, 2, 12, 15, RGB(96, 64, 0), RGB(192, 144, 64));
        p.Fill(4, 1, 9, 4, kGrey);
        p.Page(7, 6, 15, 15);
        break;
    case ID_VEXA_UNDO:
    case ID_VEXA_REDO: {
        const bool bUndo = nID == ID_VEXA_UNDO;
        const COLORREF c = RGB(0, 96, 160);
        // Mirrors x across the 16-pixel cell for redo: X(3) is 3 for undo and 12 for redo, so one
        // drawing serves both arrows.
        auto X = [bUndo](int v) { return bUndo ? v : 15 - v; };
        p.Line(X(3), 5, X(10), 5, c);
        p.Line(X(10), 5, X(13), 8, c);
        p.Line(X(13), 8, X(13), 10, c);
        p.Line(X(13), 10, X(10), 13, c);
        p.Line(X(10), 13, X(6), 13, c);
        p.ArrowHead(X(2), 5, bUndo ? -1 : 1, c);
        break;
    }
    case ID_VEXA_SEARCH:
        p.Ellipse(1, 1, 10, 10, kInk);
        p.Line(9, 9, 14, 14, kInk);
        p.Line(9, 10, 13, 14, kInk);
        break;
    case ID_VEXA_REPLACE:
        p.Ellipse(0, 0, 7, 7, kInk);
        p.Line(6, 6, 8, 8, kInk);
        p.Text(7, 3, "b", kBlue, 12);
        p.Text(1, 7, "a", kInk, 9);
        break;
    case ID_VEXA_TABLE_NEW:
    case ID_VEXA_TABLE_CHANGE:
        p.Frame(1, 2, 15, 14, kInk, kPaper);
        p.Fill(2, 3, 14, 5, RGB(160, 176, 224));
        p.Line(1, 5, 14, 5, kInk);
        p.Line(1, 9, 14, 9, kInk);
        p.Line(5, 2, 5, 13, kInk);
        p.Line(10, 2, 10, 13, kInk);
        if (nID == ID_VEXA_TABLE_CHANGE) {
            p.Line(8, 13, 15, 6, RGB(192, 0, 0));
            p.Line(9, 13, 15, 7, RGB(192, 0, 0));
        }
        break;
    case ID_VEXA_SETTINGS:
        p.Ellipse(3, 3, 13, 13, kInk);
        p.Ellipse(6, 6, 10, 10, kInk);
        p.Line(8, 0, 8, 3, kInk);
        p.Line(8, 12, 8, 15, kInk);
        p.Line(0, 8, 3, 8, kInk);
        p.Line(12, 8, 15, 8, kInk);
        p.Line(2, 2, 4, 4, kInk);
        p.Line(13, 2, 11, 4, kInk);
        p.Line(2, 13, 4, 11, kInk);
        p.Line(13, 13, 11, 11, kInk);
        break;
    case ID_VEXA_FORMULA_OVERVIEW:
        p.Text(0, 0, "f", kBlue, 14, FW_BOLD, TRUE);
        p.Text(7, 4, "x", kBlue, 11, FW_BOLD, TRUE);
        break;
    case ID_VEXA_CALCULATE:
        p.Frame(2, 0, 14, 15, kInk, RGB(224, 224, 224));
        p.Fill(4, 2, 12, 5, RGB(160, 200, 160));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.Fill(4 + c * 3, 7 + r * 2, 6 + c * 3, 8 + r * 2, kInk);
        break;
    case ID_VEXA_FORMULA:
        p.Text(0, 1, "a=", kBlue, 13);
        break;
    case ID_VEXA_BOLD:
        p.Text(4, 1, "F", kInk, 13, FW_HEAVY);
        break;
    case ID_VEXA_ITALIC:
        p.Text(4, 1, "K", kInk, 13, FW_BOLD, TRUE);
        break;
    case ID_VEXA_UNDERLINE:
        p.Text(4, 0, "U", kInk, 13, FW_BOLD);
        p.Line(3, 13, 12, 13, kInk);
        break;
    case ID_VEXA_SUBSCRIPT:
        p.Text(1, 0, "x", kInk, 13, FW_BOLD);
        p.Text(9, 6, "2", kBlue, 9, FW_BOLD);
        break;
    case ID_VEXA_SUPERSCRIPT:
        p.Text(1, 3, "x", kInk, 13, FW_BOLD);
        p.Text(9, 0, "2", kBlue, 9, FW_BOLD);
        break;
    case ID_VEXA_SYMBOLFONT:
        p.Text(3, 0, "\xa7", kInk, 14, FW_BOLD);
        break;
    case ID_VEXA_INSERT_MENU:
        p.Page(1, 1, 11, 15);
        p.Fill(10, 3, 13, 12, RGB(0, 128, 0));
        p.Fill(7, 6, 16, 9, RGB(0, 128, 0));
        break;
    case ID_VEXA_HELP:
        p.Text(4, 0, "?", kBlue, 15, FW_HEAVY);
        break;
    case ID_VEXA_ALIGN_LEFT:
        p.Lines(0);
        break;
    case ID_VEXA_ALIGN_CENTER:
        p.Lines(1);
        break;
    case ID_VEXA_ALIGN_RIGHT:
        p.Lines(2);
        break;
    case ID_VEXA_ALIGN_JUSTIFY:
        p.Lines(3);
        break;
    case ID_VEXA_LINESPACING:
        p.Lines(3, 6, 15);
        p.Line(2, 1, 2, 13, kBlue);
        p.Line(2, 1, 0, 3, kBlue);
        p.Line(2, 1, 4, 3, kBlue);
        p.Line(2, 13, 0, 11, kBlue);
        p.Line(2, 13, 4, 11, kBlue);
        break;
    case ID_VEXA_NUMBERING:
        p.Text(0, 0, "1", kBlue, 7, FW_NORMAL);
        p.Text(0, 7, "2", kBlue, 7, FW_NORMAL);
        p.Line(6, 3, 14, 3, kInk);
        p.Line(6, 6, 12, 6, kInk);
        p.Line(6, 10, 14, 10, kInk);
        p.Line(6, 13, 12, 13, kInk);
        break;
    case ID_VEXA_BULLETS:
        p.Fill(1, 2, 4, 5, kBlue);
        p.Fill(1, 9, 4, 12, kBlue);
        p.Line(6, 3, 14, 3, kInk);
        p.Line(6, 6, 12, 6, kInk);
        p.Line(6, 10, 14, 10, kInk);
        p.Line(6, 13, 12, 13, kInk);
        break;
    case ID_VEXA_INDENT:
    case ID_VEXA_OUTDENT:
        p.Lines(3, 7, 15);
        if (nID == ID_VEXA_INDENT) {
            p.Line(0, 7, 5, 7, kBlue);
            p.ArrowHead(5, 7, 1, kBlue);
        } else {
            p.Line(0, 7, 5, 7, kBlue);
            p.ArrowHead(0, 7, -1, kBlue);
        }
        break;
    case ID_VEXA_SCRIPT:
        p.Text(0, 1, "VB", RGB(0, 96, 0), 11, FW_BOLD);
        break;
    case ID_VEXA_VALUE_IMPORT:
        p.Page(6, 1, 15, 15);
        p.Line(0, 8, 8, 8, RGB(192, 0, 0));
        p.Line(0, 7, 8, 7, RGB(192, 0, 0));
        p.ArrowHead(9, 7, 1, RGB(192, 0, 0));
        break;
    case ID_VEXA_OPEN_OUTPUT:
        p.Page(1, 1, 11, 15);
        p.Text(8, 2, "=", kBlue, 13, FW_HEAVY);
        break;
    default:
        break;
    }
}

// The pictures of the bar's buttons, in the order of its button table (separators have none).
HIMAGELIST MakeImages(const UINT* pIDs, int nCount)
{
    // Only non-separator entries get a cell. kFirstBar's 29 entries hold 8 separators, giving 21
    // pictures and a strip 336 pixels wide.
    int nImages = 0;
    for (int i = 0; i < nCount; ++i)
        if (pIDs[i] != 0)
            ++nImages;
    // An initial size of nImages and grow of 0 fit exactly one strip.
    HIMAGELIST hImages = ImageList_Create(kImageWidth, kImageHeight, ILC_COLOR24 | ILC_MASK, nImages, 0);
    if (hImages == NULL)
        return NULL;
    // Both the memory DC and the bitmap are made compatible with the screen; a bitmap compatible
    // with a fresh memory DC would be monochrome.
    HDC hScreen = ::GetDC(NULL);
    HDC hDC = ::CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, kImageWidth * nImages, kImageHeight);
    ::ReleaseDC(NULL, hScreen);
    HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
    RECT rc = { 0, 0, kImageWidth * nImages, kImageHeight };
    HBRUSH hMask = ::CreateSolidBrush(kMask);
    ::FillRect(hDC, &rc, hMask);
    ::DeleteObject(hMask);
    int nImage = 0;
    for (int i = 0; i < nCount; ++i) {
        if (pIDs[i] == 0)
            continue;
        // Each picture is clipped to its own cell.
        HRGN hClip = ::CreateRectRgn(nImage * kImageWidth, 0, (nImage + 1) * kImageWidth, kImageHeight);
        ::SelectClipRgn(hDC, hClip);
        DrawGlyph(hDC, nImage * kImageWidth, pIDs[i]);
        ::SelectClipRgn(hDC, NULL);
        ::DeleteObject(hClip);
        ++nImage;
    }
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    // Splits the strip into cells of kImageWidth, in the same order as the non-separator entries
    // of the table.
    ImageList_AddMasked(hImages, hBitmap, kMask);
    ::DeleteObject(hBitmap);
    return hImages;
}

// The pictures of each button table, drawn once while the module is loaded: every bar gets a
// copy of its list.
class CDrawnImages
{
public:
    CDrawnImages() = default;
    CDrawnImages(const CDrawnImages&) = delete;
    CDrawnImages& operator=(const CDrawnImages&) = delete;
    ~CDrawnImages()
    {
        for (const auto& drawn : m_lists)
            ImageList_Destroy(drawn.second);
    }
    HIMAGELIST CopyFor(const UINT* pIDs, int nCount)
    {
        // Keyed by the table's address, so each static table is drawn at most once however many
        // bars use it.
        auto it = m_lists.find(pIDs);
        if (it == m_lists.end()) {
            const HIMAGELIST hDrawn = MakeImages(pIDs, nCount);
            if (hDrawn == NULL)
                return NULL;
            it = m_lists.emplace(pIDs, hDrawn).first;
        }
        // Each bar gets its own duplicate and destroys it itself. The cached original is destroyed
        // only by this object's destructor.
        return ImageList_Duplicate(it->second);
    }

private:
    std::map<const UINT*, HIMAGELIST> m_lists;
};

CDrawnImages g_drawnImages;

// The bar with its buttons and pictures; button 22 x 21 pixels so that both bars fit above the
// editor.
BOOL SetupBar(CToolBar& bar, CWnd* pParent, UINT nID, const UINT* pIDs, int nCount, HIMAGELIST& hImages)
{
    if (!bar.CreateEx(pParent, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS, CRect(0, 0, 0, 0),
                      nID))
        return FALSE;
    // The sizes first: a new picture size empties the image list.
    bar.SetSizes(CSize(22, 21), CSize(kImageWidth, kImageHeight));
    hImages = g_drawnImages.CopyFor(pIDs, nCount);
    // Without a list the bar is still created, but it shows no pictures.
    if (hImages != NULL)
        bar.SendMessage(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(hImages));
    // SetButtons numbers the pictures of non-separator buttons in table order, matching the cells
    // made by MakeImages.
    if (!bar.SetButtons(pIDs, nCount))
        return FALSE;
    bar.ShowWindow(SW_SHOW);
    bar.SetBarStyle(bar.GetBarStyle() | CBRS_ALIGN_TOP | CBRS_TOOLTIPS);
    return TRUE;
}
}  // namespace

CVexaSubDlg::CFirstToolBar::~CFirstToolBar()
{
    // The window goes before the image list it still refers to.
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
    if (m_hImages != NULL)
        ImageList_Destroy(m_hImages);
}

BOOL CVexaSubDlg::CFirstToolBar::Setup(CWnd* pParent, UINT nID)
{
    return SetupBar(*this, pParent, nID, kFirstBar, static_cast<int>(sizeof kFirstBar / sizeof kFirstBar[0]),
                    m_hImages);
}

CVexaSubDlg::CSecondToolBar::~CSecondToolBar()
{
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
    if (m_hImages != NULL)
        ImageList_Destroy(m_hImages);
}

BOOL CVexaSubDlg::CSecondToolBar::Setup(CWnd* pParent, UINT nID)
{
    return SetupBar(*this, pParent, nID, kSecondBar, static_cast<int>(sizeof kSecondBar / sizeof kSecondBar[0]),
                    m_hImages);
}

BOOL CVexaSubDlg::CSecondToolBar::AddCombo(CComboBox& combo, UINT nID, int nWidth, DWORD dwKind, CFont* pFont)
{
    // Fails when the id is not on the bar, for example if it was removed from kSecondBar.
    const int nIndex = CommandToIndex(nID);
    if (nIndex < 0)
        return FALSE;
    // The button becomes a separator nWidth pixels wide, which reserves the space the combo is
    // placed over.
    SetButtonInfo(nIndex, nID, TBBS_SEPARATOR, nWidth);
    CRect rc;
    GetItemRect(nIndex, &rc);
    rc.top += 2;
    // A combo's rectangle includes its drop-down list, so the extra 800 pixels set the list's
    // height, not the box's.
    rc.bottom += 800;
    // The combo takes the button's id, so its notifications reach the parent under the same
    // command id.
    if (!combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_AUTOHSCROLL | CBS_HASSTRINGS | dwKind, rc, this, nID))
        return FALSE;
    if (pFont != NULL)
        combo.SetFont(pFont);
    combo.ShowWindow(SW_SHOW);
    AddChildToolTip(&combo);
    return TRUE;
}

void CVexaSubDlg::CreateToolBars()
{
    if (!m_toolBar1.Setup(this, AFX_IDW_TOOLBAR))
        return;
    for (int i = 18; i <= 24; ++i)
        m_toolBar1.SetButtonStyle(i, TBBS_CHECKBOX);

    if (!m_toolBar2.Setup(this, AFX_IDW_TOOLBAR + 1))
        return;
    for (int i = 5; i <= 8; ++i)
        m_toolBar2.SetButtonStyle(i, TBBS_CHECKBOX);
    // Embedded pages never get this button. EnableEditing applies the same rule so that
    // re-enabling cannot turn it on.
    m_toolBar2.GetToolBarCtrl().EnableButton(ID_VEXA_OPEN_OUTPUT, !m_bEmbedded);

    CFont* pFont = GetFont();
    // A failure stops before FillCombos, leaving the combos that were created empty.
    if (!m_toolBar2.AddCombo(m_toolBar2.m_cbStyle, ID_VEXA_STYLE_COMBO, 90, CBS_DROPDOWNLIST, pFont) ||
        !m_toolBar2.AddCombo(m_toolBar2.m_cbHeight, ID_VEXA_HEIGHT_COMBO, 40, CBS_DROPDOWN, pFont) ||
        !m_toolBar2.AddCombo(m_toolBar2.m_cbZoom, ID_VEXA_ZOOM_COMBO, 90, CBS_DROPDOWNLIST, pFont))
        return;
    FillCombos();
}

void CVexaSubDlg::EnableEditing(BOOL bEnable)
{
    m_editor.SetReadOnly(!bEnable);
    m_editor.EnableWindow(bEnable);
    // Bars that failed to be created have no window and are skipped.
    for (CToolBar* pBar : { static_cast<CToolBar*>(&m_toolBar1), static_cast<CToolBar*>(&m_toolBar2) }) {
        if (pBar->GetSafeHwnd() == NULL)
            continue;
        pBar->EnableWindow(bEnable);
        CToolBarCtrl& bar = pBar->GetToolBarCtrl();
        const int nButtons = bar.GetButtonCount();
        for (int i = 0; i < nButtons; ++i) {
            TBBUTTON button = {};
            if (!bar.GetButton(i, &button) || (button.fsStyle & TBSTYLE_SEP) != 0)
                continue;
            // Beyond the overall flag, undo and redo also depend on what the editor can currently
            // undo or redo, and the open-output button on the page not being embedded.
            const bool bEnabled = bEnable && (button.idCommand != ID_VEXA_OPEN_OUTPUT || !m_bEmbedded) &&
                                  (button.idCommand != ID_VEXA_UNDO || m_editor.CanUndo()) &&
                                  (button.idCommand != ID_VEXA_REDO || m_editor.SendMessage(EM_CANREDO) != 0);
            // A button already so is left as it is.
            if (((button.fsState & TBSTATE_ENABLED) != 0) != bEnabled)
                bar.EnableButton(button.idCommand, bEnabled);
        }
    }
    // The combos are child windows, not toolbar buttons, so they are enabled separately.
    for (CComboBox* pCombo : { &m_toolBar2.m_cbStyle, &m_toolBar2.m_cbHeight, &m_toolBar2.m_cbZoom }) {
        if (pCombo->GetSafeHwnd() != NULL)
            pCombo->EnableWindow(bEnable);
    }
}

void CVexaSubDlg::FillCombos()
{
    for (const char* pszStyle : kStyles)
        m_toolBar2.m_cbStyle.AddString(Translate(pszStyle));
    m_toolBar2.m_cbStyle.SetCurSel(0);

    for (int nHeight : s_textHeights) {
        CString strHeight;
        // Each height is cast to long so that it matches the "%ld" format.
        strHeight.Format("%ld", static_cast<long>(nHeight));
        m_toolBar2.m_cbHeight.AddString(strHeight);
    }

    m_toolBar2.m_cbZoom.AddString(Translate("Seitenbreite"));
    for (const char* pszZoom : kZooms)
        m_toolBar2.m_cbZoom.AddString(pszZoom);
    int nZoom = 9;
    // The stored index keeps its default of 9, the "100 %" entry, when no value is saved. It
    // counts the page-width entry added first.
    g_RegSettings.GetInt("Vexa", "iZoom", &nZoom, 9);
    m_toolBar2.m_cbZoom.SetCurSel(nZoom);
}

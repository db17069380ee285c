// A grid on a real window under Xvfb: painting checked by pixel probes, scroll ranges, sizing
// to contents and to the window, title tips, and a grid of a dialog template.
#include "CGridCtrl.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CGridTestOwner.h"
#include "CMessageDriver.h"
#include "CWindowPicture.h"
#include "GridTestPrint.h"
#include "UiTestResource.h"

namespace {

// What the client area of a window shows, pixel by pixel.
class CPixels
{
public:
    // Repaints the window and its children synchronously, then pumps until idle so that posted
    // painting is finished before CWindowPicture::Capture fills the size and the pixel buffer.
    // Ok() keeps the capture's result, so tests must check it before probing.
    explicit CPixels(HWND hWnd)
    {
        ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        CMessageDriver::PumpUntilIdle();
        m_bOk = CWindowPicture::Capture(hWnd, m_nWidth, m_nHeight, m_pixels);
    }
    bool Ok() const { return m_bOk; }
    // Returns the colour at (x, y). Outside the picture it returns 0xFFFFFFFF, which no RGB value
    // can equal because RGB leaves the top byte zero, so a probe that misses the picture fails its
    // comparison.
    COLORREF At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
            return 0xFFFFFFFF;
        // Each pixel takes four bytes, row after row. For a width of 300, pixel (10, 2) starts at
        // byte (2 * 300 + 10) * 4 = 2440. Byte 2 goes to red and byte 0 to blue.
        const BYTE* p = &m_pixels[(static_cast<size_t>(y) * m_nWidth + x) * 4];
        return RGB(p[2], p[1], p[0]);
    }
    // Scans every pixel for an exact match. A result of zero proves that a colour was painted
    // nowhere in the window.
    int Count(COLORREF clr) const
    {
        int n = 0;
        for (int y = 0; y < m_nHeight; ++y)
            for (int x = 0; x < m_nWidth; ++x)
                n += At(x, y) == clr ? 1 : 0;
        return n;
    }

private:
    bool m_bOk = false;
    int m_nWidth = 0;
    int m_nHeight = 0;
    // Holds m_nWidth * m_nHeight * 4 bytes in the layout that At reads.
    std::vector<BYTE> m_pixels;
};

// Prints six hex digits so that a failed comparison shows readable colours. COLORREF keeps red in
// the low byte, so RGB(200, 0, 0) prints as 0000C8. An out-of-range probe prints as FFFFFFFF.
std::string Hex(COLORREF clr)
{
    char sz[16];
    std::snprintf(sz, sizeof(sz), "%06lX", static_cast<unsigned long>(clr));
    return sz;
}

// A 6 x 4 grid with one fixed row and column, columns 60 and rows 20 pixels, in a window of
// 300 x 200 without border.
void MakeGrid(CGridCtrl& grid, CWnd& owner, int nRows = 6, int nCols = 4)
{
    // ASSERT_TRUE in a void helper only returns from the helper, so the calling test carries on
    // even if Create fails.
    ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 200), &owner, 100, WS_CHILD | WS_VISIBLE));
    grid.SetRowCount(nRows);
    grid.SetColumnCount(nCols);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    for (int r = 0; r < nRows; ++r) {
        grid.SetRowHeight(r, 20);
        for (int c = 0; c < nCols; ++c)
            grid.SetItemText(r, c, (std::to_string(r) + "," + std::to_string(c)).c_str());
    }
    // With the default four columns of 60 the cells end at x 240, and six rows of 20 end at y 120.
    // The rest of the 300 x 200 window is grid background.
    for (int c = 0; c < nCols; ++c)
        grid.SetColumnWidth(c, 60);
}

}  // namespace

// The probe coordinates follow from the layout MakeGrid builds. Column 1 spans x 60..119, the
// focus cell (2,2) spans x 120..179 and y 40..59, and the selected row 3 spans y 60..79. The cells
// end at x 240 and y 120, so every point beyond them shows the grid background.
TEST(CGridCtrlWindowTest, PaintsRaisedFixedCellsFocusFrameSelectionAndGridLines)
{
    CGridTestOwner owner;
    CGridCtrl grid;
    MakeGrid(grid, owner);
    grid.SetFocusCell(2, 2);
    grid.SetSelectedRange(3, 1, 3, 2);

    CPixels px(grid.m_hWnd);
    ASSERT_TRUE(px.Ok());
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF light = GetSysColor(COLOR_3DHIGHLIGHT);
    const COLORREF dark = GetSysColor(COLOR_3DDKSHADOW);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    struct Probe
    {
        int x;
        int y;
        COLORREF expected;
        const char* why;
    };
    // The fixed cell (0,1) has light edges at x 60 and y 0 and dark edges at x 119 and y 19. The
    // fixed cell of the focus row is expected with a dark left edge instead. The selection covers
    // (3,1) and (3,2) only, so x 230 in row 3 keeps the window colour.
    const Probe kProbes[] = {
        { 90, 0, light, "fixed row cell: light top edge" },
        { 60, 10, light, "fixed row cell: light left edge" },
        { 119, 10, dark, "fixed row cell: dark right edge" },
        { 90, 19, dark, "fixed row cell: dark bottom edge" },
        { 115, 10, face, "fixed row cell: face inside" },
        { 0, 90, light, "fixed column cell: light left edge" },
        { 0, 50, dark, "fixed cell of the focus row: sunken" },
        { 120, 50, text, "focus frame left" },
        { 150, 40, text, "focus frame top" },
        { 178, 50, text, "focus frame right" },
        { 170, 50, window, "inside the focus cell" },
        { 110, 70, highlight, "selected cell" },
        { 170, 70, highlight, "second selected cell" },
        { 230, 70, window, "not selected" },
        { 119, 30, RGB(192, 192, 192), "vertical grid line" },
        { 100, 39, RGB(192, 192, 192), "horizontal grid line" },
        { 280, 50, face, "right of the cells: grid background" },
        { 100, 150, face, "below the cells: grid background" },
    };
    // SCOPED_TRACE attaches each probe's reason to a failure. Comparing Hex strings makes a
    // mismatch print as two colours.
    for (const Probe& p : kProbes) {
        SCOPED_TRACE(p.why);
        EXPECT_EQ(Hex(p.expected), Hex(px.At(p.x, p.y)));
    }
    // Saves the painted grid as a picture, so a failing run can be checked by eye.
    EXPECT_TRUE(CWindowPicture::SavePng(grid.m_hWnd, "grid_paint.png"));
}

TEST(CGridCtrlWindowTest, HiddenRowsAndGridLineChoices)
{
    CGridTestOwner owner;
    CGridCtrl grid;
    MakeGrid(grid, owner);
    const COLORREF red = RGB(200, 0, 0);
    const COLORREF green = RGB(0, 200, 0);
    for (int c = 1; c < 4; ++c) {
        grid.SetItemBackColor(4, c, red);
        grid.SetItemBackColor(5, c, green);
    }
    // Row 4 is painted red before its height is set to 0. The red cells still exist but must cover
    // no pixel, and row 5 moves up to y 80..99, where the green probe at y 90 lies.
    grid.SetRowHeight(4, 0);
    // With this setting the probes expect horizontal lines only: x 119 shows the window colour,
    // while y 39 stays grey.
    grid.SetGridLines(1);
    CPixels px(grid.m_hWnd);
    ASSERT_TRUE(px.Ok());
    EXPECT_EQ(0, px.Count(red)) << "a row of height 0 is not drawn";
    EXPECT_EQ(Hex(green), Hex(px.At(100, 90))) << "the next row takes its place";
    EXPECT_EQ(Hex(GetSysColor(COLOR_WINDOW)), Hex(px.At(119, 30))) << "no vertical lines";
    EXPECT_EQ(Hex(RGB(192, 192, 192)), Hex(px.At(100, 39))) << "horizontal lines stay";

    grid.SetGridLines(0);
    // While drawing is off, a colour change followed by a forced repaint must leave no red in the
    // picture. Turning drawing back on must show the red.
    grid.SetDrawingAllowed(FALSE);
    grid.SetItemBackColor(1, 1, red);
    CPixels stale(grid.m_hWnd);
    EXPECT_EQ(0, stale.Count(red)) << "no painting while drawing is off";
    grid.SetDrawingAllowed(TRUE);
    CPixels fresh(grid.m_hWnd);
    EXPECT_EQ(Hex(red), Hex(fresh.At(100, 30)));
    // With grid lines set to 0, the last pixel of cell (1,1) at (119, 39) carries the cell colour
    // instead of grey.
    EXPECT_EQ(Hex(red), Hex(fresh.At(119, 39))) << "no grid lines at all";
}

TEST(CGridCtrlWindowTest, ScrollRangesOfAGridLargerThanItsWindow)
{
    CGridTestOwner owner;
    CGridCtrl grid;
    MakeGrid(grid, owner, 30, 4);
    // The four columns of 60 total 240 pixels, so there is nothing to scroll sideways. The 29
    // non-fixed rows of 20 make 580 pixels, and the vertical maximum is 579.
    EXPECT_EQ(0, grid.GetHScrollMax()) << "four columns of 60 fit into 300 pixels";
    EXPECT_EQ(29 * 20 - 1, grid.GetVScrollMax());
    EXPECT_NE(0u, grid.GetStyle() & WS_VSCROLL);
    EXPECT_EQ(0u, grid.GetStyle() & WS_HSCROLL);

    const int nBar = GetSystemMetrics(SM_CXVSCROLL);
    // The total width becomes 300 - bar - 5, just inside the room left beside the vertical bar.
    // Width 118 makes a total of 298, which fits 300 but not 300 minus the bar, so the horizontal
    // bar appears.
    grid.SetColumnWidth(3, 300 - 180 - nBar - 5);
    EXPECT_EQ(0u, grid.GetStyle() & WS_HSCROLL) << "fits beside the vertical bar";
    grid.SetColumnWidth(3, 300 - 180 - 2);
    EXPECT_NE(0u, grid.GetStyle() & WS_HSCROLL) << "fits the window, but not beside the vertical bar";
    // The fixed column's 60 pixels do not scroll, so the maximum is the total width - 60 - 1. With
    // a total of 298 it is 237.
    EXPECT_EQ(grid.GetTotalWidth() - 60 - 1, grid.GetHScrollMax()) << "scrollable width - 1";

    grid.SetColumnWidth(3, 60);
    EXPECT_EQ(CCellID(1, 1), grid.GetTopLeftScrollCell(TRUE));
    // One line down scrolls by one row height of 20 pixels, which makes row 2 the top left scroll
    // cell.
    grid.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(20, grid.GetScrollPosition(SB_VERT));
    EXPECT_EQ(CCellID(2, 1), grid.GetTopLeftScrollCell());
    grid.SendMessage(WM_VSCROLL, SB_BOTTOM);
    CRect client;
    grid.GetClientRect(client);
    // The visible scroll height excludes the 20-pixel fixed row, so the bottom position is 580
    // minus that height.
    const int nVisible = client.Height() - 20;
    EXPECT_EQ(29 * 20 - nVisible, grid.GetScrollPosition(SB_VERT)) << "the last page";
    EXPECT_EQ(29, grid.GetVisibleScrollRange().maxRow);
    EXPECT_TRUE(grid.IsCellVisible(29, 1));
    EXPECT_FALSE(grid.IsCellVisible(2, 1));
    EXPECT_TRUE(grid.IsCellVisible(0, 1)) << "fixed rows stay";
    CRect rect;
    EXPECT_FALSE(grid.GetCellRect(2, 1, rect)) << "scrolled out";
    ASSERT_TRUE(grid.GetCellRect(29, 2, rect));
    EXPECT_EQ(CCellID(29, 2), grid.CellFromPoint(CPoint(rect.left + 1, rect.top + 1)));
    // A point in row 29 but right of the last column, which ends at x 240, keeps the row and gives
    // column -1.
    EXPECT_EQ(CCellID(29, -1), grid.CellFromPoint(CPoint(250, rect.top + 1))) << "right of the last column";
    // By default the fixed corner cell is hit. Passing FALSE leaves fixed cells out, and the point
    // then hits no cell.
    EXPECT_EQ(CCellID(0, 0), grid.CellFromPoint(CPoint(5, 5)));
    EXPECT_EQ(CCellID(-1, -1), grid.CellFromPoint(CPoint(5, 5), FALSE));

    grid.SendMessage(WM_VSCROLL, SB_TOP);
    // Row 20 is scrolled in from the top, and its whole rectangle must end inside the client area,
    // not just part of it.
    grid.ScrollCellIntoView(20, 2);
    EXPECT_TRUE(grid.IsCellVisible(20, 2));
    ASSERT_TRUE(grid.GetCellRect(20, 2, rect));
    EXPECT_LE(rect.bottom, client.bottom) << "completely shown";

    const int nPos = grid.GetScrollPosition(SB_VERT);
    // SB_ENDSCROLL + 1 is a scroll code the handler does not know, so the position must stay
    // unchanged.
    grid.SendMessage(WM_VSCROLL, SB_ENDSCROLL + 1);
    EXPECT_EQ(nPos, grid.GetScrollPosition(SB_VERT)) << "unknown codes are ignored";
}

TEST(CGridCtrlWindowTest, SizesToContentsAndStretchesToTheWindow)
{
    CGridTestOwner owner;
    CGridCtrl grid;
    MakeGrid(grid, owner, 4, 3);
    grid.SetItemText(2, 1, "Mitteldicht gelagerter Sand");
    grid.SetItemText(3, 1, "Überlagerung äöüß");
    // The cell's own measurement of the long text is the reference width that SizeColumnToContents
    // must reach.
    const CSize extent = grid.GetCell(2, 1)->GetTextExtent("Mitteldicht gelagerter Sand");
    EXPECT_TRUE(grid.SizeColumnToContents(1));
    EXPECT_EQ(extent.cx, grid.GetColumnWidth(1)) << "the widest text with four margins";
    // Checks that the extent grows with the text, so the equality above cannot pass with a fixed
    // width.
    EXPECT_GT(extent.cx, grid.GetCell(2, 1)->GetTextExtent("Mitteldicht").cx);
    // A column of width 0 counts as hidden, and SizeColumnToContents refuses it, just as it
    // refuses index 7 in a grid of three columns.
    grid.SetColumnWidth(2, 0);
    EXPECT_FALSE(grid.SizeColumnToContents(2)) << "hidden column";
    EXPECT_FALSE(grid.SizeColumnToContents(7));
    EXPECT_TRUE(grid.SizeRowToContents(2));
    EXPECT_EQ(extent.cy, grid.GetRowHeight(2));
    // Emptying row 2 makes row 3's text the widest, so the width must follow that text as measured
    // by its own cell.
    grid.SetItemText(2, 1, "");
    EXPECT_TRUE(grid.SizeColumnToContents(1));
    EXPECT_EQ(grid.GetCell(3, 1)->GetTextExtent("Überlagerung äöüß").cx, grid.GetColumnWidth(1))
        << "sizing measures umlauts as the context does";
    // Copies the cell's font, makes it bold and twice as high, and sets it on the cell alone.
    // Sizing must then measure with that font.
    LOGFONTA lf = *grid.GetItemFont(3, 1);
    lf.lfWeight = FW_BOLD;
    lf.lfHeight = lf.lfHeight * 2;
    grid.SetItemFont(3, 1, &lf);
    EXPECT_TRUE(grid.SizeColumnToContents(1));
    EXPECT_EQ(grid.GetCell(3, 1)->GetTextExtent("Überlagerung äöüß").cx, grid.GetColumnWidth(1))
        << "a cell's own font";
    grid.SetItemText(2, 1, "Mitteldicht gelagerter Sand");
    // Restores the long text and drops the cell's own font, so the next step starts from the
    // earlier contents.
    grid.SetItemFont(3, 1, nullptr);

    // With this argument only the fixed row is measured. The long text in row 2 is ignored, and
    // column 1 gets the width of "0,1".
    grid.SizeColumnsToContents(1);
    EXPECT_EQ(grid.GetCell(0, 1)->GetTextExtent("0,1").cx, grid.GetColumnWidth(1)) << "fixed rows only";

    // Column 2 gets a width again, since it is still hidden from the check above. After
    // stretching, the column widths add up to the client width.
    grid.SetColumnWidth(2, 60);
    grid.StretchColumnsToWindow(FALSE);
    CRect client;
    grid.GetClientRect(client);
    EXPECT_EQ(client.Width(), grid.GetTotalWidth());
    // StretchToWindow(TRUE) fills the height as well, which leaves nothing to scroll sideways.
    grid.StretchToWindow(TRUE);
    EXPECT_EQ(client.Width(), grid.GetTotalWidth());
    EXPECT_EQ(client.Height(), grid.GetTotalHeight());
    EXPECT_EQ(0, grid.GetHScrollMax());

    // With a single column only column 0 remains, which StretchLastColumn leaves as it is.
    grid.SetColumnCount(1);
    const int nWidth = grid.GetColumnWidth(0);
    grid.StretchLastColumn();
    EXPECT_EQ(nWidth, grid.GetColumnWidth(0)) << "column 0 is never stretched";
}

TEST(CGridCtrlWindowTest, TitleTipShowsTextsThatDoNotFit)
{
    CGridTestOwner owner;
    CGridCtrl grid;
    MakeGrid(grid, owner);
    grid.SetFocus();
    CTitleTip tip;
    tip.SetParentWnd(&grid);
    // This is cell (1,1) in the grid's client coordinates, 60 pixels wide.
    const CRect cell(60, 20, 119, 39);
    tip.Show(cell, "kurz");
    EXPECT_FALSE(::IsWindowVisible(tip.m_hWnd)) << "a text that fits shows no tip";

    const char* const pszLong = "Schluff, tonig, steif bis halbfest";
    tip.Show(cell, pszLong);
    ASSERT_TRUE(::IsWindowVisible(tip.m_hWnd));
    CRect shown;
    tip.GetWindowRect(shown);
    // Measures the text with a blank on each side, using the grid's font in the tip's device
    // context. The original font is selected back before the context is released.
    HDC hDC = ::GetDC(tip.m_hWnd);
    HGDIOBJ hOld = ::SelectObject(hDC, reinterpret_cast<HGDIOBJ>(grid.SendMessage(WM_GETFONT)));
    SIZE size = {};
    const std::string padded = std::string(" ") + pszLong + " ";
    ::GetTextExtentPoint32A(hDC, padded.c_str(), static_cast<int>(padded.size()), &size);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(tip.m_hWnd, hDC);
    EXPECT_EQ(size.cx, shown.Width()) << "as wide as the text with a blank on both sides";
    CPoint topLeft(cell.left, cell.top);
    // The tip sits at the cell's top left corner, converted to screen coordinates.
    grid.ClientToScreen(&topLeft);
    EXPECT_EQ(topLeft, shown.TopLeft());
    // A shown tip captures the mouse, and Hide releases the capture again.
    EXPECT_EQ(tip.m_hWnd, ::GetCapture());

    tip.Hide();
    EXPECT_FALSE(::IsWindowVisible(tip.m_hWnd));
    EXPECT_EQ(nullptr, ::GetCapture());
}

namespace {

// A page whose grid comes from the template and is bound by data exchange.
class CGridPage : public CDialog
{
public:
    CGridPage() {}
    CGridCtrl m_grid;

protected:
    // DDX_Control attaches the template's control with ID IDC_UITEST_GRID to m_grid the first time
    // data is exchanged.
    virtual void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_UITEST_GRID, m_grid);
    }
    // CDialog::OnInitDialog runs first because its data exchange is what gives m_grid its window.
    // The Set calls below need that window.
    virtual BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_grid.SetColumnCount(3);
        m_grid.SetRowCount(8);
        m_grid.SetFixedRowCount(1);
        const char* const headings[] = { "Schicht", "Tiefe [m]", "\xce\xb3 [kN/m³]" };
        for (int c = 0; c < 3; ++c)
            m_grid.SetItemText(0, c, headings[c]);
        m_grid.SetItemText(0, 2, "Wichte [kN/m³]");
        m_grid.SetItemText(1, 0, "Auffüllung");
        m_grid.SetItemText(1, 1, "1,50");
        m_grid.SetItemText(1, 2, "18,0");
        m_grid.SetItemText(2, 0, "Geschiebemergel");
        m_grid.SetItemText(2, 1, "4,20");
        m_grid.SetItemText(2, 2, "21,5");
        // The columns are sized to their texts first, then the last one is stretched. The test
        // checks that the total width then equals the client width.
        m_grid.SizeColumnsToContents();
        m_grid.StretchLastColumn();
        return TRUE;
    }
};

}  // namespace

TEST(CGridCtrlWindowTest, TemplateGridIsSubclassedByDataExchange)
{
    CGridPage page;
    // Create makes a modeless dialog from the template, so the test must destroy it itself at the
    // end.
    ASSERT_TRUE(page.Create(IDD_UITEST_GRIDPAGE));
    ASSERT_TRUE(::IsWindow(page.m_grid.m_hWnd));
    char szClass[64] = {};
    ::GetClassNameA(page.m_grid.m_hWnd, szClass, sizeof(szClass));
    // The class name proves the template made a grid control rather than some other control.
    EXPECT_STREQ("MFCGridCtrl", szClass);
    // FromHandlePermanent returning &m_grid proves the window is attached to the member itself.
    EXPECT_EQ(&page.m_grid, CWnd::FromHandlePermanent(page.m_grid.m_hWnd));
    EXPECT_EQ("Auffüllung", std::string(page.m_grid.GetItemText(1, 0)));

    CRect client;
    page.m_grid.GetClientRect(client);
    EXPECT_EQ(client.Width(), page.m_grid.GetTotalWidth()) << "last column stretched";
    page.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    CMessageDriver::PumpUntilIdle();
    EXPECT_TRUE(CWindowPicture::SavePng(page.m_hWnd, "grid_page.png"));
    page.DestroyWindow();
}

// Grid cells and default cells without a window.
#include "CGridCell.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CGridCtrl.h"
#include "CGridDefaultCell.h"

TEST(CGridCellTest, NewCellTakesItsDefaultCellsFormatAndMargin)
{
    // A grid with rows and columns but no window, enough for its default cell.
    CGridCtrl grid;
    grid.SetRowCount(2);
    grid.SetColumnCount(2);
    CGridCell cell;
    EXPECT_STREQ("", cell.GetText());
    EXPECT_EQ(-1, cell.GetImage());
    // Without a grid a cell has no default cell to take a format from, so the format is 0.
    EXPECT_EQ(0u, cell.GetFormat()) << "no grid, no default cell";
    cell.SetGrid(&grid);
    // A cell without its own font takes format, margin and font from this default cell.
    CGridDefaultCell* pDefault = grid.GetDefaultCell(FALSE, FALSE);
    EXPECT_EQ(pDefault->GetFormat(), cell.GetFormat());
    EXPECT_EQ(pDefault->GetMargin(), cell.GetMargin());
    EXPECT_EQ(static_cast<UINT>(DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS),
              pDefault->GetFormat());
    EXPECT_TRUE(cell.IsDefaultFont());
    EXPECT_EQ(pDefault->GetFont(), cell.GetFont());

    // A bold copy of the default font gives the cell its own font and its own font object.
    LOGFONTA lf = *pDefault->GetFont();
    lf.lfWeight = FW_BOLD;
    cell.SetFont(&lf);
    EXPECT_FALSE(cell.IsDefaultFont());
    EXPECT_EQ(FW_BOLD, cell.GetFont()->lfWeight);
    EXPECT_NE(nullptr, cell.GetFontObject());
    // Null drops the cell's own font, and the cell shares the default cell's font object again.
    cell.SetFont(nullptr);
    EXPECT_TRUE(cell.IsDefaultFont()) << "null: the default font again";
    EXPECT_EQ(pDefault->GetFontObject(), cell.GetFontObject());
}

TEST(CGridCellTest, DefaultCellIsReadOnlyAndKeepsItsFontOnNull)
{
    CGridDefaultCell cell;
    // Bit 0x08 is set from construction; SetState and SetData then leave state and data unchanged.
    EXPECT_EQ(0x08u, cell.GetState() & 0x08u);
    cell.SetState(CGridCellBase::StateSelected);
    EXPECT_EQ(0x08u, cell.GetState()) << "state is ignored";
    cell.SetData(5);
    EXPECT_EQ(0, cell.GetData()) << "data is ignored";
    const LOGFONTA* plf = cell.GetFont();
    ASSERT_NE(nullptr, plf);
    const std::string face = plf->lfFaceName;
    // On a default cell a null font keeps the current face instead of clearing the font.
    cell.SetFont(nullptr);
    ASSERT_NE(nullptr, cell.GetFont());
    EXPECT_EQ(face, cell.GetFont()->lfFaceName);
}

TEST(CGridCellTest, DefaultSizesComeFromTheMessageFont)
{
    // The expected sizes are measured the same way: the system message font, the width of "
    // XXXXXXXXXXXX " (14 characters), its height times 3/2 in integer arithmetic (16 gives 24),
    // and one blank's width as the margin.
    NONCLIENTMETRICSA ncm = {};
    ncm.cbSize = sizeof(ncm);
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0));
    HFONT hFont = CreateFontIndirectA(&ncm.lfMessageFont);
    HDC hDC = GetDC(nullptr);
    HGDIOBJ hOld = SelectObject(hDC, hFont);
    SIZE sample = {};
    SIZE blank = {};
    GetTextExtentPoint32A(hDC, " XXXXXXXXXXXX ", 14, &sample);
    GetTextExtentPoint32A(hDC, " ", 1, &blank);
    // The old font is selected back before the new one is deleted, and the screen DC is released.
    SelectObject(hDC, hOld);
    ReleaseDC(nullptr, hDC);
    DeleteObject(hFont);

    CGridDefaultCell cell;
    EXPECT_EQ(sample.cx, cell.GetWidth());
    EXPECT_EQ(sample.cy * 3 / 2, cell.GetHeight());
    EXPECT_EQ(static_cast<UINT>(blank.cx), cell.GetMargin());
}

TEST(CGridCellTest, CopyOntoADefaultCellSkipsDataAndState)
{
    CGridCtrl grid;
    CGridCell source;
    source.SetGrid(&grid);
    source.SetText("Kies");
    source.SetData(9);
    source.SetState(CGridCellBase::StateSelected);
    source.SetTextColor(RGB(1, 2, 3));
    source.SetBackColor(RGB(4, 5, 6));
    source.SetFormat(DT_RIGHT);
    source.SetMargin(11);
    LOGFONTA lf = *grid.GetDefaultCell(FALSE, FALSE)->GetFont();
    lf.lfItalic = TRUE;
    source.SetFont(&lf);

    CGridDefaultCell target;
    // CopyFrom onto a default cell takes text, colours, format, margin and font, but data stays 0
    // and state stays 0x08.
    target.CopyFrom(source);
    EXPECT_STREQ("Kies", target.GetText());
    EXPECT_EQ(RGB(1, 2, 3), target.GetTextColor());
    EXPECT_EQ(RGB(4, 5, 6), target.GetBackColor());
    EXPECT_EQ(static_cast<UINT>(DT_RIGHT), target.GetFormat());
    EXPECT_EQ(11u, target.GetMargin());
    EXPECT_EQ(TRUE, target.GetFont()->lfItalic);
    EXPECT_EQ(0, target.GetData());
    EXPECT_EQ(0x08u, target.GetState());

    CGridCell copy;
    // Plain assignment between cells also copies data and state.
    copy = source;
    EXPECT_EQ(9, copy.GetData());
    EXPECT_EQ(static_cast<DWORD>(CGridCellBase::StateSelected), copy.GetState());
    // Copying a cell onto itself must leave its text in place.
    copy.CopyFrom(copy);
    EXPECT_STREQ("Kies", copy.GetText()) << "copy onto itself changes nothing";

    // Reset clears text and state, drops the cell's own font and unlinks the grid.
    copy.Reset();
    EXPECT_STREQ("", copy.GetText());
    EXPECT_EQ(0u, copy.GetState());
    EXPECT_TRUE(copy.IsDefaultFont());
    EXPECT_EQ(nullptr, copy.GetGrid());
}

TEST(CGridCellTest, DrawingWithoutGridOrRectangleDrawsNothing)
{
    CGridCell cell;
    // A memory DC is enough for drawing; it is attached so the CDC wrapper can be passed and is
    // deleted at the end.
    HDC hDC = CreateCompatibleDC(nullptr);
    CDC dc;
    dc.Attach(hDC);
    // Draw returns FALSE without a grid, with a zero-width rectangle or with a null DC, and
    // PrintCell returns FALSE for a zero-size rectangle; only a grid, a DC and a non-empty
    // rectangle together give TRUE.
    EXPECT_FALSE(cell.Draw(&dc, 0, 0, CRect(0, 0, 10, 10), TRUE)) << "no grid";
    CGridCtrl grid;
    cell.SetGrid(&grid);
    EXPECT_FALSE(cell.Draw(&dc, 0, 0, CRect(0, 0, 0, 10), TRUE)) << "empty rectangle";
    EXPECT_FALSE(cell.Draw(nullptr, 0, 0, CRect(0, 0, 10, 10), TRUE));
    EXPECT_FALSE(cell.PrintCell(&dc, 0, 0, CRect(5, 5, 5, 5)));
    EXPECT_TRUE(cell.Draw(&dc, 0, 0, CRect(0, 0, 10, 10), TRUE));
    dc.DeleteDC();
}

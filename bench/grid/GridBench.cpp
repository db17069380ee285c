// Times a grid of 10,000 rows x 12 columns: filling every text, sizing the columns to their
// contents, painting the visible part, and scrolling to the end and painting there.
#include <afxwin.h>

#include <cstdio>
#include <vector>

#include "BenchClock.h"
#include "CGridCtrl.h"

namespace {

const int kRows = 10000;
const int kCols = 12;
const int kPaints = 20;

void Report(const char* what, double seconds)
{
    std::printf("%-40s %9.2f ms\n", what, seconds * 1000.0);
}

// Paints the whole client area at once; answers the time of one paint, averaged.
double Paint(CGridCtrl& grid)
{
    const double start = BenchSeconds();
    for (int i = 0; i < kPaints; ++i)
        grid.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    return (BenchSeconds() - start) / kPaints;
}

}  // namespace

int main()
{
    CWnd parent;
    parent.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 700, NULL, NULL);
    CGridCtrl grid;
    if (!grid.Create(CRect(0, 0, 1000, 700), &parent, 1, WS_CHILD | WS_VISIBLE)) {
        std::printf("grid window not created\n");
        return 1;
    }

    // The texts are made first: the figure is the grid's part of filling.
    std::vector<CString> texts(static_cast<size_t>((kRows + 1) * kCols));
    char szText[64];
    for (int r = 0; r <= kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            if (r == 0)
                std::snprintf(szText, sizeof(szText), "Spalte %d [kN/m]", c);
            else if (c == 0)
                std::snprintf(szText, sizeof(szText), "%d", r);
            else
                std::snprintf(szText, sizeof(szText), "%.3f", r * 0.125 + c * 1000.0 / (r + c));
            texts[static_cast<size_t>(r * kCols + c)] = szText;
        }
    }

    double start = BenchSeconds();
    grid.SetRowCount(kRows + 1);
    grid.SetColumnCount(kCols);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    const double cells = BenchSeconds() - start;
    for (int r = 0; r <= kRows; ++r) {
        for (int c = 0; c < kCols; ++c)
            grid.SetItemText(r, c, texts[static_cast<size_t>(r * kCols + c)]);
    }
    const double fill = BenchSeconds() - start;

    start = BenchSeconds();
    grid.SizeColumnsToContents();
    const double autoSize = BenchSeconds() - start;

    grid.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    const double paintTop = Paint(grid);

    start = BenchSeconds();
    grid.SendMessage(WM_VSCROLL, SB_BOTTOM);
    grid.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    const double scrollEnd = BenchSeconds() - start;
    const double paintEnd = Paint(grid);

    std::printf("grid of %d rows x %d columns\n", kRows, kCols);
    Report("make the rows and cells", cells);
    Report("fill all texts (cells included)", fill);
    Report("auto-size the columns", autoSize);
    Report("fill + auto-size", fill + autoSize);
    Report("paint the visible part (one repaint)", paintTop);
    Report("scroll to the end and paint", scrollEnd);
    Report("paint at the end (one repaint)", paintEnd);
    std::printf("last visible row: %d\n", grid.GetVisibleScrollRange().maxRow);
    return 0;
}

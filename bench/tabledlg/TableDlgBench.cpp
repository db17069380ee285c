// Redraws the table dialog's picture and drags a column border on the graph control with
// mouse messages, for a usual table (7 columns, 5 rows) and a large one (12 columns, 40 rows);
// prints the median and the best time of each.
#include <afxwin.h>

#include <cstdio>

#include <vistrel.h>

#include "BenchTiming.h"
#include "CVexaGridDlg.h"
#include "InstalledProgDir.h"
#include "SystemFolders.h"
#include "TableBorders.h"
#include "TableTemplates.h"

namespace
{
void Pump()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

bool Bench(int nColumns, int nRows)
{
    CTableProp prop;
    prop.m_nCol = nColumns;
    prop.m_nRow = nRows;
    prop.m_colWidths.SetSize(nColumns);
    for (int i = 0; i < nColumns; ++i)
        prop.m_colWidths[i] = 850;
    CVexaGridDlg dlg;
    dlg.SetTableProp(prop);
    if (!dlg.Create(CVexaGridDlg::IDD, nullptr)) {
        std::printf("no dialog\n");
        return false;
    }
    dlg.ShowWindow(SW_SHOW);
    Pump();

    char szWhat[128];
    std::snprintf(szWhat, sizeof szWhat, "table picture redrawn (%d columns, %d rows)", nColumns, nRows);
    BenchPrint(szWhat, BenchTime(200, [&] {
                   dlg.Redraw();
                   dlg.ShowSelection(TRUE);
               }));

    // The middle border dragged to and fro by 2 mm: press (pick, redraw), move, release (border
    // moved, redraw), everything painted.
    const int j = nColumns / 2;
    const int nStart = dlg.m_rows[0].m_rightBorders[j - 1];
    HWND hGraph = dlg.m_graph.m_hWnd;
    double dStep = 0.2;
    std::snprintf(szWhat, sizeof szWhat, "border dragged by the mouse, one drag step (%d x %d)", nColumns, nRows);
    BenchPrint(szWhat, BenchTime(200, [&] {
                   const CArray<int, int>& b = dlg.m_rows[0].m_rightBorders;
                   const double x = CmFromTwips(b[j - 1]);
                   const double s = CmFromTwips(b[b.GetSize() - 1]) * 0.125;
                   POINT from = {};
                   POINT to = {};
                   VistrelWorldToClient(hGraph, x, -0.25 * s, &from);
                   VistrelWorldToClient(hGraph, x + dStep, -0.25 * s, &to);
                   dStep = -dStep;
                   ::SendMessageA(hGraph, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
                   ::SendMessageA(hGraph, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
                   ::SendMessageA(hGraph, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
                   Pump();
                   ::UpdateWindow(hGraph);
               }),
               "   goal < 20 ms");
    // Each step lands on whole pixels, so the border wanders a little.
    std::printf("border %d moved from %d to %d twips\n", j, nStart, dlg.m_rows[0].m_rightBorders[j - 1]);
    dlg.DestroyWindow();
    return true;
}
}  // namespace

int main()
{
    SetProgDirOverride(InstalledProgDir().c_str());
    if (!VistrelRegisterClasses()) {
        std::printf("no graph control\n");
        return 1;
    }
    return Bench(7, 5) && Bench(12, 40) ? 0 : 1;
}

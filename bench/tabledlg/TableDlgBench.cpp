// Redraws the table dialog's picture of a table of 12 columns and 40 rows, and drags a column
// border on the graph control with mouse messages; prints the median and the best time of each.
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
}  // namespace

int main()
{
    SetProgDirOverride(InstalledProgDir().c_str());
    if (!VistrelRegisterClasses()) {
        std::printf("no graph control\n");
        return 1;
    }
    CTableProp prop;
    prop.m_nCol = 12;
    prop.m_nRow = 40;
    prop.m_colWidths.SetSize(12);
    for (int i = 0; i < 12; ++i)
        prop.m_colWidths[i] = 850;
    CVexaGridDlg dlg;
    dlg.SetTableProp(prop);
    if (!dlg.Create(CVexaGridDlg::IDD, nullptr)) {
        std::printf("no dialog\n");
        return 1;
    }
    dlg.ShowWindow(SW_SHOW);
    Pump();

    BenchPrint("table picture redrawn (12 columns, 40 rows)", BenchTime(200, [&] {
                   dlg.Redraw();
                   dlg.ShowSelection(TRUE);
               }),
               "");

    // Border 6 dragged to and fro by 2 mm: press (pick and redraw), move, release (border moved
    // and redrawn), everything painted.
    HWND hGraph = dlg.m_graph.m_hWnd;
    double dStep = 0.2;
    BenchPrint("border dragged by the mouse, one drag step", BenchTime(200, [&] {
                   const CArray<int, int>& b = dlg.m_rows[0].m_rightBorders;
                   const double x = CmFromTwips(b[5]);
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
               "goal < 20 ms");
    std::printf("border 6 now at %d twips (started at 5100)\n", dlg.m_rows[0].m_rightBorders[5]);
    dlg.DestroyWindow();
    return 0;
}

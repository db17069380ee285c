// Speed of the laterally loaded pile's plug-in beyond loading and "SilentCalc": the input dialog
// made and filled with the sample, and a tab switch.
#include <afxwin.h>
#include <commctrl.h>

#include <cstdio>

#include <norvik.h>

#include "BenchTiming.h"
#include "PlugInBench.h"

namespace
{
int Measure()
{
    CPlugInBench bench("DlgPelkQ.dll", "PELKQ", "G1", "PelkQ-Beispiel.kvx");
    if (!bench.MeasureLoadAndSilentCalc())
        return 1;
    CProgDB::CProgEntry* pEntry = bench.Entry();
    const CString& strPos = bench.PositionPath();

    // The input dialog in a window of the host's, as a window session builds it.
    CWnd frame;
    frame.CreateEx(0, "STATIC", "Kalvon 2005", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 900, 640, NULL, 0);
    const int hWindowDoc = NORVIK_OpenDoc(strPos);
    BenchPrint("CreateInputDlg with all pages and SetData of the sample", BenchTime(20, [&] {
        CWnd* pDlg = reinterpret_cast<CWnd*>(pEntry->CallCreateInputDlg(&frame));
        pEntry->CallSetData(pDlg, hWindowDoc);
        delete pDlg;
    }), "   (goal: < 300 ms)");
    CWnd* pDlg = reinterpret_cast<CWnd*>(pEntry->CallCreateInputDlg(&frame));
    if (pDlg == NULL) {
        printf("The input dialog cannot be made.\n");
        return 1;
    }
    pEntry->CallSetData(pDlg, hWindowDoc);
    // A click on a tab: the selection, then the tab control's notice to the dialog.
    const HWND hTab = ::GetDlgItem(pDlg->m_hWnd, 19064);
    int nTab = 2;
    BenchPrint("Tab switch between the geometry and the soil layers", BenchTime(50, [&] {
        nTab = nTab == 2 ? 3 : 2;
        ::SendMessageA(hTab, TCM_SETCURSEL, nTab, 0);
        NMHDR nm = { hTab, 19064, static_cast<UINT>(TCN_SELCHANGE) };
        ::SendMessageA(pDlg->m_hWnd, WM_NOTIFY, 19064, reinterpret_cast<LPARAM>(&nm));
    }), "   (goal: < 50 ms)");
    delete pDlg;
    NORVIK_CloseDoc(hWindowDoc);
    frame.DestroyWindow();
    return 0;
}
}

int main(int argc, char** argv)
{
    return RunPlugInBench(argc, argv, Measure);
}

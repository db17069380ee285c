#include "TabPageLayout.h"

#include "CResizeCtrl.h"

void PlaceTabPages(CWnd* pDlg, CResizeCtrl& resize, CWnd* pTabCtrl, CWnd* pPlaceholder,
                   const std::vector<CWnd*>& pages)
{
    if (pDlg == NULL || !::IsWindow(pDlg->GetSafeHwnd()) || pTabCtrl == NULL ||
        !::IsWindow(pTabCtrl->GetSafeHwnd()) || pPlaceholder == NULL || !::IsWindow(pPlaceholder->GetSafeHwnd()))
        return;
    if (resize.GetCount() == 0) {
        // Measured in client coordinates, so that a dialog with frame or caption keeps its margins.
        CRect rcTab;
        CRect rcPlaceholder;
        pTabCtrl->GetWindowRect(&rcTab);
        pPlaceholder->GetWindowRect(&rcPlaceholder);
        pDlg->ScreenToClient(&rcTab);
        pDlg->ScreenToClient(&rcPlaceholder);
        const int m = rcTab.left;
        const int t = rcPlaceholder.top - rcTab.top;
        resize.Add(pTabCtrl->GetSafeHwnd(), 0, 0, 100, 100, m, m, -m, -m);
        resize.Add(pPlaceholder->GetSafeHwnd(), 0, 0, 100, 100, 2 * m, t + m, -2 * m, -2 * m);
    }
    CRect rcClient;
    pDlg->GetClientRect(&rcClient);
    resize.Resize(rcClient);
    CRect rcPages;
    pPlaceholder->GetWindowRect(&rcPages);
    pDlg->ScreenToClient(&rcPages);
    for (CWnd* pPage : pages) {
        if (pPage != NULL && ::IsWindow(pPage->GetSafeHwnd()))
            pPage->SetWindowPos(NULL, rcPages.left, rcPages.top, rcPages.Width(), rcPages.Height(),
                                SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The tab control lies below its pages and clips them: a repaint of its own (a tab chosen, a
    // resize) must not cover what a page's controls painted before it, such as a tree filled and
    // drawn at once or a graph control.
    if ((pTabCtrl->GetStyle() & WS_CLIPSIBLINGS) == 0)
        pTabCtrl->ModifyStyle(0, WS_CLIPSIBLINGS);
    if (::GetWindow(pTabCtrl->GetSafeHwnd(), GW_HWNDLAST) != pTabCtrl->GetSafeHwnd())
        pTabCtrl->SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

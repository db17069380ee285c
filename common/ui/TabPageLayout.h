#pragma once

#include <afxwin.h>

#include <vector>

class CResizeCtrl;

// Lays out a dialog whose pages share the area of a tab control: on the first call (the resize
// controller holds nothing yet) the tab control is anchored to all four edges with its left
// offset m as margin, and the pages' placeholder inside it with 2m and its own offset below the
// tab control's top; then both are placed for the client area and every page with a window gets
// the placeholder's rectangle. Nothing unless the dialog, the tab control and the placeholder
// are windows.
void PlaceTabPages(CWnd* pDlg, CResizeCtrl& resize, CWnd* pTabCtrl, CWnd* pPlaceholder,
                   const std::vector<CWnd*>& pages);

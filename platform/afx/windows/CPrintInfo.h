#pragma once

#include "afx.h"

#include <windows.h>

#include "TrxAfxApi.h"

class CPrintDialog;

// What one print job tells its printing steps: the pages to print, the page being printed,
// the drawing rectangle and whether to go on.
class TRXAFX_API CPrintInfo
{
public:
    CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    void SetMinPage(UINT nMinPage) { m_nMinPage = nMinPage; }
    void SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }

    CPrintDialog* m_pPD;          // the dialog the printer was chosen in; not owned, may be null
    BOOL m_bContinuePrinting;     // a step clears it to end the job after the current page
    UINT m_nCurPage;              // 1-based
    CRect m_rectDraw;             // in the page's logical units

private:
    UINT m_nMinPage;
    UINT m_nMaxPage;
};

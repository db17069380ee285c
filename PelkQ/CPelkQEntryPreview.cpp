// CPelkQEntry: "CreatePreviewDlg".
#include "CPelkQEntry.h"

#include <afxwin.h>

#include "CPelkQData.h"
#include "CPelkQPreviewDlg.h"
#include "CPlugInInputDlg.h"
#include "PelkQPreviewResource.h"

INT_PTR CPelkQEntry::CreatePreviewDlg(CWnd* pParent, CPlugInInputDlg* pInputDlg)
{
    CPelkQData* pData = pInputDlg != NULL ? dynamic_cast<CPelkQData*>(&pInputDlg->GetPositionData()) : NULL;
    if (pData == NULL)
        return 0;
    CPelkQPreviewDlg* pDlg = new CPelkQPreviewDlg;
    pDlg->SetData(pData);
    // The module data knows its preview before the preview's pages first draw.
    pData->m_pMainDlg = pInputDlg;
    pData->m_pPreviewDlg = pDlg;
    pData->m_pGraph2D = pDlg->GetGraph2D();
    pData->m_pGraphResult = pDlg->GetResultGraph();
    pData->m_pGraph3D = pDlg->GetGraph3D();
    if (!pDlg->Create(IDD_PELKQ_PREVIEW, NULL)) {
        delete pDlg;
        return 0;
    }
    // Made as a popup, since a child needs its parent at creation; the host's window holds it.
    pDlg->ModifyStyle(WS_POPUP, WS_CHILD);
    pDlg->SetParent(pParent);
    pDlg->ShowWindow(SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(pDlg);
}

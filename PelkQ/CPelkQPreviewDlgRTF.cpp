/*
 * Shows the result document on a preview page. It binds the rich-text box, starts it empty and
 * hands it to the base layout through GetControl.
 */
#include "CPelkQPreviewDlgRTF.h"

#include "PelkQPreviewResource.h"

CPelkQPreviewDlgRTF::CPelkQPreviewDlgRTF() : CPelkQPreviewPage(IDD_PELKQ_PREVIEWRTF)
{
}

CPelkQPreviewDlgRTF::~CPelkQPreviewDlgRTF()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CPelkQPreviewDlgRTF::DoDataExchange(CDataExchange* pDX)
{
    CPelkQPreviewPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PELKQ_RICHTEXT, m_richText);
}

BOOL CPelkQPreviewDlgRTF::OnInitDialog()
{
    CPelkQPreviewPage::OnInitDialog();
    m_richText.SetText("");
    return TRUE;
}

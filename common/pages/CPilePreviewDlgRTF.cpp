/*
 * Page for the result document in a rich-text box. The preview dialog fills the box when its tab
 * is chosen, and it starts empty.
 */
#include "CPilePreviewDlgRTF.h"

#include "PilePreviewResource.h"

CPilePreviewDlgRTF::CPilePreviewDlgRTF() : CPilePreviewPage(IDD_PILE_PREVIEWRTF)
{
}

CPilePreviewDlgRTF::~CPilePreviewDlgRTF()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CPilePreviewDlgRTF::DoDataExchange(CDataExchange* pDX)
{
    CPilePreviewPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PILE_PREVIEW_RICHTEXT, m_richText);
}

BOOL CPilePreviewDlgRTF::OnInitDialog()
{
    CPilePreviewPage::OnInitDialog();
    m_richText.SetText("");
    return TRUE;
}

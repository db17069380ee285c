#pragma once

#include "CPilePreviewPage.h"
#include "CRichTextCtrl.h"

// The preview's "Vorschau Ausgabe": the result document in the rich-text box.
class CPilePreviewDlgRTF : public CPilePreviewPage
{
public:
    CPilePreviewDlgRTF();
    virtual ~CPilePreviewDlgRTF();

    CRichTextCtrl m_richText;

protected:
    virtual CWnd& GetControl() override { return m_richText; }
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
};

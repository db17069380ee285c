#pragma once

#include "CPelkQPreviewPage.h"
#include "CRichTextCtrl.h"

// The preview's "Vorschau Ausgabe": the result document in the rich-text box.
class CPelkQPreviewDlgRTF : public CPelkQPreviewPage
{
public:
    CPelkQPreviewDlgRTF();
    virtual ~CPelkQPreviewDlgRTF();

    CRichTextCtrl m_richText;

protected:
    virtual CWnd& GetControl() override { return m_richText; }
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
};

#pragma once

#include "CPilePreviewDlg.h"

// The preview beside the laterally loaded pile's input dialog, with the module's texts, tips
// and templates; the module data (CPelkQData) draws its sketches and result diagrams.
class CPelkQPreviewDlg : public CPilePreviewDlg
{
public:
    CPelkQPreviewDlg();

    // The module data (CPelkQData*); NULL lets the preview go of it.
    virtual void SetData(void* pData) override;
};

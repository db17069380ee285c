#pragma once

#include "CPilePreviewDlg.h"

// The preview beside the axially loaded pile's input dialog, with the module's texts, tips,
// button pictures and templates; the module data (CPelkData) draws its sketches and its result
// sketch.
class CPelkPreviewDlg : public CPilePreviewDlg
{
public:
    CPelkPreviewDlg();

    // The module data (CPelkData*); NULL lets the preview go of it.
    virtual void SetData(void* pData) override;
};

#pragma once

#include <afxwin.h>

// The class of the preview dialog's "bearbeiten" and "drucken" buttons and of buttons of the
// document-editor page; a plain push button.
class CButtonST : public CButton
{
public:
    CButtonST() = default;
    virtual ~CButtonST();
};

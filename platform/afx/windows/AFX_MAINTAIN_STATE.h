#pragma once

#include "AFX_MODULE_STATE.h"

// Scope guard: makes a module current for the scope and restores the previous one on every
// exit, exceptions included. The outermost guard of a thread is an idle point.
class TRXAFX_API AFX_MAINTAIN_STATE
{
public:
    explicit AFX_MAINTAIN_STATE(AFX_MODULE_STATE* state);
    ~AFX_MAINTAIN_STATE();
    AFX_MAINTAIN_STATE(const AFX_MAINTAIN_STATE&) = delete;
    AFX_MAINTAIN_STATE& operator=(const AFX_MAINTAIN_STATE&) = delete;

private:
    AFX_MODULE_STATE* m_pPrevState;
};

// First statement of every exported entry of a plug-in.
#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE _afxManageState(p)

/*
 * Enters the library before switching the module, and restores the module before leaving the
 * library.
 */
#include "AFX_MAINTAIN_STATE.h"

#include "AFX_THREAD_STATE.h"

AFX_MAINTAIN_STATE::AFX_MAINTAIN_STATE(AFX_MODULE_STATE* state)
{
    AfxEnterLibrary();
    m_pPrevState = AfxSetModuleState(state);
}

AFX_MAINTAIN_STATE::~AFX_MAINTAIN_STATE()
{
    AfxSetModuleState(m_pPrevState);
    AfxLeaveLibrary();
}

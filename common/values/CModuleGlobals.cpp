#include "CModuleGlobals.h"

BOOL CModuleGlobals::Startup()
{
    if (m_bStarted)
        return m_pszFailed == nullptr;
    m_bStarted = true;
    m_pszFailed = nullptr;
    for (; m_nBuilt < m_nSteps; ++m_nBuilt) {
        const Step& step = m_pSteps[m_nBuilt];
        try {
            if (step.pfnBuild)
                step.pfnBuild();
        } catch (...) {
            // The loader must not see an exception; the caller decides what a failed load means.
            m_pszFailed = step.pszName;
            return FALSE;
        }
    }
    return TRUE;
}

void CModuleGlobals::Shutdown()
{
    while (m_nBuilt > 0) {
        const Step& step = m_pSteps[--m_nBuilt];
        try {
            if (step.pfnDestroy)
                step.pfnDestroy();
        } catch (...) {
            // Unloading goes on: the remaining globals must still be freed.
        }
    }
    m_bStarted = false;
}

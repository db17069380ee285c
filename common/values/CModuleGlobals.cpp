#include "CModuleGlobals.h"

#include <afxwin.h>

#include <exception>

#include "CTraceFile.h"

namespace {

// Trace line of a step that failed (developer text, not shown to users).
const char* const kTraceFailed = "CModuleGlobals::Startup(): %s failed: %s";
const char* const kUnknownReason = "unknown exception";

void TraceFailedStep(const char* pszStep, const char* pszReason)
{
    CString strLine;
    strLine.Format(kTraceFailed, pszStep, pszReason);
    CTraceFile::Startup().WriteLine(strLine);
}

}  // namespace

BOOL CModuleGlobals::Startup()
{
    if (m_bStarted)
        return m_pszFailed == nullptr;
    m_bStarted = true;
    m_pszFailed = nullptr;
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    for (; m_nBuilt < m_nSteps; ++m_nBuilt) {
        const Step& step = m_pSteps[m_nBuilt];
        // The loader must not see an exception; the caller decides what a failed load means.
        CString strReason;
        try {
            if (step.pfnBuild)
                step.pfnBuild();
            continue;
        } catch (CException* e) {
            char szText[512] = "";
            strReason = e->GetErrorMessage(szText, sizeof szText) ? szText : e->GetRuntimeClass()->m_lpszClassName;
            e->Delete();
        } catch (const std::exception& e) {
            strReason = e.what();
        } catch (...) {
            strReason = kUnknownReason;
        }
        m_pszFailed = step.pszName;
        TraceFailedStep(step.pszName, strReason);
        return FALSE;
    }
    return TRUE;
}

void CModuleGlobals::Shutdown()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    while (m_nBuilt > 0) {
        const Step& step = m_pSteps[--m_nBuilt];
        try {
            if (step.pfnDestroy)
                step.pfnDestroy();
        } catch (CException* e) {
            e->Delete();   // unloading goes on: the remaining globals must still be freed
        } catch (...) {
        }
    }
    m_bStarted = false;
}

BOOL CModuleGlobals::OnDllMain(DWORD dwReason, LPVOID lpReserved)
{
    if (dwReason == DLL_PROCESS_ATTACH)
        return Startup();
    if (dwReason == DLL_PROCESS_DETACH && lpReserved == nullptr)
        Shutdown();
    return TRUE;
}

/*
 * Host object handed to the VBScript engine. It keeps the first error the engine reports during a
 * step in m_error, and it tells the engine that it may show no user interface. Its reference count
 * starts at 1, the reference its creator holds, and the engine takes its own through AddRef. Its
 * other notifications are accepted and ignored. The recorded error stays until someone resets it
 * through Error(), so a later report in the same step cannot replace it.
 */
#include "CMkScriptSite.h"

#include "MkGuids.h"

CMkScriptSite::CMkScriptSite() : m_nRefs(1)
{
}

STDMETHODIMP CMkScriptSite::QueryInterface(REFIID riid, void** ppv)
{
    if (ppv == nullptr)
        return E_POINTER;
    // IUnknown and IActiveScriptSite share one pointer, and each success adds a reference that the
    // caller must release.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IActiveScriptSite))
        *ppv = static_cast<IActiveScriptSite*>(this);
    else if (IsEqualIID(riid, kIidActiveScriptSiteUIControl))
        *ppv = static_cast<IActiveScriptSiteUIControl*>(this);
    else {
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) CMkScriptSite::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&m_nRefs));
}

STDMETHODIMP_(ULONG) CMkScriptSite::Release()
{
    const LONG n = InterlockedDecrement(&m_nRefs);
    // The destructor is private, so this is the only way the object is destroyed: when the last
    // reference goes.
    if (n == 0)
        delete this;
    return static_cast<ULONG>(n);
}

STDMETHODIMP CMkScriptSite::GetLCID(LCID* plcid)
{
    return E_NOTIMPL;
}

STDMETHODIMP CMkScriptSite::GetItemInfo(LPCOLESTR pstrName, DWORD dwReturnMask, IUnknown** ppiunkItem,
                                        ITypeInfo** ppti)
{
    return TYPE_E_ELEMENTNOTFOUND;
}

STDMETHODIMP CMkScriptSite::GetDocVersionString(BSTR* pbstrVersion)
{
    return E_NOTIMPL;
}

STDMETHODIMP CMkScriptSite::OnScriptTerminate(const VARIANT* pvarResult, const EXCEPINFO* pexcepinfo)
{
    return S_OK;
}

STDMETHODIMP CMkScriptSite::OnStateChange(SCRIPTSTATE ssScriptState)
{
    return S_OK;
}

STDMETHODIMP CMkScriptSite::OnScriptError(IActiveScriptError* pscripterror)
{
    if (pscripterror == nullptr)
        return S_OK;
    // The first error of a step is the one that stopped it.
    if (m_error.bSet)
        return S_OK;
    m_error = MkScriptError();
    m_error.bSet = true;
    EXCEPINFO info = {};
    if (SUCCEEDED(pscripterror->GetExceptionInfo(&info))) {
        if (info.pfnDeferredFillIn != nullptr)
            info.pfnDeferredFillIn(&info);
        // When the engine gives only the short code, it is turned into a control-facility error,
        // so wCode 11 becomes 0x800A000B, from which MkErrorNumber reads 11 again.
        m_error.hrCode = info.scode != 0 ? info.scode : MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, info.wCode);
        if (info.bstrDescription != nullptr)
            m_error.strDescription = info.bstrDescription;
        // The strings of EXCEPINFO belong to the caller; the description has already been copied,
        // so all three are freed here.
        SysFreeString(info.bstrSource);
        SysFreeString(info.bstrDescription);
        SysFreeString(info.bstrHelpFile);
    }
    DWORD nCookie = 0;     // the low half of the cookie given to the parse
    ULONG nLine = 0;
    LONG nColumn = 0;
    if (SUCCEEDED(pscripterror->GetSourcePosition(&nCookie, &nLine, &nColumn))) {
        m_error.nCookie = nCookie;
        m_error.nLine = nLine;
        m_error.nColumn = nColumn;
    }
    return S_OK;
}

STDMETHODIMP CMkScriptSite::OnEnterScript()
{
    return S_OK;
}

STDMETHODIMP CMkScriptSite::OnLeaveScript()
{
    return S_OK;
}

STDMETHODIMP CMkScriptSite::GetUIBehavior(SCRIPTUICITEM UicItem, SCRIPTUICHANDLING* pUicHandling)
{
    if (pUicHandling == nullptr)
        return E_POINTER;
    // Scripts run inside a host that may have no user in front of it.
    *pUicHandling = SCRIPTUICHANDLING_NOUIDEFAULT;
    return S_OK;
}

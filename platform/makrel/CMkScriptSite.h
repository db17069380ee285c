#pragma once

#include <windows.h>
#include <activscp.h>

#include <string>

// The last error the engine reported, with its place (line from 0, column from 0) and the
// cookie of the text it lies in.
struct MkScriptError
{
    bool bSet = false;
    HRESULT hrCode = S_OK;           // the engine's error code
    std::wstring strDescription;     // the engine's, often empty
    ULONG nLine = 0;
    LONG nColumn = 0;
    DWORDLONG nCookie = 0;
};

// The engine's host side: collects errors instead of showing them and keeps the engine's
// message and input boxes from opening. Reference counted; the session holds one reference.
class CMkScriptSite : public IActiveScriptSite, public IActiveScriptSiteUIControl
{
public:
    CMkScriptSite();

    MkScriptError& Error() { return m_error; }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    // IActiveScriptSite
    STDMETHODIMP GetLCID(LCID* plcid) override;
    STDMETHODIMP GetItemInfo(LPCOLESTR pstrName, DWORD dwReturnMask, IUnknown** ppiunkItem,
                             ITypeInfo** ppti) override;
    STDMETHODIMP GetDocVersionString(BSTR* pbstrVersion) override;
    STDMETHODIMP OnScriptTerminate(const VARIANT* pvarResult, const EXCEPINFO* pexcepinfo) override;
    STDMETHODIMP OnStateChange(SCRIPTSTATE ssScriptState) override;
    STDMETHODIMP OnScriptError(IActiveScriptError* pscripterror) override;
    STDMETHODIMP OnEnterScript() override;
    STDMETHODIMP OnLeaveScript() override;

    // IActiveScriptSiteUIControl
    STDMETHODIMP GetUIBehavior(SCRIPTUICITEM UicItem, SCRIPTUICHANDLING* pUicHandling) override;

private:
    virtual ~CMkScriptSite() = default;

    LONG m_nRefs;
    MkScriptError m_error;
};

#pragma once

#include <oaidl.h>
#include <windows.h>

#include <string>

// What the dispatch interfaces of the controls share: IUnknown, no type information, the
// texts of their calls and the exception of a failed call. The owner frees the object;
// reference counts are kept only for the callers' bookkeeping.
class CVtDispatchBase : public IDispatch
{
public:
    CVtDispatchBase();
    virtual ~CVtDispatchBase();
    CVtDispatchBase(const CVtDispatchBase&) = delete;
    CVtDispatchBase& operator=(const CVtDispatchBase&) = delete;

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP GetTypeInfoCount(UINT* pctinfo) override;
    STDMETHODIMP GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override;

    // Texts of the calls are Windows-1252.
    static std::string FromBstr(BSTR bstr);
    static BSTR ToBstr(const std::string& strText);
    // Fills the caller's exception information; answers DISP_E_EXCEPTION.
    static HRESULT Fail(EXCEPINFO* pExcepInfo, const char* pszSource, const std::string& strText);

private:
    ULONG m_nRefs;
};

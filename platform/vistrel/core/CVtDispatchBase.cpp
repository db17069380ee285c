/*
 * Supplies what the controls' dispatch objects share: IUnknown, the absence of type information,
 * conversion between BSTR and Windows-1252 text, and the filling of EXCEPINFO for a failed call.
 * The reference count starts at 1, and Release keeps it from dropping below 1 and never deletes
 * the object.
 */
#include "CVtDispatchBase.h"

#include <oleauto.h>

CVtDispatchBase::CVtDispatchBase() : m_nRefs(1)
{
}

CVtDispatchBase::~CVtDispatchBase() = default;

STDMETHODIMP CVtDispatchBase::QueryInterface(REFIID riid, void** ppv)
{
    if (ppv == nullptr)
        return E_POINTER;
    // Only IUnknown and IDispatch are offered, and both resolve to the same pointer.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch)) {
        *ppv = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) CVtDispatchBase::AddRef()
{
    return ++m_nRefs;
}

STDMETHODIMP_(ULONG) CVtDispatchBase::Release()
{
    // Releasing at a count of 1 answers 1 and leaves the object alive.
    return m_nRefs > 1 ? --m_nRefs : 1;
}

STDMETHODIMP CVtDispatchBase::GetTypeInfoCount(UINT* pctinfo)
{
    if (pctinfo == nullptr)
        return E_POINTER;
    *pctinfo = 0;
    return S_OK;
}

STDMETHODIMP CVtDispatchBase::GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo)
{
    if (ppTInfo != nullptr)
        *ppTInfo = nullptr;
    // There is no type information, so every index is reported as bad.
    return DISP_E_BADINDEX;
}

std::string CVtDispatchBase::FromBstr(BSTR bstr)
{
    const int nWide = static_cast<int>(::SysStringLen(bstr));
    // A null or empty BSTR gives empty text, since SysStringLen answers 0 for both.
    if (nWide == 0)
        return std::string();
    // The first call measures the converted length, and the second converts into a string of
    // exactly that size.
    const int nLength = ::WideCharToMultiByte(1252, 0, bstr, nWide, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(nLength), '\0');
    ::WideCharToMultiByte(1252, 0, bstr, nWide, &text[0], nLength, nullptr, nullptr);
    return text;
}

BSTR CVtDispatchBase::ToBstr(const std::string& strText)
{
    const int nLength = static_cast<int>(strText.size());
    const int nWide = ::MultiByteToWideChar(1252, 0, strText.data(), nLength, nullptr, 0);
    BSTR bstr = ::SysAllocStringLen(nullptr, static_cast<UINT>(nWide));
    if (bstr != nullptr)
        ::MultiByteToWideChar(1252, 0, strText.data(), nLength, bstr, nWide);
    return bstr;
}

HRESULT CVtDispatchBase::Fail(EXCEPINFO* pExcepInfo, const char* pszSource, const std::string& strText)
{
    if (pExcepInfo != nullptr) {
        *pExcepInfo = EXCEPINFO();
        pExcepInfo->bstrSource = ToBstr(pszSource);
        pExcepInfo->bstrDescription = ToBstr(strText);
        pExcepInfo->scode = E_FAIL;
    }
    return DISP_E_EXCEPTION;
}

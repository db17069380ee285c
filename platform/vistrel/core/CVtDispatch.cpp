#include "CVtDispatch.h"

#include <oleauto.h>

#include <limits>

namespace {

const char* const kInternalError = "Interner Fehler des Grafik-Steuerelements.";

BSTR ToBstr(const std::string& strText)
{
    const int nLength = static_cast<int>(strText.size());
    const int nWide = ::MultiByteToWideChar(1252, 0, strText.data(), nLength, nullptr, 0);
    BSTR bstr = ::SysAllocStringLen(nullptr, static_cast<UINT>(nWide));
    if (bstr != nullptr)
        ::MultiByteToWideChar(1252, 0, strText.data(), nLength, bstr, nWide);
    return bstr;
}

HRESULT Fail(EXCEPINFO* pExcepInfo, const std::string& strText)
{
    if (pExcepInfo != nullptr) {
        *pExcepInfo = EXCEPINFO();
        pExcepInfo->bstrSource = ToBstr("Vistrel");
        pExcepInfo->bstrDescription = ToBstr(strText);
        pExcepInfo->scode = E_FAIL;
    }
    return DISP_E_EXCEPTION;
}

}  // namespace

CVtDispatch::CVtDispatch(const CVtMethodTable& table)
    : m_table(table), m_nRefs(1), m_nCallLimit(std::numeric_limits<size_t>::max())
{
}

CVtDispatch::~CVtDispatch() = default;

STDMETHODIMP CVtDispatch::QueryInterface(REFIID riid, void** ppv)
{
    if (ppv == nullptr)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch)) {
        *ppv = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) CVtDispatch::AddRef()
{
    return ++m_nRefs;
}

STDMETHODIMP_(ULONG) CVtDispatch::Release()
{
    return m_nRefs > 1 ? --m_nRefs : 1;
}

STDMETHODIMP CVtDispatch::GetTypeInfoCount(UINT* pctinfo)
{
    if (pctinfo == nullptr)
        return E_POINTER;
    *pctinfo = 0;
    return S_OK;
}

STDMETHODIMP CVtDispatch::GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo)
{
    if (ppTInfo != nullptr)
        *ppTInfo = nullptr;
    return DISP_E_BADINDEX;
}

STDMETHODIMP CVtDispatch::GetIDsOfNames(REFIID, LPOLESTR* rgszNames, UINT cNames, LCID, DISPID* rgDispId)
{
    if (rgszNames == nullptr || rgDispId == nullptr)
        return E_POINTER;
    HRESULT hr = S_OK;
    for (UINT i = 0; i < cNames; ++i) {
        char szName[64] = "";
        ::WideCharToMultiByte(1252, 0, rgszNames[i], -1, szName, sizeof(szName) - 1, nullptr, nullptr);
        const VtMethod* pMethod = i == 0 ? m_table.Find(szName) : nullptr;
        rgDispId[i] = pMethod != nullptr ? pMethod->id : DISPID_UNKNOWN;
        if (pMethod == nullptr)
            hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
}

STDMETHODIMP CVtDispatch::Invoke(DISPID dispIdMember, REFIID, LCID, WORD wFlags, DISPPARAMS* pDispParams,
                                 VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr)
{
    const VtMethod* pMethod = m_table.Find(dispIdMember);
    if (pMethod == nullptr || (wFlags & DISPATCH_METHOD) == 0)
        return DISP_E_MEMBERNOTFOUND;
    CVtCall call;
    const HRESULT hrDecode = call.Decode(*pMethod, pDispParams, puArgErr);
    if (FAILED(hrDecode))
        return hrDecode;

    std::string strLine = call.Format();
    VARIANT result;
    ::VariantInit(&result);
    result.vt = pMethod->vtResult;
    result.dblVal = 0.0;   // also clears the integer members
    try {
        OnCall(call, result);
    } catch (const CVtError& e) {
        Log(strLine + " ! " + e.what());
        return Fail(pExcepInfo, e.what());
    } catch (...) {
        Log(strLine + " ! " + kInternalError);
        return Fail(pExcepInfo, kInternalError);
    }
    if (pMethod->vtResult == VT_I4)
        strLine += " = " + std::to_string(result.lVal);
    else if (pMethod->vtResult == VT_R8)
        strLine += " = " + CVtCall::FormatNumber(result.dblVal);
    Log(std::move(strLine));
    if (pVarResult != nullptr) {
        ::VariantClear(pVarResult);
        *pVarResult = result;
    }
    return S_OK;
}

std::string CVtDispatch::CallsText() const
{
    std::string text;
    for (const std::string& line : m_calls)
        text += line + "\n";
    return text;
}

std::vector<std::string> CVtDispatch::Calls(const char* pszName) const
{
    const std::string prefix = std::string(pszName != nullptr ? pszName : "") + "(";
    std::vector<std::string> lines;
    for (const std::string& line : m_calls)
        if (line.compare(0, prefix.size(), prefix) == 0)
            lines.push_back(line);
    return lines;
}

void CVtDispatch::Log(std::string strLine)
{
    if (m_nCallLimit == 0)
        return;
    while (m_calls.size() >= m_nCallLimit)
        m_calls.pop_front();
    m_calls.push_back(std::move(strLine));
}

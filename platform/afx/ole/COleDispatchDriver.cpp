/*
 * Turns a VTS_ type list and C variable arguments into a VARIANT array, calls IDispatch::Invoke on
 * the driver's interface, and converts the result to the asked type. CArgumentList holds the
 * arguments and frees the strings made for them when the call ends, whether it returns or throws.
 * A failed call or a failed result conversion goes through ThrowCallFailed, which builds and
 * throws a COleDispatchException. Texts cross the interface in Windows-1252, not the thread's ANSI
 * code page.
 */
#include "COleDispatchDriver.h"

#include <oleauto.h>

#include <cstring>
#include <vector>

#include "COleDispatchException.h"
#include "CString.h"

namespace {

// Texts of the class library that users see.
const char* const kCallFailed = "Das Steuerelement hat den Aufruf %ld abgelehnt (Fehler 0x%08lX).";

// A text of the caller in Windows-1252 as an automation string (null stays null).
BSTR AllocBstr(const char* pszText)
{
    if (pszText == nullptr)
        return nullptr;
    const int nLength = static_cast<int>(strlen(pszText));
    // The first call only measures the wide length, and the second converts into the string
    // allocated with exactly that length; an empty text gives a zero-length string.
    const int nWide = ::MultiByteToWideChar(1252, 0, pszText, nLength, nullptr, 0);
    BSTR bstr = ::SysAllocStringLen(nullptr, static_cast<UINT>(nWide));
    if (bstr == nullptr)
        AfxThrowMemoryException();
    ::MultiByteToWideChar(1252, 0, pszText, nLength, bstr, nWide);
    return bstr;
}

CString FromBstr(BSTR bstr)
{
    CString strText;
    // SysStringLen answers 0 for a null string too, so null and empty both give an empty CString.
    const int nWide = static_cast<int>(::SysStringLen(bstr));
    if (nWide == 0)
        return strText;
    const int nLength = ::WideCharToMultiByte(1252, 0, bstr, nWide, nullptr, 0, nullptr, nullptr);
    ::WideCharToMultiByte(1252, 0, bstr, nWide, strText.GetBufferSetLength(nLength), nLength, nullptr, nullptr);
    strText.ReleaseBuffer(nLength);
    return strText;
}

// The arguments of one call; frees the strings it made however the call ends.
class CArgumentList
{
public:
    explicit CArgumentList(size_t nCount) : m_args(nCount) { m_strings.reserve(nCount); }
    ~CArgumentList()
    {
        for (BSTR bstr : m_strings)
            ::SysFreeString(bstr);
    }
    CArgumentList(const CArgumentList&) = delete;
    CArgumentList& operator=(const CArgumentList&) = delete;

    VARIANT& operator[](size_t i) { return m_args[i]; }
    // DISPPARAMS gets a null array when there are no arguments.
    VARIANT* Data() { return m_args.empty() ? nullptr : m_args.data(); }
    // Keeps non-null strings for the destructor and passes the value through, so it can wrap an
    // allocation inline.
    BSTR Own(BSTR bstr)
    {
        if (bstr != nullptr)
            m_strings.push_back(bstr);
        return bstr;
    }

private:
    std::vector<VARIANT> m_args;    // value-initialised: VT_EMPTY
    std::vector<BSTR> m_strings;
};

void ZeroResult(VARTYPE vtRet, void* pvRet)
{
    if (pvRet == nullptr)
        return;
    switch (vtRet) {
    case VT_I2: *static_cast<short*>(pvRet) = 0; break;
    case VT_I4: *static_cast<long*>(pvRet) = 0; break;
    case VT_R4: *static_cast<float*>(pvRet) = 0.0f; break;
    case VT_R8: *static_cast<double*>(pvRet) = 0.0; break;
    case VT_BOOL: *static_cast<BOOL*>(pvRet) = FALSE; break;
    default: break;
    }
}

[[noreturn]] void ThrowCallFailed(DISPID dwDispID, HRESULT hr, EXCEPINFO& info)
{
    // A deferred fill-in must run before the description, help context and code are read.
    if (hr == DISP_E_EXCEPTION && info.pfnDeferredFillIn != nullptr)
        info.pfnDeferredFillIn(&info);
    CString strDescription;
    if (hr == DISP_E_EXCEPTION && info.bstrDescription != nullptr)
        strDescription = FromBstr(info.bstrDescription);
    if (strDescription.IsEmpty())
        strDescription.Format(kCallFailed, static_cast<long>(dwDispID), static_cast<unsigned long>(hr));
    COleDispatchException* e = new COleDispatchException(strDescription, info.dwHelpContext, info.wCode);
    // The control's own scode wins over DISP_E_EXCEPTION when it gave one; otherwise the HRESULT
    // is kept.
    e->m_scError = hr == DISP_E_EXCEPTION && info.scode != 0 ? info.scode : hr;
    if (info.bstrSource != nullptr)
        e->m_strSource = FromBstr(info.bstrSource);
    ::SysFreeString(info.bstrSource);
    ::SysFreeString(info.bstrDescription);
    ::SysFreeString(info.bstrHelpFile);
    // Thrown by pointer, after the EXCEPINFO strings have been copied and freed.
    throw e;
}

}  // namespace

COleDispatchDriver::COleDispatchDriver() : m_lpDispatch(nullptr), m_bAutoRelease(TRUE)
{
}

COleDispatchDriver::COleDispatchDriver(LPDISPATCH lpDispatch, BOOL bAutoRelease)
    : m_lpDispatch(lpDispatch), m_bAutoRelease(bAutoRelease)
{
}

COleDispatchDriver::~COleDispatchDriver()
{
    ReleaseDispatch();
}

void COleDispatchDriver::ReleaseDispatch()
{
    // The interface is released only when the driver owns it, but the pointer is cleared either
    // way, so a second call does nothing.
    if (m_lpDispatch != nullptr && m_bAutoRelease)
        m_lpDispatch->Release();
    m_lpDispatch = nullptr;
}

void COleDispatchDriver::InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                                      const BYTE* pbParamInfo, ...)
{
    va_list argList;
    va_start(argList, pbParamInfo);
    // va_end must run on the exception path as well, so the error is rethrown after it.
    try {
        InvokeHelperV(dwDispID, wFlags, vtRet, pvRet, pbParamInfo, argList);
    } catch (...) {
        va_end(argList);
        throw;
    }
    va_end(argList);
}

void COleDispatchDriver::InvokeHelperV(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                                       const BYTE* pbParamInfo, va_list argList)
{
    // Without an interface nothing is called and the result reads as 0.
    if (m_lpDispatch == nullptr) {
        ZeroResult(vtRet, pvRet);
        return;
    }
    // Each VTS_ code is one byte, so the string length is the argument count: VTS_I4 VTS_BSTR
    // gives 2, and the long goes to slot 1 and the text to slot 0.
    const size_t nCount = pbParamInfo != nullptr ? strlen(reinterpret_cast<const char*>(pbParamInfo)) : 0;
    CArgumentList args(nCount);
    // The interface takes its arguments last to first.
    for (size_t i = 0; i < nCount; ++i) {
        VARIANT& arg = args[nCount - 1 - i];
        // VTS_PI4, VTS_PR4, VTS_PR8 mark the by-reference types with 0x40.
        const BYTE nType = pbParamInfo[i];
        // VTS_PR8 is 0x45: bit 0x40 is set and 0x05 is left, so the VARIANT type is VT_BYREF |
        // VT_R8.
        arg.vt = (nType & 0x40) != 0 ? static_cast<VARTYPE>(VT_BYREF | (nType & 0x3F)) : nType;
        switch (arg.vt) {
        // Short and float arguments arrive promoted to int and double by the variadic call, so
        // they are read as such and narrowed.
        case VT_I2: arg.iVal = static_cast<SHORT>(va_arg(argList, int)); break;
        case VT_I4: arg.lVal = va_arg(argList, long); break;
        case VT_R4: arg.fltVal = static_cast<float>(va_arg(argList, double)); break;
        case VT_R8: arg.dblVal = va_arg(argList, double); break;
        case VT_BOOL: arg.boolVal = va_arg(argList, BOOL) ? VARIANT_TRUE : VARIANT_FALSE; break;
        case VT_BSTR: arg.bstrVal = args.Own(AllocBstr(va_arg(argList, const char*))); break;
        case VT_VARIANT: {
            const VARIANT* pSource = va_arg(argList, const VARIANT*);
            if (pSource != nullptr)
                arg = *pSource;   // the caller keeps it alive for the call
            else {
                arg.vt = VT_ERROR;
                arg.scode = DISP_E_PARAMNOTFOUND;
            }
            break;
        }
        case VT_BYREF | VT_I4: arg.plVal = va_arg(argList, long*); break;
        case VT_BYREF | VT_R4: arg.pfltVal = va_arg(argList, float*); break;
        case VT_BYREF | VT_R8: arg.pdblVal = va_arg(argList, double*); break;
        // Any other type code raises an invalid-argument exception before anything is called;
        // strings made so far are freed by the argument list.
        default: AfxThrowInvalidArgException();
        }
    }

    DISPPARAMS params = { args.Data(), nullptr, static_cast<UINT>(nCount), 0 };
    // A property put names its last argument as the property's new value.
    DISPID dispidPut = DISPID_PROPERTYPUT;
    // Because the arguments are reversed, the caller's last argument sits in slot 0, which is the
    // slot the single named DISPID refers to.
    if ((wFlags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0 && nCount > 0) {
        params.rgdispidNamedArgs = &dispidPut;
        params.cNamedArgs = 1;
    }
    VARIANT result;
    ::VariantInit(&result);
    EXCEPINFO info = {};
    UINT nArgErr = 0;
    const HRESULT hr = m_lpDispatch->Invoke(dwDispID, IID_NULL, LOCALE_USER_DEFAULT, wFlags, &params,
                                            vtRet == VT_EMPTY ? nullptr : &result, &info, &nArgErr);
    if (FAILED(hr))
        ThrowCallFailed(dwDispID, hr, info);
    if (vtRet == VT_EMPTY || pvRet == nullptr) {
        ::VariantClear(&result);
        return;
    }
    // Converted in place, e.g. a VT_I2 result of 5 asked as VT_R8 becomes 5.0; a conversion
    // failure is raised like a failed call.
    const HRESULT hrChange = ::VariantChangeType(&result, &result, 0, vtRet);
    if (FAILED(hrChange)) {
        ::VariantClear(&result);
        EXCEPINFO none = {};
        ThrowCallFailed(dwDispID, hrChange, none);
    }
    switch (vtRet) {
    case VT_I2: *static_cast<short*>(pvRet) = result.iVal; break;
    case VT_I4: *static_cast<long*>(pvRet) = result.lVal; break;
    case VT_R4: *static_cast<float*>(pvRet) = result.fltVal; break;
    case VT_R8: *static_cast<double*>(pvRet) = result.dblVal; break;
    // VARIANT_TRUE (-1) is stored as TRUE (1).
    case VT_BOOL: *static_cast<BOOL*>(pvRet) = result.boolVal != VARIANT_FALSE; break;
    default: break;
    }
    ::VariantClear(&result);
}

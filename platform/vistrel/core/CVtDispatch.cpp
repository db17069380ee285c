/*
 * Serves the dispatch interface of a graph control. Names resolve through the method table. Each
 * Invoke decodes the call, formats its log line before running it, passes it to the derived
 * OnCall, and then logs the line with its result or its failure text. A CVtError becomes a
 * dispatch exception carrying its text, any other exception from OnCall gets the fixed
 * internal-error text, and any exception escaping elsewhere becomes E_OUTOFMEMORY. The call list
 * is a deque trimmed from the front.
 */
#include "CVtDispatch.h"

#include <oleauto.h>

#include <limits>

namespace {

const char* const kInternalError = "Interner Fehler des Grafik-Steuerelements.";
const char* const kSource = "Vistrel";

}  // namespace

// There is no limit by default, so every call is kept until SetCallLimit is called.
CVtDispatch::CVtDispatch(const CVtMethodTable& table)
    : m_table(table), m_nCallLimit(std::numeric_limits<size_t>::max())
{
}

CVtDispatch::~CVtDispatch() = default;

STDMETHODIMP CVtDispatch::GetIDsOfNames(REFIID, LPOLESTR* rgszNames, UINT cNames, LCID, DISPID* rgDispId)
{
    if (rgszNames == nullptr || rgDispId == nullptr)
        return E_POINTER;
    HRESULT hr = S_OK;
    for (UINT i = 0; i < cNames; ++i) {
        // At most 63 bytes are written, so the zeroed last byte keeps the name terminated.
        char szName[64] = "";
        ::WideCharToMultiByte(1252, 0, rgszNames[i], -1, szName, sizeof(szName) - 1, nullptr, nullptr);
        // Only the first name can be a method. Any further names, which would be parameter names,
        // get DISPID_UNKNOWN and the call answers DISP_E_UNKNOWNNAME.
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
    // No exception may reach the caller through COM: decoding, logging and the error info
    // allocate too. Running out of memory there fails the call without another word.
    try {
        return InvokeChecked(dispIdMember, wFlags, pDispParams, pVarResult, pExcepInfo, puArgErr);
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

HRESULT CVtDispatch::InvokeChecked(DISPID dispIdMember, WORD wFlags, DISPPARAMS* pDispParams, VARIANT* pVarResult,
                                   EXCEPINFO* pExcepInfo, UINT* puArgErr)
{
    const VtMethod* pMethod = m_table.Find(dispIdMember);
    // A property get or put without DISPATCH_METHOD is treated as an unknown member.
    if (pMethod == nullptr || (wFlags & DISPATCH_METHOD) == 0)
        return DISP_E_MEMBERNOTFOUND;
    CVtCall call;
    const HRESULT hrDecode = call.Decode(*pMethod, pDispParams, puArgErr);
    if (FAILED(hrDecode))
        return hrDecode;

    // The line is built before OnCall, so a failing call is still logged with its arguments.
    std::string strLine = call.Format();
    VARIANT result;
    ::VariantInit(&result);
    result.vt = pMethod->vtResult;
    result.dblVal = 0.0;   // also clears the integer members
    try {
        OnCall(call, result);
    } catch (const CVtError& e) {
        Log(strLine + " ! " + e.what());
        return Fail(pExcepInfo, kSource, e.what());
    } catch (...) {
        Log(strLine + " ! " + kInternalError);
        return Fail(pExcepInfo, kSource, kInternalError);
    }
    // Only VT_I4 and VT_R8 results are appended, as in GetTextWidth(2.5, "A") = 12.25.
    if (pMethod->vtResult == VT_I4)
        strLine += " = " + std::to_string(result.lVal);
    else if (pMethod->vtResult == VT_R8)
        strLine += " = " + CVtCall::FormatNumber(result.dblVal);
    Log(std::move(strLine));
    // The caller's variant is cleared and then receives the result; a null pVarResult simply drops
    // it.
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
    // Matching on the name plus "(" keeps DrawText from also picking up DrawTextLine lines.
    const std::string prefix = std::string(pszName != nullptr ? pszName : "") + "(";
    std::vector<std::string> lines;
    for (const std::string& line : m_calls)
        if (line.compare(0, prefix.size(), prefix) == 0)
            lines.push_back(line);
    return lines;
}

void CVtDispatch::Log(std::string strLine)
{
    // A limit of 0 turns logging off.
    if (m_nCallLimit == 0)
        return;
    // The oldest lines are dropped until one more fits, so a lowered limit takes effect at the
    // next call.
    while (m_calls.size() >= m_nCallLimit)
        m_calls.pop_front();
    m_calls.push_back(std::move(strLine));
}

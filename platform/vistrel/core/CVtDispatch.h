#pragma once

#include <oaidl.h>
#include <windows.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "CVtCall.h"
#include "CVtDispatchBase.h"
#include "CVtMethodTable.h"

// A failure of a control method; the caller gets it as the dispatch exception with this text.
class CVtError : public std::runtime_error
{
public:
    explicit CVtError(const std::string& strText) : std::runtime_error(strText) {}
};

// The dispatch interface of a graph control: checks each call against the method table,
// writes it to the call list and hands it to OnCall. The owner frees the object; reference
// counts are kept only for the callers' bookkeeping.
class CVtDispatch : public CVtDispatchBase
{
public:
    explicit CVtDispatch(const CVtMethodTable& table);
    virtual ~CVtDispatch();
    CVtDispatch(const CVtDispatch&) = delete;
    CVtDispatch& operator=(const CVtDispatch&) = delete;

    // IDispatch
    STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid,
                               DISPID* rgDispId) override;
    STDMETHODIMP Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                        VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) override;

    // The call list: one line per call, "Name(arguments)", with " = result" for methods that
    // answer a value and " ! text" for a call that failed. Oldest lines go beyond the limit.
    const std::deque<std::string>& Calls() const { return m_calls; }
    std::string CallsText() const;   // the lines, each ended by '\n'
    std::vector<std::string> Calls(const char* pszName) const;   // the lines of one method
    void ClearCalls() { m_calls.clear(); }
    void SetCallLimit(size_t nLimit) { m_nCallLimit = nLimit; }

    const CVtMethodTable& Table() const { return m_table; }

protected:
    // Carries out a checked call. result comes as the method's result type holding 0; throw
    // CVtError to fail the call.
    virtual void OnCall(const CVtCall& call, VARIANT& result) = 0;

private:
    HRESULT InvokeChecked(DISPID dispIdMember, WORD wFlags, DISPPARAMS* pDispParams, VARIANT* pVarResult,
                          EXCEPINFO* pExcepInfo, UINT* puArgErr);
    void Log(std::string strLine);

    const CVtMethodTable& m_table;
    std::deque<std::string> m_calls;
    size_t m_nCallLimit;
};

#pragma once

// Library-internal: pieces of the library's own COM objects (not exported, not for users).

#include <objbase.h>

#include "AFX_THREAD_STATE.h"
#include "CException.h"

// QueryInterface of an object with one interface besides IUnknown. bAddRef: the object keeps a
// reference count (objects embedded in their owner for its life need none).
template <class I>
HRESULT AfxQueryOneInterface(I* pThis, REFIID riid, REFIID iidOwn, void** ppv, bool bAddRef)
{
    if (ppv == nullptr)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, iidOwn)) {
        *ppv = pThis;
        if (bAddRef)
            pThis->AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

// Runs the body of a COM method behind the library's exception barrier; E_UNEXPECTED when it
// raised.
template <class F>
HRESULT AfxGuardedComCall(F body)
{
    AfxEnterLibrary();
    HRESULT hr = E_UNEXPECTED;
    try {
        hr = body();
    } catch (CException* e) {
        AfxReportCaughtException(e);
    } catch (...) {
        AfxReportUnknownException();
    }
    AfxLeaveLibrary();
    return hr;
}

#pragma once

#include "afx.h"

#include <oaidl.h>
#include <windows.h>

#include <cstdarg>

#include "TrxAfxApi.h"

// Makes automation method calls and property puts on one dispatch interface: arguments are
// taken from a VTS_... type list (texts converted from Windows-1252), the result converted to
// the asked type.
class TRXAFX_API COleDispatchDriver
{
public:
    COleDispatchDriver();
    // bAutoRelease: the driver releases the interface when it lets go of it.
    explicit COleDispatchDriver(LPDISPATCH lpDispatch, BOOL bAutoRelease = TRUE);
    ~COleDispatchDriver();
    COleDispatchDriver(const COleDispatchDriver&) = delete;
    COleDispatchDriver& operator=(const COleDispatchDriver&) = delete;

    void ReleaseDispatch();

    // One call (DISPATCH_METHOD, or DISPATCH_PROPERTYPUT with the new value as the last
    // argument). pbParamInfo: VTS_I2 short, VTS_I4 long, VTS_R4 float, VTS_R8
    // double, VTS_BOOL BOOL, VTS_BSTR const char*, VTS_VARIANT const VARIANT*, VTS_PI4/PR4/PR8
    // long*/float*/double* (the control reads or writes through them). vtRet: VT_EMPTY (pvRet
    // unused), VT_I2, VT_I4, VT_R4, VT_R8 or VT_BOOL. Without an interface the result is set to
    // 0 and nothing is called. A failure raises COleDispatchException (m_scError: the HRESULT);
    // pvRet is then untouched.
    void InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                      const BYTE* pbParamInfo, ...);
    void InvokeHelperV(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet, const BYTE* pbParamInfo,
                       va_list argList);

    LPDISPATCH m_lpDispatch;
    BOOL m_bAutoRelease;
};

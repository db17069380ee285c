#pragma once

#include "afx.h"

#include <ole2.h>
#include <windows.h>

#include "TrxAfxApi.h"

// Reads data that another program (or this one) offers through an OLE data interface: the
// clipboard's or the one a drag brings.
class TRXAFX_API COleDataObject
{
public:
    COleDataObject();
    ~COleDataObject();
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;

    // bAutoRelease: the object releases the interface when it lets go of it.
    void Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease = TRUE);
    LPDATAOBJECT Detach();
    void Release();
    // Attaches the clipboard's data; FALSE when it cannot be had.
    BOOL AttachClipboard();

    BOOL IsDataAvailable(CLIPFORMAT cfFormat);
    // A copy of the data as global memory that the caller frees; NULL when it cannot be had.
    // Its size (GlobalSize) may exceed the data: readers stay within it.
    HGLOBAL GetGlobalData(CLIPFORMAT cfFormat);

    LPDATAOBJECT m_lpDataObject;
    BOOL m_bAutoRelease;
};

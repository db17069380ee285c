#pragma once

#include "afx.h"

#include <windows.h>

#include "TrxAfxApi.h"

// Owner of one GDI object handle (pen, brush, font, bitmap, region); deletes it when owned.
class TRXAFX_API CGdiObject : public CObject
{
    DECLARE_DYNCREATE(CGdiObject)

public:
    CGdiObject();
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ m_hObject;

    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const;   // NULL also for a null object pointer
    // A temporary wrapper (valid until the next idle point; never delete it).
    static CGdiObject* FromHandle(HGDIOBJ hObject);
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    int GetObject(int nCount, LPVOID lpObject) const;
    BOOL CreateStockObject(int nIndex);
    UINT GetObjectType() const;
};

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
    // The object the handle is attached to, else a temporary wrapper of the handle's own
    // class (CPen, CBrush, CFont, CBitmap, CRgn; valid until the library entry that made it
    // returns or the next idle point; never delete it).
    static CGdiObject* FromHandle(HGDIOBJ hObject);
    // The object answers for the handle from now on (FromHandle, SelectObject).
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    int GetObject(int nCount, LPVOID lpObject) const;
    BOOL CreateStockObject(int nIndex);
    UINT GetObjectType() const;

protected:
    // FromHandle for the typed wrappers: the attached object when it is of class pClass, else
    // the temporary wrapper; NULL when the handle is another kind of GDI object.
    static CGdiObject* FromHandleOfClass(HGDIOBJ hObject, const CRuntimeClass* pClass);
};

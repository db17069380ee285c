#pragma once

#include "AfxDefs.h"
#include "CRuntimeClass.h"

// Root of the library's class tree: run-time class information and a virtual destructor.
class TRXAFX_API CObject
{
public:
    static const CRuntimeClass classCObject;
    static CRuntimeClass* GetThisClass();
    virtual CRuntimeClass* GetRuntimeClass() const;

    virtual ~CObject();

    // TRUE when the object's class is pClass or derives from it.
    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    // Slots that program classes override; the library has no serialisation and no
    // diagnostics, so they do nothing.
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;

protected:
    CObject();
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

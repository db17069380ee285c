#pragma once

#include "AfxDefs.h"

class CObject;

// Run-time description of a class: its name as written, its base class and, for dynamic
// classes, a factory. Identity is the object's address, so the same name in two modules
// gives two descriptions; name comparisons are up to the caller.
struct TRXAFX_API CRuntimeClass
{
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();          // NULL: not dynamically creatable
    CRuntimeClass* (*m_pfnGetBaseClass)();    // NULL for CObject

    CRuntimeClass* GetBaseClass() const;
    // TRUE when this class is pBaseClass or derives from it (identity, not name).
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
    // A new default-constructed object; NULL when the class is not creatable or memory fails.
    CObject* CreateObject() const;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name) \
public: \
    static const CRuntimeClass class##class_name; \
    static CRuntimeClass* GetThisClass(); \
    virtual CRuntimeClass* GetRuntimeClass() const;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name) \
    static CObject* CreateObject();

#define AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, pfnNew) \
    const CRuntimeClass class_name::class##class_name = { \
        #class_name, (int)sizeof(class class_name), 0xFFFF, pfnNew, &base_class_name::GetThisClass }; \
    CRuntimeClass* class_name::GetThisClass() \
    { return const_cast<CRuntimeClass*>(&class_name::class##class_name); } \
    CRuntimeClass* class_name::GetRuntimeClass() const \
    { return const_cast<CRuntimeClass*>(&class_name::class##class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, NULL)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name) \
    CObject* class_name::CreateObject() { return new class_name; } \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, class_name::CreateObject)

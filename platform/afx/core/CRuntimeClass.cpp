/*
 * Answers derivation questions by walking class descriptions through their base-class functions,
 * and runs the factory of dynamically creatable classes.
 */
#include "CRuntimeClass.h"

#include <new>

#include "CMemoryException.h"

CRuntimeClass* CRuntimeClass::GetBaseClass() const
{
    // A NULL function ends the chain, as at CObject.
    return m_pfnGetBaseClass != NULL ? m_pfnGetBaseClass() : NULL;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    if (pBaseClass == NULL)
        return FALSE;
    // Compares addresses up the base chain, so a class counts as derived from itself.
    for (const CRuntimeClass* p = this; p != NULL; p = p->GetBaseClass()) {
        if (p == pBaseClass)
            return TRUE;
    }
    return FALSE;
}

CObject* CRuntimeClass::CreateObject() const
{
    if (m_pfnCreateObject == NULL)
        return NULL;
    // Both kinds of allocation failure become NULL; the library's exception object is deleted
    // here.
    try {
        return m_pfnCreateObject();
    } catch (const std::bad_alloc&) {
        return NULL;
    } catch (CMemoryException* e) {
        e->Delete();
        return NULL;
    }
}

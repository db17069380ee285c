/*
 * Defines the root of the run-time class tree, whose description has no base function and so ends
 * every IsDerivedFrom walk, and gives the virtual slots empty bodies.
 */
#include "CObject.h"

const CRuntimeClass CObject::classCObject = { "CObject", (int)sizeof(CObject), 0xFFFF, NULL, NULL };

CRuntimeClass* CObject::GetThisClass()
{
    return const_cast<CRuntimeClass*>(&classCObject);
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return GetThisClass();
}

CObject::CObject() = default;

CObject::~CObject() = default;

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    // GetRuntimeClass is virtual, so the walk starts at the most derived class's description.
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

void CObject::Serialize(CArchive&)
{
}

void CObject::AssertValid() const
{
}

void CObject::Dump(CDumpContext&) const
{
}

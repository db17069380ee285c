#include "CGdiObject.h"

#include "AFX_THREAD_STATE.h"

IMPLEMENT_DYNCREATE(CGdiObject, CObject)

CGdiObject::CGdiObject() : m_hObject(nullptr)
{
}

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

HGDIOBJ CGdiObject::GetSafeHandle() const
{
    const CGdiObject* self = this;
    __asm__("" : "+r"(self));   // stays well-defined for a null object pointer
    return self == nullptr ? nullptr : self->m_hObject;
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject)
{
    if (hObject == nullptr)
        return nullptr;
    std::map<HGDIOBJ, CGdiObject*>& temps = AfxGetThreadState()->m_tempGdi;
    auto it = temps.find(hObject);
    if (it != temps.end())
        return it->second;
    CGdiObject* pObject = new CGdiObject;
    pObject->m_hObject = hObject;
    temps[hObject] = pObject;
    return pObject;
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (hObject == nullptr || m_hObject != nullptr)
        return FALSE;
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ hObject = m_hObject;
    m_hObject = nullptr;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == nullptr)
        return FALSE;
    HGDIOBJ hObject = Detach();
    return ::DeleteObject(hObject);
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const
{
    return ::GetObjectA(m_hObject, nCount, lpObject);
}

BOOL CGdiObject::CreateStockObject(int nIndex)
{
    // Deleting a stock object later does nothing, so owning it is harmless.
    return Attach(::GetStockObject(nIndex));
}

UINT CGdiObject::GetObjectType() const
{
    return static_cast<UINT>(::GetObjectType(m_hObject));
}

/*
 * Implements ownership and lookup of GDI handles through the thread state's handle map, which
 * keeps a permanent table and a temporary table. Attach records this object as permanent owner,
 * Detach removes that record, and DeleteObject detaches before calling ::DeleteObject; the
 * destructor calls DeleteObject. Typed lookups first take the permanent owner and otherwise build
 * and register a temporary wrapper whose class comes from ::GetObjectType, tagged with
 * AfxNextTemporarySerial.
 */
#include "CGdiObject.h"

#include "AFX_THREAD_STATE.h"
#include "CBitmap.h"
#include "CBrush.h"
#include "CFont.h"
#include "CMemoryException.h"
#include "CPen.h"
#include "CRgn.h"

IMPLEMENT_DYNCREATE(CGdiObject, CObject)

CGdiObject::CGdiObject() : m_hObject(nullptr)
{
}

CGdiObject::~CGdiObject()
{
    // Only an object that still holds a handle deletes it; after Detach the handle is left alone.
    DeleteObject();
}

HGDIOBJ CGdiObject::GetSafeHandle() const
{
    const CGdiObject* self = this;
    __asm__("" : "+r"(self));   // stays well-defined for a null object pointer
    return self == nullptr ? nullptr : self->m_hObject;
}

namespace {

// The wrapper class of a handle; null when the handle is no GDI object the library wraps.
const CRuntimeClass* ClassOfHandle(HGDIOBJ hObject)
{
    switch (::GetObjectType(hObject)) {
    case OBJ_PEN:
    case OBJ_EXTPEN:
        return RUNTIME_CLASS(CPen);
    case OBJ_BRUSH:
        return RUNTIME_CLASS(CBrush);
    case OBJ_FONT:
        return RUNTIME_CLASS(CFont);
    case OBJ_BITMAP:
        return RUNTIME_CLASS(CBitmap);
    case OBJ_REGION:
        return RUNTIME_CLASS(CRgn);
    default:
        return nullptr;
    }
}

}  // namespace

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject)
{
    return FromHandleOfClass(hObject, RUNTIME_CLASS(CGdiObject));
}

CGdiObject* CGdiObject::FromHandleOfClass(HGDIOBJ hObject, const CRuntimeClass* pClass)
{
    if (hObject == nullptr)
        return nullptr;
    CHandleMap<HGDIOBJ, CGdiObject>& map = AfxGetThreadState()->m_mapHGDIOBJ;
    CGdiObject* pObject = map.LookupPermanent(hObject);
    // An owner of another class is skipped: asking for a CFont when a plain CGdiObject owns the
    // font falls through to the temporary table.
    if (pObject != nullptr && pObject->IsKindOf(pClass))
        return pObject;
    pObject = map.LookupTemporary(hObject);
    if (pObject == nullptr) {
        // A handle of unknown kind (no longer valid, say) is wrapped as asked.
        const CRuntimeClass* pMade = ClassOfHandle(hObject);
        if (pMade == nullptr)
            pMade = pClass;
        // The handle's real kind wins over pClass: a font handle asked for as CGdiObject gets a
        // CFont wrapper.
        pObject = static_cast<CGdiObject*>(pMade->CreateObject());
        if (pObject == nullptr)
            AfxThrowMemoryException();
        pObject->m_hObject = hObject;
        map.AddTemporary(hObject, pObject, AfxNextTemporarySerial());
    }
    // Example: CPen lookup of a brush handle builds a CBrush wrapper, which is not a CPen, so it
    // returns null while the wrapper stays in the temporary table.
    return pObject->IsKindOf(pClass) ? pObject : nullptr;
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    // Refuses a null handle and a second attach, so one object never holds two handles.
    if (hObject == nullptr || m_hObject != nullptr)
        return FALSE;
    m_hObject = hObject;
    AfxGetThreadState()->m_mapHGDIOBJ.SetPermanent(hObject, this);
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ hObject = m_hObject;
    if (hObject != nullptr)
        AfxGetThreadState()->m_mapHGDIOBJ.RemovePermanent(hObject, this);
    m_hObject = nullptr;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == nullptr)
        return FALSE;
    // Detaching first removes this object from the map before the handle is destroyed, even when
    // ::DeleteObject fails.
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
    // Gives 0 for a null or no longer valid handle.
    return static_cast<UINT>(::GetObjectType(m_hObject));
}

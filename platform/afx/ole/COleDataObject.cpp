/*
 * Holds one IDataObject, attached by the caller or taken from the clipboard, and reads
 * global-memory data from it by clipboard format. Attach and AttachClipboard release any interface
 * already held. Release drops the reference only when the interface was attached with
 * auto-release, and Detach hands the interface back without releasing it.
 */
#include "COleDataObject.h"

COleDataObject::COleDataObject() : m_lpDataObject(nullptr), m_bAutoRelease(TRUE)
{
}

COleDataObject::~COleDataObject()
{
    Release();
}

void COleDataObject::Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease)
{
    // The interface held before is let go first, so re-attaching never leaks a reference.
    Release();
    m_lpDataObject = lpDataObject;
    m_bAutoRelease = bAutoRelease;
}

LPDATAOBJECT COleDataObject::Detach()
{
    LPDATAOBJECT lpDataObject = m_lpDataObject;
    // The reference goes to the caller unreleased, whatever m_bAutoRelease says.
    m_lpDataObject = nullptr;
    return lpDataObject;
}

void COleDataObject::Release()
{
    if (m_lpDataObject != nullptr && m_bAutoRelease)
        m_lpDataObject->Release();
    // Cleared even without auto-release, so the interface is never used again after Release.
    m_lpDataObject = nullptr;
}

BOOL COleDataObject::AttachClipboard()
{
    LPDATAOBJECT lpDataObject = nullptr;
    if (FAILED(::OleGetClipboard(&lpDataObject)) || lpDataObject == nullptr)
        return FALSE;
    Attach(lpDataObject, TRUE);
    return TRUE;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat)
{
    if (m_lpDataObject == nullptr)
        return FALSE;
    // Content aspect, lindex -1 for the whole data, and global memory as the only medium.
    FORMATETC format = { cfFormat, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL };
    // Only S_OK counts as available; any other code, success or failure, gives FALSE.
    return m_lpDataObject->QueryGetData(&format) == S_OK;
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat)
{
    if (m_lpDataObject == nullptr)
        return nullptr;
    FORMATETC format = { cfFormat, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL };
    STGMEDIUM medium = {};
    if (FAILED(m_lpDataObject->GetData(&format, &medium)))
        return nullptr;
    // Data that comes in another medium is freed and refused.
    if (medium.tymed != TYMED_HGLOBAL || medium.hGlobal == nullptr) {
        ::ReleaseStgMedium(&medium);
        return nullptr;
    }
    if (medium.pUnkForRelease == nullptr)
        return medium.hGlobal;   // ours to free

    // The medium stays the giver's: take a copy.
    HGLOBAL hCopy = static_cast<HGLOBAL>(::OleDuplicateData(medium.hGlobal, cfFormat, GMEM_MOVEABLE));
    ::ReleaseStgMedium(&medium);
    return hCopy;
}

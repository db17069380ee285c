/*
 * Implements the rich-edit control's OLE callback. The constructor creates a transacted temporary
 * compound file that is deleted on its final release. GetNewStorage hands each embedded object its
 * own numbered sub-storage of that file. AddRef and Release count references, and the last Release
 * deletes the object, whose destructor then releases the root storage. The other callbacks accept
 * insertion, deletion, pasted data and drag effects as the control proposes, report no in-place
 * frame, and offer no context menu or clipboard data of their own.
 */
#include "IExRichEditOleCallback.h"

#include "COleException.h"

#include <stdio.h>

// The count starts at zero, so the creator takes the first reference through AddRef or
// QueryInterface, and the matching Release deletes the object.
COleRichEditCtrl::IExRichEditOleCallback::IExRichEditOleCallback()
    : m_nStorageCount(0), m_pRootStorage(NULL), m_nRefs(0)
{
    // A temporary compound file, removed when released.
    const HRESULT hr = ::StgCreateDocfile(NULL,
                                          STGM_TRANSACTED | STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_READWRITE
                                              | STGM_DELETEONRELEASE,
                                          0, &m_pRootStorage);
    if (FAILED(hr) || m_pRootStorage == NULL)
        AfxThrowOleException(FAILED(hr) ? hr : E_FAIL);
}

COleRichEditCtrl::IExRichEditOleCallback::~IExRichEditOleCallback()
{
    if (m_pRootStorage != NULL)
        m_pRootStorage->Release();
}

HRESULT COleRichEditCtrl::IExRichEditOleCallback::QueryInterface(REFIID riid, void** ppvObject)
{
    if (ppvObject == NULL)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IRichEditOleCallback)) {
        *ppvObject = static_cast<IRichEditOleCallback*>(this);
        AddRef();
        return S_OK;
    }
    *ppvObject = NULL;
    return E_NOINTERFACE;
}

ULONG COleRichEditCtrl::IExRichEditOleCallback::AddRef()
{
    return ++m_nRefs;
}

ULONG COleRichEditCtrl::IExRichEditOleCallback::Release()
{
    // The protected destructor keeps outside code from deleting the object; it dies only here,
    // when the count reaches zero.
    const ULONG nRefs = --m_nRefs;
    if (nRefs == 0)
        delete this;
    return nRefs;
}

HRESULT COleRichEditCtrl::IExRichEditOleCallback::GetNewStorage(LPSTORAGE* lplpstg)
{
    if (lplpstg == NULL)
        return E_INVALIDARG;
    *lplpstg = NULL;
    // The counter only grows, so names run REOLEStorage1, REOLEStorage2 and so on. A name is never
    // reused after an object is deleted, where STGM_CREATE would replace the old sub-storage.
    ++m_nStorageCount;
    WCHAR name[32];
    swprintf(name, 32, L"REOLEStorage%d", m_nStorageCount);
    // The control refuses the object when no storage can be made.
    const HRESULT hr = m_pRootStorage->CreateStorage(
        name, STGM_TRANSACTED | STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_READWRITE, 0, 0, lplpstg);
    // On failure the out pointer is reset, so the control never sees a half-made storage.
    if (FAILED(hr)) {
        *lplpstg = NULL;
        return hr;
    }
    return S_OK;
}

HRESULT COleRichEditCtrl::IExRichEditOleCallback::GetInPlaceContext(LPOLEINPLACEFRAME* ppFrame,
                                                                    LPOLEINPLACEUIWINDOW* ppDoc,
                                                                    LPOLEINPLACEFRAMEINFO)
{
    // No in-place activation here: the caller must not take what the pointers held for frames.
    if (ppFrame != NULL)
        *ppFrame = NULL;
    if (ppDoc != NULL)
        *ppDoc = NULL;
    return E_NOTIMPL;
}

HRESULT COleRichEditCtrl::IExRichEditOleCallback::ShowContainerUI(BOOL)
{
    return S_OK;
}

HRESULT COleRichEditCtrl::IExRichEditOleCallback::QueryInsertObject(LPCLSID, LPSTORAGE, LONG)
{
    return S_OK;
}

HRESULT COleRichEditCtrl::IExRichEditOleCallback::DeleteObject(LPOLEOBJECT)
{
    return S_OK;
}

HRESULT COleRichEditCtrl::IExRichEditOleCallback::QueryAcceptData(LPDATAOBJECT, CLIPFORMAT*, DWORD, BOOL, HGLOBAL)
{
    return S_OK;
}

HRESULT COleRichEditCtrl::IExRichEditOleCallback::ContextSensitiveHelp(BOOL)
{
    return S_OK;
}

// E_NOTIMPL tells the control to build the clipboard data itself.
HRESULT COleRichEditCtrl::IExRichEditOleCallback::GetClipboardData(CHARRANGE*, DWORD, LPDATAOBJECT*)
{
    return E_NOTIMPL;
}

HRESULT COleRichEditCtrl::IExRichEditOleCallback::GetDragDropEffect(BOOL, DWORD, LPDWORD)
{
    return S_OK;
}

// S_OK with a NULL menu means no context menu is shown.
HRESULT COleRichEditCtrl::IExRichEditOleCallback::GetContextMenu(WORD, LPOLEOBJECT, CHARRANGE*, HMENU* lphmenu)
{
    if (lphmenu != NULL)
        *lphmenu = NULL;
    return S_OK;
}

/*
 * Wraps a common-controls image list with the same ownership scheme as the GDI wrappers. Attach
 * registers this object in the thread's permanent image-list table, Detach removes it, and
 * DeleteImageList detaches and then destroys the list; the destructor calls DeleteImageList.
 * FromHandle returns the permanent owner, an existing temporary wrapper, or a new one it
 * registers. The other methods forward m_hImageList and their arguments to the matching ImageList_
 * call.
 */
#include "CImageList.h"

#include "AFX_THREAD_STATE.h"
#include "CBitmap.h"
#include "CDC.h"

IMPLEMENT_DYNCREATE(CImageList, CObject)

CImageList::CImageList() : m_hImageList(nullptr)
{
}

CImageList::~CImageList()
{
    DeleteImageList();
}

HIMAGELIST CImageList::GetSafeHandle() const
{
    const CImageList* self = this;
    __asm__("" : "+r"(self));   // stays well-defined for a null object pointer
    return self == nullptr ? nullptr : self->m_hImageList;
}

CImageList* CImageList::FromHandle(HIMAGELIST hImageList)
{
    if (hImageList == nullptr)
        return nullptr;
    CHandleMap<HIMAGELIST, CImageList>& map = AfxGetThreadState()->m_mapHIMAGELIST;
    if (CImageList* pList = map.LookupPermanent(hImageList))
        return pList;
    if (CImageList* pList = map.LookupTemporary(hImageList))
        return pList;
    // Only one wrapper class exists here, so unlike the GDI lookup no type check is needed.
    CImageList* pList = new CImageList;
    pList->m_hImageList = hImageList;
    return map.AddTemporary(hImageList, pList, AfxNextTemporarySerial());
}

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    if (hImageList == nullptr || m_hImageList != nullptr)
        return FALSE;
    m_hImageList = hImageList;
    AfxGetThreadState()->m_mapHIMAGELIST.SetPermanent(hImageList, this);
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST hImageList = m_hImageList;
    if (hImageList != nullptr)
        AfxGetThreadState()->m_mapHIMAGELIST.RemovePermanent(hImageList, this);
    m_hImageList = nullptr;
    return hImageList;
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    // A null list from a failed ::ImageList_Create is refused by Attach, so Create gives FALSE; it
    // also gives FALSE when a list is already held.
    return Attach(::ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::DeleteImageList()
{
    if (m_hImageList == nullptr)
        return FALSE;
    // Detach runs first so the map no longer names this object once the list is destroyed.
    return ::ImageList_Destroy(Detach());
}

// Returns the new image's index, -1 on failure.
int CImageList::Add(HICON hIcon) { return ::ImageList_AddIcon(m_hImageList, hIcon); }

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    // A null pbmImage reaches the call as a null bitmap handle instead of being dereferenced;
    // pixels of crMask become transparent.
    return ::ImageList_AddMasked(m_hImageList, static_cast<HBITMAP>(pbmImage->GetSafeHandle()), crMask);
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    // A null pbmMask likewise gives a null mask handle.
    return ::ImageList_Add(m_hImageList, static_cast<HBITMAP>(pbmImage->GetSafeHandle()),
                           static_cast<HBITMAP>(pbmMask->GetSafeHandle()));
}

int CImageList::Replace(int nImage, HICON hIcon) { return ::ImageList_ReplaceIcon(m_hImageList, nImage, hIcon); }
BOOL CImageList::Remove(int nImage) { return ::ImageList_Remove(m_hImageList, nImage); }
COLORREF CImageList::SetBkColor(COLORREF cr) { return ::ImageList_SetBkColor(m_hImageList, cr); }
COLORREF CImageList::GetBkColor() const { return ::ImageList_GetBkColor(m_hImageList); }
int CImageList::GetImageCount() const { return ::ImageList_GetImageCount(m_hImageList); }

BOOL CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const
{
    return ::ImageList_GetImageInfo(m_hImageList, nImage, pImageInfo);
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle)
{
    // A null pDC yields a null HDC through GetSafeHdc.
    return ::ImageList_Draw(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, nStyle);
}

// The icon is a new handle that the caller must destroy with DestroyIcon.
HICON CImageList::ExtractIcon(int nImage) { return ::ImageList_GetIcon(m_hImageList, nImage, ILD_NORMAL); }

/*
 * Creates or loads bitmaps and attaches the handle through CGdiObject's Attach, whose result each
 * Create and Load member returns. FromHandle finds or wraps a handle as a CBitmap through
 * FromHandleOfClass.
 */
#include "CBitmap.h"

#include "CDC.h"
#include "CWinApp.h"

IMPLEMENT_DYNCREATE(CBitmap, CGdiObject)

CBitmap::CBitmap()
{
}

CBitmap* CBitmap::FromHandle(HBITMAP hBitmap)
{
    return static_cast<CBitmap*>(FromHandleOfClass(hBitmap, RUNTIME_CLASS(CBitmap)));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    // GetSafeHdc turns a null pDC into a null HDC.
    return Attach(::CreateCompatibleBitmap(pDC->GetSafeHdc(), nWidth, nHeight));
}

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits)
{
    return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    // The bitmap is looked up in the module that AfxGetResourceHandle names, and MAKEINTRESOURCEA
    // turns the numeric ID into the name form that LoadBitmapA expects.
    return Attach(::LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource)));
}

BOOL CBitmap::LoadBitmap(LPCSTR lpszResourceName)
{
    return Attach(::LoadBitmapA(AfxGetResourceHandle(), lpszResourceName));
}

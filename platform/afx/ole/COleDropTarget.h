#pragma once

#include "afx.h"

#include <ole2.h>
#include <windows.h>

#include "COleDataSource.h"
#include "TrxAfxApi.h"

class COleDataObject;
class CWnd;

// Makes a window a target of OLE drags: OLE's calls arrive as the virtual operations below,
// with the window's object, the dragged data and the point in the window's client coordinates.
// The base answers every drag with DROPEFFECT_NONE.
class TRXAFX_API COleDropTarget : public CObject
{
public:
    COleDropTarget();
    // Revokes a registration that is still there.
    virtual ~COleDropTarget();
    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;

    // Registers the window with OLE (OLE must be initialised on the thread); FALSE when the
    // window is missing or OLE refuses.
    BOOL Register(CWnd* pWnd);
    virtual void Revoke();

    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    virtual void OnDragLeave(CWnd* pWnd);
    // Asked before every enter and move; an answer with DROPEFFECT_SCROLL stands instead of
    // OnDragEnter's or OnDragOver's.
    virtual DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point);

    // The registered window, NULL when none.
    HWND GetRegisteredWindow() const { return m_hWnd; }
    // The object's own drop-target interface (no reference added).
    LPDROPTARGET GetDropTarget();

private:
    class XDropTarget;
    friend class XDropTarget;

    HWND m_hWnd;
    XDropTarget* m_pDropTarget;
};

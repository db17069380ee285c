#pragma once

#include <afxole.h>
#include <afxwin.h>

class CGridCtrl;

// The OLE drop target of one grid: hands the drag events for the grid's window on to the
// grid's drag-and-drop operations and refuses drags over any other window.
class CGridDropTarget : public COleDropTarget
{
public:
    CGridDropTarget();
    virtual ~CGridDropTarget();

    // FALSE when already registered, while another grid is being registered, or when the grid
    // has no window; else the answer of OLE's registration.
    BOOL Register(CGridCtrl* pGridCtrl);
    virtual void Revoke() override;
    BOOL IsRegistered() const { return m_bRegistered; }

    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                                   CPoint point) override;
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                                  CPoint point) override;
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
    virtual void OnDragLeave(CWnd* pWnd) override;
    // Copy with Ctrl held, else move; never asks OLE to scroll.
    virtual DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;

private:
    // The grid when pWnd is its registered window, else null.
    CGridCtrl* GridOf(CWnd* pWnd) const;

    CGridCtrl* m_pGridCtrl;
    BOOL m_bRegistered;
};

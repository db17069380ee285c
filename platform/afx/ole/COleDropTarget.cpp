/*
 * Bridges OLE's IDropTarget calls to COleDropTarget's virtual handlers. OLE calls XDropTarget,
 * which keeps the dragged data in m_data from DragEnter or Drop until DragLeave or the end of
 * Drop, turns the screen point into client coordinates of the registered window and runs the
 * handler through AfxGuardedComCall. The answer is limited to the effects the source allows.
 * Register must precede any OLE call, and the destructor revokes the registration before the
 * interface object is deleted.
 */
#include "COleDropTarget.h"

#include "AfxComObject.h"
#include "COleDataObject.h"
#include "CWnd.h"

// The target's IDropTarget. Embedded in its target for the target's life, so OLE's references
// need no count of their own; each call reaches the target's virtual operations behind the
// library's exception barrier.
class COleDropTarget::XDropTarget final : public IDropTarget
{
public:
    explicit XDropTarget(COleDropTarget* pOwner) : m_pOwner(pOwner) {}

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        return AfxQueryOneInterface<IDropTarget>(this, riid, IID_IDropTarget, ppv, false);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP DragEnter(IDataObject* pDataObj, DWORD dwKeyState, POINTL pt, DWORD* pdwEffect) override
    {
        // The data stays attached across DragOver calls and is released in DragLeave or at the end
        // of Drop.
        m_data.Attach(pDataObj, FALSE);
        return Move(true, dwKeyState, pt, pdwEffect);
    }
    STDMETHODIMP DragOver(DWORD dwKeyState, POINTL pt, DWORD* pdwEffect) override
    {
        return Move(false, dwKeyState, pt, pdwEffect);
    }
    STDMETHODIMP DragLeave() override
    {
        const HRESULT hr = Call([&](CWnd* pWnd, CPoint) {
            m_pOwner->OnDragLeave(pWnd);
            return S_OK;
        }, POINTL{ 0, 0 });
        m_data.Release();
        return hr;
    }
    STDMETHODIMP Drop(IDataObject* pDataObj, DWORD dwKeyState, POINTL pt, DWORD* pdwEffect) override
    {
        if (pdwEffect == nullptr)
            return E_INVALIDARG;
        m_data.Attach(pDataObj, FALSE);
        // The allowed effects are read before the out value is cleared, so an early failure
        // reports DROPEFFECT_NONE.
        const DWORD dwAllowed = *pdwEffect;
        *pdwEffect = DROPEFFECT_NONE;
        const HRESULT hr = Call([&](CWnd* pWnd, CPoint point) {
            // The drop effect is decided by asking OnDragOver once more at the drop point; when it
            // is refused, the drop ends like a leave.
            const DROPEFFECT effect = Filter(m_pOwner->OnDragOver(pWnd, &m_data, dwKeyState, point), dwAllowed);
            if (effect == DROPEFFECT_NONE) {
                m_pOwner->OnDragLeave(pWnd);
                return S_OK;
            }
            // The effect is reported to the source only when OnDrop accepts the data.
            if (m_pOwner->OnDrop(pWnd, &m_data, effect, point))
                *pdwEffect = effect;
            return S_OK;
        }, pt);
        m_data.Release();
        return hr;
    }

private:
    // Keeps the wanted effect when it is allowed (a scroll request stays as it is).
    static DROPEFFECT Filter(DROPEFFECT wanted, DWORD dwAllowed)
    {
        // Wanted COPY|SCROLL with COPY|MOVE allowed keeps COPY|SCROLL; wanted LINK with COPY|MOVE
        // allowed gives DROPEFFECT_NONE.
        const DROPEFFECT action = wanted & ~DROPEFFECT_SCROLL;
        return (action & dwAllowed) == action ? wanted : DROPEFFECT_NONE;
    }

    HRESULT Move(bool bEnter, DWORD dwKeyState, POINTL pt, DWORD* pdwEffect)
    {
        if (pdwEffect == nullptr)
            return E_INVALIDARG;
        const DWORD dwAllowed = *pdwEffect;
        *pdwEffect = DROPEFFECT_NONE;
        return Call([&](CWnd* pWnd, CPoint point) {
            // Scrolling is asked first, and only a non-scroll answer lets the enter or over
            // handler decide.
            DROPEFFECT effect = m_pOwner->OnDragScroll(pWnd, dwKeyState, point);
            if ((effect & DROPEFFECT_SCROLL) == 0) {
                effect = bEnter ? m_pOwner->OnDragEnter(pWnd, &m_data, dwKeyState, point)
                                : m_pOwner->OnDragOver(pWnd, &m_data, dwKeyState, point);
            }
            *pdwEffect = Filter(effect, dwAllowed);
            return S_OK;
        }, pt);
    }

    // Runs body(window object, point in its client coordinates) behind the barrier.
    template <class F>
    HRESULT Call(F body, POINTL pt)
    {
        HWND hWnd = m_pOwner->m_hWnd;
        // With the window gone no handler runs and OLE gets E_UNEXPECTED, with the effect left as
        // none.
        if (!::IsWindow(hWnd))
            return E_UNEXPECTED;
        return AfxGuardedComCall([&]() -> HRESULT {
            CPoint point(pt.x, pt.y);
            ::ScreenToClient(hWnd, &point);
            return body(CWnd::FromHandle(hWnd), point);
        });
    }

    COleDropTarget* m_pOwner;
    COleDataObject m_data;
};

COleDropTarget::COleDropTarget() : m_hWnd(nullptr), m_pDropTarget(new XDropTarget(this))
{
}

COleDropTarget::~COleDropTarget()
{
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd))
        ::RevokeDragDrop(m_hWnd);
    m_hWnd = nullptr;
    delete m_pDropTarget;
}

BOOL COleDropTarget::Register(CWnd* pWnd)
{
    HWND hWnd = pWnd->GetSafeHwnd();
    if (hWnd == nullptr)
        return FALSE;
    // The window is remembered only after OLE has accepted it, so a failed registration leaves
    // m_hWnd as it was.
    if (FAILED(::RegisterDragDrop(hWnd, m_pDropTarget)))
        return FALSE;
    m_hWnd = hWnd;
    return TRUE;
}

void COleDropTarget::Revoke()
{
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd))
        ::RevokeDragDrop(m_hWnd);
    m_hWnd = nullptr;
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint)
{
    return FALSE;
}

void COleDropTarget::OnDragLeave(CWnd*)
{
}

DROPEFFECT COleDropTarget::OnDragScroll(CWnd*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

LPDROPTARGET COleDropTarget::GetDropTarget()
{
    // No reference is added: the interface lives as long as this object.
    return m_pDropTarget;
}

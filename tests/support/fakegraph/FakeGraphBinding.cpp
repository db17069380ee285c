/*
 * Hands a window object to the double's dispatch through the windowless control site, with a
 * client rectangle of cx by cy from the origin.
 */
#include "FakeGraphBinding.h"

#include "afxdisp.h"
#include "afxwin.h"

void FakeGraphBinding::Attach(CWnd& wnd, int cx, int cy)
{
    // Detaching first keeps one window bound at a time.
    Detach();
    m_pWnd = &wnd;
    COleControlSite::AttachWindowless(m_pWnd, m_pDispatch, CRect(0, 0, cx, cy));
}

void FakeGraphBinding::Detach()
{
    if (m_pWnd != nullptr)
        COleControlSite::DetachWindowless(m_pWnd);
    m_pWnd = nullptr;
}

void FakeGraphBinding::SetClientSize(int cx, int cy)
{
    if (m_pWnd != nullptr)
        COleControlSite::SetWindowlessRect(m_pWnd, CRect(0, 0, cx, cy));
}

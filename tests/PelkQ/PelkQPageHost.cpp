/*
 * Gives the tests a visible 900 by 640 popup frame whose pages are sized to fill its client area.
 * Messages are pumped after showing and after destroying, so queued window messages finish before
 * the test goes on.
 */
#include "PelkQPageHost.h"

#include "CMessageDriver.h"

CPelkQPageHost::CPelkQPageHost()
{
    m_frame.CreateEx(0, "STATIC", "PelkQ", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 900, 640, NULL, 0);
}

CPelkQPageHost::~CPelkQPageHost()
{
    m_frame.DestroyWindow();
    CMessageDriver::PumpUntilIdle();
}

bool CPelkQPageHost::Show(CDialog& page, UINT nIDTemplate)
{
    // If the dialog cannot be created from the template, nothing is resized or shown and false is
    // returned.
    if (!page.Create(nIDTemplate, &m_frame))
        return false;
    CRect rect;
    m_frame.GetClientRect(&rect);
    page.MoveWindow(&rect);
    page.ShowWindow(SW_SHOW);
    m_frame.SetForegroundWindow();
    CMessageDriver::PumpUntilIdle();
    return true;
}

CDouble Value(CPelkQData& data, double dValue)
{
    return CDouble(dValue, &data.m_parser);
}

std::string Str(const CString& str)
{
    return static_cast<LPCSTR>(str);
}

/*
 * Declares the paint context, which keeps the window and PAINTSTRUCT that EndPaint needs.
 */
#pragma once

#include "CDC.h"

class CWnd;

// BeginPaint/EndPaint for its lifetime.
class TRXAFX_API CPaintDC : public CDC
{
    DECLARE_DYNAMIC(CPaintDC)

public:
    explicit CPaintDC(CWnd* pWnd);
    virtual ~CPaintDC();

    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd;
};

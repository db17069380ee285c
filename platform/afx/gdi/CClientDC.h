#pragma once

#include "CDC.h"

class CWnd;

// The client area's context for its lifetime; a null window gives the screen.
class TRXAFX_API CClientDC : public CDC
{
    DECLARE_DYNAMIC(CClientDC)

public:
    explicit CClientDC(CWnd* pWnd);
    virtual ~CClientDC();

protected:
    HWND m_hWnd;
};

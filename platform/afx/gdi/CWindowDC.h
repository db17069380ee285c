#pragma once

#include "CDC.h"

class CWnd;

// The whole window's context (frame included) for its lifetime.
class TRXAFX_API CWindowDC : public CDC
{
    DECLARE_DYNAMIC(CWindowDC)

public:
    explicit CWindowDC(CWnd* pWnd);
    virtual ~CWindowDC();

protected:
    HWND m_hWnd;
};

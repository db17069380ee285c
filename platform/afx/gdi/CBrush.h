#pragma once

#include "CGdiObject.h"

// A brush; the colour constructor raises CResourceException when it cannot be made.
class TRXAFX_API CBrush : public CGdiObject
{
    DECLARE_DYNCREATE(CBrush)

public:
    CBrush();
    explicit CBrush(COLORREF crColor);
    static CBrush* FromHandle(HBRUSH hBrush);
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
    BOOL CreateSolidBrush(COLORREF crColor);
    BOOL CreateSysColorBrush(int nIndex);
    BOOL CreateHatchBrush(int nIndex, COLORREF crColor);
    int GetLogBrush(LOGBRUSH* pLogBrush) { return GetObject(sizeof(LOGBRUSH), pLogBrush); }
};

#pragma once

#include "CGdiObject.h"

// A pen; the constructor with arguments raises CResourceException when it cannot be made.
class TRXAFX_API CPen : public CGdiObject
{
    DECLARE_DYNCREATE(CPen)

public:
    CPen();
    CPen(int nPenStyle, int nWidth, COLORREF crColor);
    static CPen* FromHandle(HPEN hPen);
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    BOOL CreatePenIndirect(LPLOGPEN lpLogPen);
    int GetLogPen(LOGPEN* pLogPen) { return GetObject(sizeof(LOGPEN), pLogPen); }
};

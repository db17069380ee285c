/*
 * Gives each new print job its defaults: page 1, range 1..0xFFFF, continuing.
 */
#include "CPrintInfo.h"

CPrintInfo::CPrintInfo()
    : m_pPD(nullptr), m_bContinuePrinting(TRUE), m_nCurPage(1), m_rectDraw(0, 0, 0, 0), m_nMinPage(1),
      m_nMaxPage(0xFFFF)
{
}

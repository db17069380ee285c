/*
 * Registers CScrollBar's runtime type and gives it an empty constructor.
 */
#include "CScrollBar.h"

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

CScrollBar::CScrollBar()
{
}

/*
 * Each call borrows a fresh, unattached local CWnd only to reach its wait-cursor methods.
 */
#include "CWaitCursor.h"

#include "CWnd.h"

CWaitCursor::CWaitCursor()
{
    CWnd wnd;
    wnd.BeginWaitCursor();
}

CWaitCursor::~CWaitCursor()
{
    CWnd wnd;
    wnd.EndWaitCursor();
}

void CWaitCursor::Restore()
{
    CWnd wnd;
    wnd.RestoreWaitCursor();
}

#pragma once

// Vistrel: the suite's 2D and 3D graph controls and the rich-text box of the preview pages
// (stand-in). The window classes "Vistrel2D", "Vistrel3D" and "TrxRichText" are the controls;
// dialog templates name them as custom controls. A control hands out its dispatch interface
// when asked with the class library's control message ("TrxControlDispatch"); the wrappers
// CVistrel2D, CVistrel3D and CRichTextCtrl call it by dispatch id. Events
// go to the dialog that contains the control: 2D 3 (long id, double x, double y, BOOL shift,
// BOOL ctrl) when a tagged object is picked, 2 (double dx, double dy) after a drag, 7 (long id)
// for a menu entry; 3D 1 (long id) for a menu entry.

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// Registers the three window classes for every module of the process. Loading the library
// does it already; a module that names the classes only in its dialog templates calls this
// at start-up, which also makes it load the library. Further calls do nothing. TRUE when all
// three are registered.
BOOL VistrelRegisterClasses(void);

// The control's call list, one line per method call since it was cleared (the oldest lines go
// beyond 100000): copies at most nSize - 1 characters and a terminator into pszBuffer (may be
// null with nSize 0) and answers the length of the whole list; -1 when hWnd is no control.
int VistrelGetCalls(HWND hWnd, char* pszBuffer, int nSize);
void VistrelClearCalls(HWND hWnd);

// Client coordinates of a world point of a 2D control's current view; FALSE when hWnd is no
// 2D control.
BOOL VistrelWorldToClient(HWND hWnd, double x, double y, POINT* pPoint);

#ifdef __cplusplus
}
#endif

#pragma once

#include <afx.h>

// The words for a position file that the document library (NORVIK) could not save, as its last
// save left them: the host's saves and exports and the plug-in's "Export" say it alike.

// "Die Position <path> kann nicht gespeichert werden (<reason>)." with the reason as the system
// said it, or "der Name bezeichnet ein Gerät, keine Datei" where the file's name (before its
// first dot, blanks at its end dropped, in any case) is one that Windows opens as a device (CON,
// PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, CONIN$, CONOUT$); without the brackets where there is
// none, or where the note says why (no copy of the old content could be made).
CString CannotSavePositionSentence(const char* pszPath);
// The note, with a blank before it, on where the last whole content of the file the last save
// tore lies, or why that save could not write it in place; "" when neither applies.
CString LastSaveOldContentNote();
// Both: the sentence and the note.
CString CannotSavePositionText(const char* pszPath);

#pragma once

#include <afx.h>
#include <afxtempl.h>

#include "CImportData.h"
#include "PreparedContent.h"

class COleRichEditCtrl;

// Prepared content put into the editor at the caret, replacing the selection. Tables go through
// the editor's table insertion, which refuses a table inside a table.

// The take-over log: one row per imported value. None: the message that there are none, nothing
// inserted. bHidden frames the table by "/*" and "*/" (hidden in the output); bCommand gives each
// row the command that takes the value over where a copy of the log is calculated. TRUE when
// inserted.
BOOL InsertTakeOverLogTable(COleRichEditCtrl& editor,
                            const CArray<CImportData::ImpVal, const CImportData::ImpVal&>& values, BOOL bCommand,
                            BOOL bHidden);
// The table of the active database values under the heading; nothing without one. TRUE when
// inserted.
BOOL InsertDatabaseValueTable(COleRichEditCtrl& editor, const CString& strHeading, const CArray<DatabaseValue>& values);
// The text of the text-block library's entry that the menu path names (RTF or plain text);
// FALSE, nothing inserted, when the library lacks it.
BOOL InsertAutoTextEntry(COleRichEditCtrl& editor, int hLibrary, const char* pszMenuPath);
// Writes the selection (widened to whole tables) as a text block: a position file made from the
// text-block template. What SaveTextBlock answers; TEXTBLOCK_NO_TEXT, with a message, when the
// editor does not give the selection back whole.
int SaveSelectionAsTextBlock(COleRichEditCtrl& editor, const CString& strTargetPath);

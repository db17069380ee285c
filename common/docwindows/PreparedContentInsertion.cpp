#include "PreparedContentInsertion.h"

#include <tervan.h>

#include "COleRichEditCtrl.h"

namespace
{
const char* const kNoImportedValues = "Es sind keine Lastübernahmen in der aktuellen Position vorhanden!";
const char* const kHiddenStart = "/*";
const char* const kHiddenEnd = "*/";

CString Translated(const char* pszText)
{
    return TERVAN_Translate("TRX Eingabe", "kalvon_i_Vexa", "SubDlg", pszText);
}

BOOL InsertPreparedTable(COleRichEditCtrl& editor, int nRows, const int* widths, const CStringArray& cells)
{
    if (nRows <= 0)
        return FALSE;
    return editor.InsertTable(nRows, kPreparedTableColumns, widths, cells);
}
}

BOOL InsertTakeOverLogTable(COleRichEditCtrl& editor,
                            const CArray<CImportData::ImpVal, const CImportData::ImpVal&>& values, BOOL bCommand,
                            BOOL bHidden)
{
    if (values.GetSize() == 0) {
        AfxMessageBox(Translated(kNoImportedValues), MB_OK);
        return FALSE;
    }
    CStringArray cells;
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
        AppendTakeOverLogRow(cells, values[i].varPath, values[i].varName, values[i].unit, bCommand, bHidden);
    const int nRows = static_cast<int>(values.GetSize());
    // A visible log is a plain table with no markers.
    if (!bHidden)
        return InsertPreparedTable(editor, nRows, kTakeOverLogWidths, cells);

    long nStart = 0, nEnd = 0;
    editor.GetSel(nStart, nEnd);
    // Inside a table the table insertion refuses with its message; no frame is left behind.
    if (editor.IsInTable(nStart) || (nEnd > nStart && editor.IsInTable(nEnd - 1)))
        return InsertPreparedTable(editor, nRows, kTakeOverLogWidths, cells);
    editor.ReplaceSelRtf(kHiddenStart);
    if (!InsertPreparedTable(editor, nRows, kTakeOverLogWidths, cells)) {
        // Selects the two characters written at nStart and deletes them. The text the selection
        // held before is not brought back.
        editor.SetSel(nStart, nStart + static_cast<long>(strlen(kHiddenStart)));
        editor.ReplaceSelRtf("");
        return FALSE;
    }
    // The closing marker goes wherever the table insertion left the caret.
    editor.ReplaceSelRtf(kHiddenEnd);
    return TRUE;
}

BOOL InsertDatabaseValueTable(COleRichEditCtrl& editor, const CString& strHeading, const CArray<DatabaseValue>& values)
{
    CStringArray cells;
    // The row count is returned; zero makes InsertPreparedTable return FALSE without touching the
    // editor.
    const int nRows = BuildDatabaseValueTable(strHeading, values, cells);
    return InsertPreparedTable(editor, nRows, kDatabaseValueWidths, cells);
}

BOOL InsertAutoTextEntry(COleRichEditCtrl& editor, int hLibrary, const char* pszMenuPath)
{
    const CString strText = GetAutoText(hLibrary, pszMenuPath);
    // An empty text is taken to mean the library lacks the entry.
    if (strText.IsEmpty())
        return FALSE;
    return editor.ReplaceSelRtf(strText);
}

int SaveSelectionAsTextBlock(COleRichEditCtrl& editor, const CString& strTargetPath)
{
    CRtfStreamBuffer buffer;
    // If streaming fails, no file is written.
    if (!editor.StreamOutForCommand(buffer, TRUE))
        return TEXTBLOCK_NO_TEXT;
    return SaveTextBlock(GetTextBlockTemplatePath(), buffer.GetChunk(0), buffer.GetChunkSize(0), strTargetPath);
}

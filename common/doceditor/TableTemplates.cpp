/*
 * Converts between centimetres and twips, and reads and writes table templates as documents whose
 * root holds a "table" element that CTableProp reads and writes. Reading checks the properties
 * with IsUsableTableTemplate before prop is touched.
 */
#include "TableTemplates.h"

#include <norvik.h>

#include "SystemFolders.h"

namespace
{
const char* const kTable = "table";
}

int TwipsFromCm(double dCm)
{
    // This uses 1440 twips per inch and 2.54 cm per inch; 2.5 cm gives 1417.32 + 0.5, truncated to
    // 1417.
    return static_cast<int>(dCm / 2.54 * 1440.0 + 0.5);
}

double CmFromTwips(int nTwips)
{
    // No rounding: 567 twips gives about 1.0001 cm.
    return nTwips / 1440.0 * 2.54;
}

CString GetTableTemplateFolder()
{
    return GetDataDir() + "\\vorlagen\\Tabellenvorlagen\\";
}

BOOL IsUsableTableTemplate(const CTableProp& prop)
{
    // Only the first nCol widths are checked; extra widths are allowed.
    if (prop.m_nCol < 1 || prop.m_nCol > CTableProp::MAX_COLUMNS || prop.m_colWidths.GetSize() < prop.m_nCol)
        return FALSE;
    if (prop.m_nRow < 0 || prop.m_nRow > kMaxTableRows)
        return FALSE;
    for (int i = 0; i < prop.m_nCol; ++i) {
        if (prop.m_colWidths[i] < 0 || prop.m_colWidths[i] > kMaxTableTwips)
            return FALSE;
    }
    return TRUE;
}

ETableTemplateRead ReadTableTemplate(const char* pszPath, CTableProp& prop)
{
    const int hDoc = NORVIK_OpenDoc(pszPath);
    // A number of the template that is no number ("2.5" columns, "") makes it damaged, not 0.
    NORVIK_WatchNumbers(hDoc, 1);
    const int hTable = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), kTable);
    ETableTemplateRead result = TableTemplateNoTable;
    if (hTable != 0) {
        // The template is read into a copy, so prop changes only on success.
        CTableProp read;
        const BOOL bRead = read.ReadXml(hTable);
        result = bRead && !NORVIK_GetBadNumber(hDoc, NULL, NULL, NULL) && IsUsableTableTemplate(read)
                     ? TableTemplateRead
                     : TableTemplateDamaged;
        if (result == TableTemplateRead)
            prop = read;
    }
    NORVIK_CloseDoc(hDoc);
    return result;
}

BOOL WriteTableTemplate(const char* pszPath, const CTableProp& prop)
{
    const int hDoc = NORVIK_CreateDoc(pszPath);
    const int hTable = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), kTable);
    prop.WriteXml(hTable);
    // FALSE when no table element could be added or the save fails; the document is closed either
    // way.
    const BOOL bSaved = hTable != 0 && NORVIK_SaveDoc(hDoc) != 0;
    NORVIK_CloseDoc(hDoc);
    return bSaved;
}

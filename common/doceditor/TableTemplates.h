#pragma once

#include <afx.h>

#include "CTableProp.h"

// Table templates ("*.ttp"): a document whose root holds one element "table" with the
// attributes of a CTableProp. Widths and borders are twips; the table dialog shows centimetres.

// The largest row count a template or the table dialog may ask for.
const int kMaxTableRows = 999;
// The widest table a template or the table dialog may ask for: 1000 cm.
const int kMaxTableTwips = 566929;

// cm to twips as the table dialog computes them: int(cm / 2.54 × 1440 + 0.5), truncated toward
// zero (so -1 cm gives -566, 1 cm 567).
int TwipsFromCm(double dCm);
double CmFromTwips(int nTwips);

// "<shared data folder>\vorlagen\Tabellenvorlagen\".
CString GetTableTemplateFolder();

enum ETableTemplateRead
{
    TableTemplateRead,       // prop holds the template
    TableTemplateNoTable,    // the file cannot be read as a document or has no "table"
    TableTemplateDamaged     // counts or widths no table can have; prop unchanged
};

// Reads the template file into prop. A template is refused as damaged unless it has 1 to 63
// columns, a width for each of them, no negative width, no width beyond kMaxTableTwips and a
// row count of 0 to kMaxTableRows.
ETableTemplateRead ReadTableTemplate(const char* pszPath, CTableProp& prop);
// Whether the properties describe a table the dialog can make (the checks above).
BOOL IsUsableTableTemplate(const CTableProp& prop);
// Writes prop as a template file (replacing one that is there); FALSE when it cannot be saved.
BOOL WriteTableTemplate(const char* pszPath, const CTableProp& prop);

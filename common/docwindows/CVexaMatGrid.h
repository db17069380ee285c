#pragma once

#include <afxwin.h>
#include <afxtempl.h>

#include "CTRXGridCtrl.h"

// The values of one database entry in the database import: one row per value with its mark
// "Aktiv?", description, variable, value and unit. The rows show the items; the marks are read
// back into them.
class CVexaMatGrid : public CTRXGridCtrl
{
public:
    // One value of the entry; copies are member-wise.
    class CImportItem
    {
    public:
        CImportItem();

        int active;             // BOOL: ticked
        CString description;
        CString variable;
        CString value;          // the text as shown
        CString unit;
    };

    // Marks of the values of one database path: bit i for value i. Values beyond the last bit
    // are never remembered.
    static const int kMarkBits = 32;

    CVexaMatGrid();
    virtual ~CVexaMatGrid();

    virtual void SetupGrid() override;
    virtual void InitRow(int nRow) override;

    // FALSE: the rows show the items (row i + 1 item i); TRUE: the items' marks are read from
    // the rows. TRUE.
    BOOL ExchangeItems(BOOL bSave);

    // Whether value i is ticked by the marks.
    static BOOL IsMarked(unsigned int nMarks, int i);
    // The marks of a path after its entry was shown with these items: the bits of the items
    // follow their ticks, the bits beyond the items stay as they were.
    static unsigned int MergeMarks(unsigned int nOld, const CArray<CImportItem, const CImportItem&>& items);

    // Data
    CArray<CImportItem, const CImportItem&> m_items;
};

#pragma once

#include <algorithm>
#include <vector>

#include "CTRXGridCtrl.h"

// The commands of the standard row menu on a list that a grid shows one item per row (row r
// shows item r - 1; the last row is the empty one for a new item): delete, copy, insert the
// copied item in front of the row, duplicate, insert an empty item. The copied item lives as
// long as the grid.
template <typename T>
class CRowClipboard
{
public:
    static bool IsRowCommand(UINT nID)
    {
        return nID >= CTRXGridCtrl::MenuDeleteRow && nID <= CTRXGridCtrl::MenuInsertEmptyRow;
    }

    void Clear() { m_bCopied = false; }

    // Runs the command on the row; true when the list changed and the grid is to be refilled.
    // makeEmpty() gives the item "Leerzeile einfügen" inserts.
    template <typename MakeEmpty>
    bool Apply(CTRXGridCtrl& grid, std::vector<T>& items, int nRow, UINT nID, MakeEmpty makeEmpty)
    {
        const int n = static_cast<int>(items.size());
        switch (nID) {
        case CTRXGridCtrl::MenuDeleteRow:
            if (nRow < 1 || nRow > n || nRow == grid.GetRowCount() - 1)
                return false;
            grid.DeleteRow(nRow);
            items.erase(items.begin() + (nRow - 1));
            return true;
        case CTRXGridCtrl::MenuCopyRow:
            Copy(items, nRow);
            return false;
        case CTRXGridCtrl::MenuInsertRow:
            return m_bCopied && Insert(items, nRow, m_copied);
        case CTRXGridCtrl::MenuDuplicateRow:
            Copy(items, nRow);
            return m_bCopied && Insert(items, nRow, m_copied);
        case CTRXGridCtrl::MenuInsertEmptyRow:
            return Insert(items, nRow, makeEmpty());
        default:
            return false;
        }
    }

private:
    void Copy(const std::vector<T>& items, int nRow)
    {
        if (nRow > 0 && nRow <= static_cast<int>(items.size())) {
            m_copied = items[nRow - 1];
            m_bCopied = true;
        }
    }
    static bool Insert(std::vector<T>& items, int nRow, const T& item)
    {
        const size_t nAt = std::min<size_t>(nRow > 0 ? nRow - 1 : 0, items.size());
        items.insert(items.begin() + nAt, item);
        return true;
    }

    bool m_bCopied = false;
    T m_copied;
};

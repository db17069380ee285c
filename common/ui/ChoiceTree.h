#pragma once

#include <vector>

#include "ChoiceList.h"

// A choice list whose values are keys, with a child tree per row for choices that depend on an
// earlier one: a pointer (not owned) and a tree held by value. A row is addressed by the id of
// the row holding the key, which is its position when the tree was filled without explicit ids;
// a key that is not in the tree addresses no row.
class ChoiceTree : public ChoiceList
{
public:
    // The id of the first row whose value is the key.
    int IdOfKey(int key, int defaultId) const;
    // Removes the key's row with its children and numbers the ids 0 to n - 1 again; answers n.
    // An unknown key (or an empty tree) removes nothing.
    int RemoveByKey(int key);
    // Store at the key's row, growing the column with nulls or empty trees; nothing for an
    // unknown key.
    void SetChildPointer(int key, ChoiceTree* pChild);
    void SetChild(int key, const ChoiceTree& child);
    // The stored pointer (null where null was stored); where nothing is stored, a new empty
    // tree that the caller then owns.
    ChoiceTree* GetChildPointer(int key) const;
    // A copy of the stored child, or an empty tree.
    ChoiceTree GetChild(int key) const;
    // Empties all six columns.
    void Clear();

    // The item of the key's row in an editable cell (item 0 for an unknown key), else the
    // read-only text.
    void WriteKey(CTRXGridCtrl& grid, int nRow, int nCol, int key, const CString& readOnlyText) const;

    std::vector<ChoiceTree*> m_childPointers;
    std::vector<ChoiceTree> m_children;
};

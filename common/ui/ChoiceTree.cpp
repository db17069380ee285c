/*
 * Keeps six parallel columns per row: ids, values, numbers, texts, child pointers and child trees
 * held by value. Each lookup scans the values for the key and then uses the matching id as the
 * position in every column. Removing a row erases that position from all six columns and renumbers
 * the ids so that each id again equals its position.
 */
#include "ChoiceTree.h"

#include <algorithm>

namespace {

// Ignores a row past the column's end, because the child columns only grow when a child is set and
// can be shorter than the value column.
template <class T>
void EraseAt(std::vector<T>& column, int row)
{
    if (row < static_cast<int>(column.size()))
        column.erase(column.begin() + row);
}

}  // namespace

int ChoiceTree::IdOfKey(int key, int defaultId) const
{
    // Scans only as far as both columns reach. With values {7, 9, 9} and ids {0, 1, 2}, key 9
    // gives 1, the first match.
    for (size_t i = 0; i < m_values.size() && i < m_ids.size(); ++i) {
        if (m_values[i] == key)
            return m_ids[i];
    }
    return defaultId;
}

int ChoiceTree::RemoveByKey(int key)
{
    // The id found is used directly as the position in each column, so this relies on ids matching
    // positions.
    const int row = IdOfKey(key, -1);
    if (row < 0 || row >= Count())
        return Count();
    EraseAt(m_ids, row);
    EraseAt(m_values, row);
    EraseAt(m_numbers, row);
    EraseAt(m_texts, row);
    EraseAt(m_childPointers, row);
    EraseAt(m_children, row);
    // Erasing row 1 of ids {0, 1, 2} leaves {0, 2}; renumbering makes it {0, 1}, so later lookups
    // again address the right positions.
    for (size_t i = 0; i < m_ids.size(); ++i)
        m_ids[i] = static_cast<int>(i);
    return Count();
}

void ChoiceTree::SetChildPointer(int key, ChoiceTree* pChild)
{
    const int row = IdOfKey(key, -1);
    if (row < 0)
        return;
    // Grows the column with nulls up to the row, so earlier rows without a pointer read back as
    // null.
    if (static_cast<int>(m_childPointers.size()) <= row)
        m_childPointers.resize(static_cast<size_t>(row) + 1, nullptr);
    m_childPointers[row] = pChild;
}

void ChoiceTree::SetChild(int key, const ChoiceTree& child)
{
    const int row = IdOfKey(key, -1);
    if (row < 0)
        return;
    if (static_cast<int>(m_children.size()) <= row)
        m_children.resize(static_cast<size_t>(row) + 1);
    m_children[row] = child;
}

ChoiceTree* ChoiceTree::GetChildPointer(int key) const
{
    const int row = IdOfKey(key, -1);
    if (row < 0 || row >= static_cast<int>(m_childPointers.size()))
        return new ChoiceTree;
    return m_childPointers[row];
}

ChoiceTree ChoiceTree::GetChild(int key) const
{
    const int row = IdOfKey(key, -1);
    if (row < 0 || row >= static_cast<int>(m_children.size()))
        return ChoiceTree();
    return m_children[row];
}

void ChoiceTree::Clear()
{
    m_ids.clear();
    m_values.clear();
    m_numbers.clear();
    m_texts.clear();
    m_childPointers.clear();
    m_children.clear();
}

void ChoiceTree::WriteKey(CTRXGridCtrl& grid, int nRow, int nCol, int key, const CString& readOnlyText) const
{
    SelectOrShow(grid, nRow, nCol, IdOfKey(key, 0), readOnlyText);
}

/*
 * Holds four parallel vectors, one row per added item with its id, integer value, number and text,
 * and ties them to the combo cells of a CTRXGridCtrl. Every Add overload ends in the four-argument
 * one, filling each column not given from the current size of a vector. Reading takes the cell's
 * combo index as an id and looks up its row; writing looks up an id from a number or text and sets
 * it as the combo index, or puts the read-only text into a cell that cannot be edited.
 */
#include "ChoiceList.h"

#include "afxwin.h"

#include <algorithm>

#include "CDouble.h"
#include "CTRXGridCtrl.h"

namespace {

// The combo item index of a readable cell; false for a negative row or a cell that cannot be
// edited.
bool ChosenItem(CTRXGridCtrl& grid, int nRow, int nCol, int& index)
{
    // The combo index is read only from a cell the grid reports editable.
    if (nRow < 0 || !grid.IsCellEditable(nRow, nCol))
        return false;
    index = grid.GetComboIndex(nRow, nCol);
    return true;
}

}  // namespace

void ChoiceList::Add(int id, int value, double number, const CString& text)
{
    m_ids.push_back(id);
    m_values.push_back(value);
    m_numbers.push_back(number);
    m_texts.push_back(text);
}

void ChoiceList::Add(int value, double number, const CString& text)
{
    Add(static_cast<int>(m_ids.size()), value, number, text);
}

void ChoiceList::Add(int value, const CString& text)
{
    // The id comes from m_ids's size in the three-argument Add and the number from m_numbers's
    // size here; they agree only while all vectors are equally long.
    Add(value, static_cast<double>(m_numbers.size()), text);
}

void ChoiceList::Add(double number, const CString& text)
{
    Add(static_cast<int>(m_values.size()), number, text);
}

void ChoiceList::Add(const CString& text)
{
    Add(static_cast<int>(m_values.size()), static_cast<double>(m_numbers.size()), text);
}

void ChoiceList::AddTexts(const CStringArray& texts)
{
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
        Add(texts[i]);
}

void ChoiceList::AddTexts(const std::vector<CString>& texts)
{
    for (const CString& text : texts)
        Add(text);
}

int ChoiceList::IndexOfId(int id) const
{
    const auto it = std::find(m_ids.begin(), m_ids.end(), id);
    // The first row with the id, since nothing stops duplicate ids; -1 when absent.
    return it == m_ids.end() ? -1 : static_cast<int>(it - m_ids.begin());
}

int ChoiceList::ValueOfId(int id, int defaultValue) const
{
    const int row = IndexOfId(id);
    // The range check covers vectors of different lengths, which the public members allow.
    return row >= 0 && row < static_cast<int>(m_values.size()) ? m_values[row] : defaultValue;
}

double ChoiceList::NumberOfId(int id, double defaultNumber) const
{
    const int row = IndexOfId(id);
    return row >= 0 && row < static_cast<int>(m_numbers.size()) ? m_numbers[row] : defaultNumber;
}

CString ChoiceList::TextOfId(int id, const CString& defaultText) const
{
    const int row = IndexOfId(id);
    return row >= 0 && row < static_cast<int>(m_texts.size()) ? m_texts[row] : defaultText;
}

int ChoiceList::IdOfText(const CString& text, int defaultId) const
{
    // Stops at the shorter of the two vectors; texts compare exactly, case included.
    for (size_t i = 0; i < m_texts.size() && i < m_ids.size(); ++i) {
        if (m_texts[i] == text)
            return m_ids[i];
    }
    return defaultId;
}

int ChoiceList::ValueOfText(const CString& text, int defaultValue) const
{
    // A missing text becomes id -1, so it gives the default unless some row has id -1.
    return ValueOfId(IdOfText(text, -1), defaultValue);
}

int ChoiceList::IdOfNumber(double number, int defaultId) const
{
    for (size_t i = 0; i < m_numbers.size() && i < m_ids.size(); ++i) {
        // Numbers compare with exact equality, so a computed value off in its last bit finds no
        // row.
        if (m_numbers[i] == number)
            return m_ids[i];
    }
    return defaultId;
}

void ChoiceList::GetTexts(CStringArray& texts) const
{
    texts.RemoveAll();
    for (const CString& text : m_texts)
        texts.Add(text);
}

bool ChoiceList::ReadValue(CTRXGridCtrl& grid, int nRow, int nCol, int& value) const
{
    int index = -1;
    if (!ChosenItem(grid, nRow, nCol, index))
        return false;
    const int newValue = ValueOfId(index, -1);
    // -1 is taken as no item, so a row whose value is -1 can never be read into the variable.
    if (newValue == -1 || newValue == value)
        return false;
    value = newValue;
    return true;
}

bool ChoiceList::ReadNumber(CTRXGridCtrl& grid, int nRow, int nCol, double& number) const
{
    int index = -1;
    if (!ChosenItem(grid, nRow, nCol, index))
        return false;
    const double old = number;
    number = NumberOfId(index, -1.0);
    return number != old;
}

bool ChoiceList::ReadCDouble(CTRXGridCtrl& grid, int nRow, int nCol, CDouble& value) const
{
    int index = -1;
    if (!ChosenItem(grid, nRow, nCol, index))
        return false;
    const double old = value.GetValue();
    const double number = NumberOfId(index, -1.0);
    value = number;
    return number != old;
}

bool ChoiceList::ReadText(CTRXGridCtrl& grid, int nRow, int nCol, CString& text) const
{
    int index = -1;
    if (!ChosenItem(grid, nRow, nCol, index))
        return false;
    const int row = IndexOfId(index);
    // Example: in a list filled from texts, a cell on item 2 gives row 2 and its text; an index
    // that no row has as id gives an empty text.
    const CString newText = row >= 0 && row < static_cast<int>(m_texts.size()) ? m_texts[row] : CString();
    if (newText == text)
        return false;
    text = newText;
    return true;
}

bool ChoiceList::ReadComboIndex(CTRXGridCtrl& grid, int nRow, int nCol, int& index)
{
    int newIndex = -1;
    // The combo index is stored as it is, with no lookup in the list, which is why this reader is
    // static.
    if (!ChosenItem(grid, nRow, nCol, newIndex) || newIndex == index)
        return false;
    index = newIndex;
    return true;
}

void ChoiceList::SelectOrShow(CTRXGridCtrl& grid, int nRow, int nCol, int index, const CString& readOnlyText)
{
    if (grid.IsCellEditable(nRow, nCol))
        grid.SetComboIndex(nRow, nCol, index);
    else
        grid.SetText(nRow, nCol, readOnlyText);
}

void ChoiceList::WriteNumber(CTRXGridCtrl& grid, int nRow, int nCol, double number,
                             const CString& readOnlyText) const
{
    // 0 is the id used when no row has the number; it is passed as a combo index and so selects
    // item 0.
    SelectOrShow(grid, nRow, nCol, IdOfNumber(number, 0), readOnlyText);
}

void ChoiceList::WriteText(CTRXGridCtrl& grid, int nRow, int nCol, const CString& text,
                           const CString& readOnlyText) const
{
    SelectOrShow(grid, nRow, nCol, IdOfText(text, 0), readOnlyText);
}

void ChoiceList::WriteComboIndex(CTRXGridCtrl& grid, int nRow, int nCol, int index, const CString& readOnlyText)
{
    if (!grid.IsCellEditable(nRow, nCol)) {
        grid.SetText(nRow, nCol, readOnlyText);
        return;
    }
    // Only an index that selects nothing falls back to the first item.
    const int previous = grid.SetComboIndex(nRow, nCol, index);
    // Example: with three items, index 5 leaves the cell on -1, so item 0 is selected; index 1
    // reads back 1 and stays.
    if (previous == -1 && grid.GetComboIndex(nRow, nCol) == -1)
        grid.SetComboIndex(nRow, nCol, 0);
}

void ChoiceList::FillCombo(CTRXGridCtrl& grid, int nRow, int nCol, int index) const
{
    CStringArray texts;
    GetTexts(texts);
    grid.SetComboItems(nRow, nCol, &texts);
    // The items are replaced first so the index selects among the new texts; a negative index
    // skips the selection call.
    if (index >= 0)
        grid.SetComboIndex(nRow, nCol, index);
}

void ChoiceList::FillComboByText(CTRXGridCtrl& grid, int nRow, int nCol, const CString& text) const
{
    CStringArray texts;
    GetTexts(texts);
    grid.SetComboItems(nRow, nCol, &texts);
    // An empty text skips selection; a text not in the list sends -1 as the index.
    if (!text.IsEmpty())
        grid.SetComboIndex(nRow, nCol, IdOfText(text, -1));
}

void ChoiceList::FillComboBox(CWnd* pComboBox, int selection) const
{
    if (!pComboBox || !pComboBox->GetSafeHwnd())
        return;
    pComboBox->SendMessage(CB_RESETCONTENT, 0, 0);
    for (const CString& text : m_texts)
        pComboBox->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text)));
    if (selection >= 0)
        pComboBox->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(selection), 0);
}

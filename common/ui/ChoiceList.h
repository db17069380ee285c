#pragma once

#include <afx.h>
#include <afxtempl.h>

#include <vector>

class CDouble;
class CTRXGridCtrl;
class CWnd;

// The items of a combo-box cell and the values behind them: per row the combo item index it
// answers to (its id), an integer value, a number and the item text. Fills a combo cell,
// reads the chosen item back as value, number or text, and selects an item from a value.
class ChoiceList
{
public:
    // Filling: a column not given gets the row's position, so a list filled from texts only
    // maps item i to id i, value i and number i.
    void Add(int id, int value, double number, const CString& text);
    void Add(int value, double number, const CString& text);
    void Add(int value, const CString& text);
    void Add(double number, const CString& text);
    void Add(const CString& text);
    void AddTexts(const CStringArray& texts);
    void AddTexts(const std::vector<CString>& texts);

    // Lookups: the default for an id, text or number that is not in the list.
    int IndexOfId(int id) const;
    int ValueOfId(int id, int defaultValue) const;
    double NumberOfId(int id, double defaultNumber) const;
    CString TextOfId(int id, const CString& defaultText) const;
    // The id of the first row with exactly this text or number.
    int IdOfText(const CString& text, int defaultId) const;
    int ValueOfText(const CString& text, int defaultValue) const;
    int IdOfNumber(double number, int defaultId) const;
    int Count() const { return static_cast<int>(m_ids.size()); }

    std::vector<int> GetIds() const { return m_ids; }
    std::vector<int> GetValues() const { return m_values; }
    std::vector<double> GetNumbers() const { return m_numbers; }
    std::vector<CString> GetTexts() const { return m_texts; }
    // Empties texts first.
    void GetTexts(CStringArray& texts) const;

    // Reading the chosen item of the combo cell (its item index is the id). Each answers
    // whether the variable changed; nothing changes for a negative row or a cell that cannot
    // be edited.
    // A cell whose text is no item keeps the value.
    bool ReadValue(CTRXGridCtrl& grid, int nRow, int nCol, int& value) const;
    // A cell whose text is no item stores -1.
    bool ReadNumber(CTRXGridCtrl& grid, int nRow, int nCol, double& number) const;
    // The value becomes the plain number of the item (-1 for no item); compared with the
    // evaluated old value.
    bool ReadCDouble(CTRXGridCtrl& grid, int nRow, int nCol, CDouble& value) const;
    // "" for no item.
    bool ReadText(CTRXGridCtrl& grid, int nRow, int nCol, CString& text) const;
    static bool ReadComboIndex(CTRXGridCtrl& grid, int nRow, int nCol, int& index);

    // Writing: an editable cell gets the item selected, any other cell the read-only text.
    // The first item with the number or text, item 0 when none has it.
    void WriteNumber(CTRXGridCtrl& grid, int nRow, int nCol, double number, const CString& readOnlyText) const;
    void WriteText(CTRXGridCtrl& grid, int nRow, int nCol, const CString& text, const CString& readOnlyText) const;
    // The item of the index; a cell that had no item and gets none by an index outside its
    // items gets item 0.
    static void WriteComboIndex(CTRXGridCtrl& grid, int nRow, int nCol, int index, const CString& readOnlyText);

    // The cell's items become the texts; an index of 0 or more (or a text that is not empty)
    // selects its item.
    void FillCombo(CTRXGridCtrl& grid, int nRow, int nCol, int index) const;
    void FillComboByText(CTRXGridCtrl& grid, int nRow, int nCol, const CString& text) const;
    // A plain combo box gets the texts and, for a selection of 0 or more, that item; nothing
    // for a null window.
    void FillComboBox(CWnd* pComboBox, int selection) const;

    std::vector<int> m_ids;
    std::vector<int> m_values;
    std::vector<double> m_numbers;
    std::vector<CString> m_texts;

protected:
    // Selects the item in an editable cell, else shows the read-only text.
    static void SelectOrShow(CTRXGridCtrl& grid, int nRow, int nCol, int index, const CString& readOnlyText);
};

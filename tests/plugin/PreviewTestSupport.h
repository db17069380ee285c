#pragma once

#include <afxwin.h>

#include <string>
#include <vector>

#include "CPlugInInputDlg.h"

// What the tests of a module's preview share: the input dialog's part recorded, and the calls
// and texts its controls show.

// The input dialog's part, recorded: what the preview asks of it. Owns the module data.
template <class TData>
class CInputDlgRecorder : public CWnd, public CPlugInInputDlg
{
public:
    CBaseData& GetPositionData() override { return m_data; }
    void RefillPages() override {}
    void ShowStartTab(int) override {}
    void RefillFirstPage() override {}
    void OnDataLinked() override {}
    void SavePages() override { m_log.push_back("save"); }
    int GetCurrentTab() override { return 0; }
    void ShowInputCell(int nTab, int nGridId, int nRow, int nColumn) override
    {
        m_log.push_back("cell " + std::to_string(nTab) + " " + std::to_string(nGridId) + " " +
                        std::to_string(nRow) + " " + std::to_string(nColumn));
    }

    TData m_data;
    std::vector<std::string> m_log;
};

// The call log of a recording graph control.
std::string GraphCalls(HWND hControl);
// A window of the id anywhere below the parent; NULL when there is none.
HWND FindDescendantById(HWND hParent, int nId);
// The text of the rich-text box of the result document.
std::string RichBoxText(HWND hBox);
// How often the part occurs in the text.
size_t CountOccurrences(const std::string& text, const std::string& part);
// Whether the call log holds a number that is not finite ("nan", "inf", "-inf").
bool HasNonFiniteNumber(const std::string& calls);

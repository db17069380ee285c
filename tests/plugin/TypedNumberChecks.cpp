/*
 * Checks how the numeric grid cells of dialog pages treat typed text. NumericCellsOf picks, in
 * each visible grid, the first editable cell of each numeric kind. TypeNumberTable types a fixed
 * set of texts into such a cell through F2, the keyboard and Return. It compares the message-box
 * count, the cell's text and a snapshot of the position against the expectation that ExpectedOf
 * gives for the cell's kind. TypeNumberTableIntoPages runs this over four pages, gathering the
 * cell names and every problem found.
 */
#include "TypedNumberChecks.h"

#include <afxwin.h>

#include <cmath>

#include "CDouble.h"
#include "CMessageDriver.h"
#include "GridNumbers.h"

namespace
{
// KindCount is the number of kinds, and it sizes both the name table and the found flags.
enum Kind { KindInt, KindDouble, KindNumber, KindValue, KindCount };
const char* const kKindNames[KindCount] = { "integer", "double", "number", "value" };

Kind KindOf(const CTRXGridCtrl::cellInfo& info)
{
    switch (info.m_nType) {
    case CTRXGridCtrl::CellInt:
        return KindInt;
    case CTRXGridCtrl::CellDouble:
        return KindDouble;
    default:
        // Every type other than int and double is classed by its formula pointer: cells that have
        // one are value cells, the rest plain number cells.
        return info.m_pFormula != NULL ? KindValue : KindNumber;
    }
}

// What the cell's kind makes of a text: refused, or taken as the value (a formula when bFormula).
struct Expected
{
    bool bRefused;
    double dValue;
    bool bFormula;
    bool bEmpty;    // a number cell left empty
};

Expected ExpectedOf(Kind kind, const std::string& text)
{
    const bool bValue = kind == KindValue;
    // An empty text is accepted by every kind. Value cells take it as 0, and the other kinds are
    // flagged bEmpty, so later either a blank cell or a shown 0 passes.
    if (text.empty())
        return bValue ? Expected{ false, 0.0, false, false } : Expected{ false, 0.0, false, true };
    if (text == " 3 ")
        return { false, 3.0, false, false };
    if (text == "0,9")
        return kind == KindInt ? Expected{ true, 0.0, false, false } : Expected{ false, 0.9, false, false };
    // Two signs: in a value cell the formula of minus minus one.
    if (text == "--1" && bValue)
        return { false, 1.0, true, false };
    // Every text not matched above is refused by every kind, for example "1e400", or "--1" outside
    // a value cell.
    return { true, 0.0, false, false };
}

std::string Str(const CString& s)
{
    return static_cast<LPCSTR>(s);
}

HWND EditorOf(CTRXGridCtrl& grid)
{
    // The grid's in-place editor is looked for as a direct child of class "Edit". When it is found
    // after Return, editing is still open.
    return ::FindWindowExA(grid.m_hWnd, nullptr, "Edit", nullptr);
}
}  // namespace

std::vector<NumericCell> NumericCellsOf(CWnd& page, const char* pszPage)
{
    std::vector<NumericCell> cells;
    for (HWND hChild = ::GetWindow(page.m_hWnd, GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        // FromHandlePermanent returns only windows with a permanent MFC object, and the
        // dynamic_cast then keeps the grids among them.
        CTRXGridCtrl* pGrid = dynamic_cast<CTRXGridCtrl*>(CWnd::FromHandlePermanent(hChild));
        if (pGrid == nullptr || !pGrid->IsWindowVisible())
            continue;
        bool found[KindCount] = {};
        for (int r = pGrid->GetFixedRowCount(); r < pGrid->GetRowCount(); ++r) {
            for (int c = pGrid->GetFixedColumnCount(); c < pGrid->GetColumnCount(); ++c) {
                const CTRXGridCtrl::cellInfo* pInfo = pGrid->GetCellInfo(r, c);
                // Cells are skipped when they are hidden (zero width or height) or not editable,
                // since a user could not type into them.
                if (pInfo == nullptr || pGrid->GetColumnWidth(c) <= 0 || pGrid->GetRowHeight(r) <= 0 ||
                    !pGrid->IsCellEditable(r, c))
                    continue;
                const int nType = pInfo->m_nType;
                if (nType != CTRXGridCtrl::CellInt && nType != CTRXGridCtrl::CellDouble &&
                    nType != CTRXGridCtrl::CellFormula)
                    continue;
                const Kind kind = KindOf(*pInfo);
                // Only the first cell of each kind per grid, in row-major order, is kept. A grid
                // that mixes int and double cells thus gives two cells.
                if (found[kind])
                    continue;
                found[kind] = true;
                // The name reads, for example, "Lasten grid 1001: 2, 3 (double)". It is the page,
                // the grid's control id, the row, the column and the kind.
                cells.push_back({ pGrid, r, c,
                                  std::string(pszPage) + " grid " + std::to_string(pGrid->GetDlgCtrlID()) + ": " +
                                      std::to_string(r) + ", " + std::to_string(c) + " (" + kKindNames[kind] + ")" });
            }
        }
    }
    return cells;
}

std::vector<std::string> TypeNumberTable(const NumericCell& cell, const std::function<std::string()>& snapshot)
{
    static const char* const kTexts[] = { "0.9.5", "1,2,3", "12abc", "1e", "--1", "1e400", "", " 3 ", "0,9" };
    std::vector<std::string> problems;
    CTRXGridCtrl& grid = *cell.pGrid;
    const CTRXGridCtrl::cellInfo* pInfo = grid.GetCellInfo(cell.nRow, cell.nCol);
    if (pInfo == nullptr)
        return { cell.strName + ": no typed cell" };
    const Kind kind = KindOf(*pInfo);
    // The refused texts first: each must leave what the ones before left.
    std::vector<std::string> texts;
    // With refused texts first, each refused text meets the cell's starting value. Accepted texts
    // that change the cell only come after them.
    for (bool bRefused : { true, false }) {
        for (const char* pszText : kTexts) {
            if (ExpectedOf(kind, pszText).bRefused == bRefused)
                texts.push_back(pszText);
        }
    }
    for (const std::string& text : texts) {
        const Expected expected = ExpectedOf(kind, text);
        const std::string where = cell.strName + ", '" + text + "': ";
        const std::string strBefore = Str(grid.GetItemText(cell.nRow, cell.nCol));
        // The position is snapshotted only for refused texts, the only case where it is compared
        // afterwards.
        const std::string strStored = expected.bRefused ? snapshot() : std::string();
        const size_t nBoxes = CMessageBoxRecorder::Boxes().size();

        grid.SetFocus();
        grid.GoToCell(cell.nRow, cell.nCol);
        CMessageDriver::KeyPress(::GetFocus(), VK_F2);
        const HWND hEditor = EditorOf(grid);
        if (hEditor == nullptr) {
            problems.push_back(where + "no editor opened");
            continue;
        }
        ::SendMessageA(hEditor, EM_SETSEL, 0, -1);
        if (text.empty())
            CMessageDriver::KeyPress(hEditor, VK_BACK);
        else
            CMessageDriver::TypeText(hEditor, text.c_str());
        CMessageDriver::KeyPress(::GetFocus(), VK_RETURN);
        // If the editor is still open after Return, Escape closes it, so the next text starts from
        // a closed cell.
        if (EditorOf(grid) != nullptr)
            CMessageDriver::KeyPress(::GetFocus(), VK_ESCAPE);
        CMessageDriver::PumpUntilIdle();

        // Message boxes are counted against the count taken before editing, so boxes from earlier
        // texts are not counted again.
        const size_t nNewBoxes = CMessageBoxRecorder::Boxes().size() - nBoxes;
        const std::string strAfter = Str(grid.GetItemText(cell.nRow, cell.nCol));
        if (expected.bRefused) {
            // A refusal must give exactly one message and leave both the cell text and the
            // position as they were.
            if (nNewBoxes != 1)
                problems.push_back(where + std::to_string(nNewBoxes) + " messages, not one");
            if (strAfter != strBefore)
                problems.push_back(where + "the cell shows '" + strAfter + "', not '" + strBefore + "'");
            if (snapshot() != strStored)
                problems.push_back(where + "the position changed");
            continue;
        }
        if (nNewBoxes != 0)
            problems.push_back(where + "refused: " + CMessageBoxRecorder::Boxes().back().text);
        const CTRXGridCtrl::cellInfo* pAfter = grid.GetCellInfo(cell.nRow, cell.nCol);
        if (kind == KindValue && pAfter != nullptr && pAfter->m_pFormula != nullptr) {
            const CDouble& value = *pAfter->m_pFormula;
            // For value cells, bFormula true needs m_bIsNumber false and the reverse. The value
            // must match exactly: "--1" must be a formula whose value is 1.0.
            if (value.m_bIsNumber == expected.bFormula || value.m_dValue != expected.dValue)
                problems.push_back(where + (value.m_bIsNumber ? "the number " : "the formula '" + Str(value.m_strText) + "' of ") +
                                   std::to_string(value.m_dValue));
            continue;
        }
        double dShown = 0.0;
        if (expected.bEmpty) {
            CString strTrimmed = strAfter.c_str();
            strTrimmed.Trim();
            // An empty number cell passes if it is blank after trimming, or if it shows a number
            // equal to 0.
            if (!strTrimmed.IsEmpty() && (!GridReadNumber(strAfter.c_str(), dShown) || dShown != 0.0))
                problems.push_back(where + "the cell shows '" + strAfter + "'");
        } else if (!GridReadNumber(strAfter.c_str(), dShown) || std::fabs(dShown - expected.dValue) > 1e-9) {
            problems.push_back(where + "the cell shows '" + strAfter + "'");
        }
    }
    return problems;
}

void TypeNumberTableIntoPages(const std::function<CWnd&(int nTab)>& showPage,
                              const std::function<std::string()>& snapshot, std::vector<std::string>& cells,
                              std::vector<std::string>& problems)
{
    const struct
    {
        int nTab;
        const char* pszName;
    } pages[] = { { 1, "Steuerwerte" }, { 2, "Geometrie" }, { 3, "Boden" }, { 4, "Lasten" } };
    for (const auto& page : pages) {
        // showPage is called once per tab to get that page's window. Every cell name is added,
        // including cells that report no problem.
        for (const NumericCell& cell : NumericCellsOf(showPage(page.nTab), page.pszName)) {
            cells.push_back(cell.strName);
            for (const std::string& problem : TypeNumberTable(cell, snapshot))
                problems.push_back(problem);
        }
    }
}

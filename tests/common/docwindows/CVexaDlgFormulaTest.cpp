// The formula overview on real windows under Xvfb: the editor's formulas listed with their
// variables and results, export and input values marked by clicking their boxes and described
// by typing, written into the sub-document on OK and left unchanged on Cancel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AfxHookScopes.h"
#include "CGridCellCheck.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CRegSettings.h"
#include "CVexaDlgFormula.h"
#include "CVexaRichEditCtrl.h"
#include "CVexaSubData.h"
#include "CWindowPicture.h"
#include "DocWindowsTestSupport.h"
#include "FormulaDialogTestSupport.h"
#include "GridTestInput.h"

namespace
{
// Opens the formula overview dialog over a rich-edit editor loaded with formulas. It checks the
// grid shown, the effect of clicks and typing, and what is written into the sub-document's export
// and input lists. Run installs a hook that receives the modal dialog, pumps messages so the grid
// fills, and passes the dialog to the test's actions. Those actions must close the dialog for
// ShowOverview to return. The fixture seeds an export value for a and an input value for c. OK
// rebuilds both lists from the marked rows with evaluated values, and Cancel leaves them alone.
const char* const kHeader = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fcharset2 Symbol;}}"
                            "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\f0\\fs20 ";

// Four formulas: an assignment, a named expression, an expression without a variable and a
// second assignment.
const char* const kBody = "Breite \\cf2 a = 2.5\\cf1\\par "
                          "Doppelt \\cf2 b = a * 2 = 0\\cf1\\par "
                          "Summe \\cf2 a + b = 0.0\\cf1\\par "
                          "Last \\cf2 c = 7\\cf1\\par}";

// Short name for the grid class, whose column constants the tests use.
typedef CFormulaGrid G;

// "desc|name|value|unit" per value.
std::vector<std::string> Dump(const CFormulaGrid::CValueList& values)
{
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < values.GetSize(); ++i) {
        CString s;
        // %g drops trailing zeros, so 5.0 prints as 5 and 0.0 as 0.
        s.Format("%s|%s|%g|%s", static_cast<LPCSTR>(values[i].desc), static_cast<LPCSTR>(values[i].varName),
                 values[i].val, static_cast<LPCSTR>(values[i].unit));
        out.push_back(static_cast<LPCSTR>(s));
    }
    return out;
}

class CVexaDlgFormulaTest : public CEditorTest<CVexaRichEditCtrl>
{
public:
    // The evaluation reads the warning settings, as in the modules.
    static void SetUpTestSuite() { CRegSettings::BuildGlobal(); }
    static void TearDownTestSuite() { CRegSettings::DestroyGlobal(); }

protected:
    void SetUp() override
    {
        CEditorTest<CVexaRichEditCtrl>::SetUp();
        Load(std::string(kHeader) + kBody);
        // a starts as an export value holding a stale 0, and c as an input value.
        m_sub.m_exportValues.Add(MakeValue("Breite", "a", 0.0, "m"));
        m_sub.m_inputValues.Add(MakeValue("Lastwert", "c", 7.0, "kN"));
    }

    INT_PTR Run(const std::function<void(CVexaDlgFormula&)>& user)
    {
        // The hook runs once the modal dialog exists; pumping until idle lets the grid fill before
        // the user actions run.
        ModalHookScope hook([&](CDialog* pDlg) {
            CVexaDlgFormula* pFormula = dynamic_cast<CVexaDlgFormula*>(pDlg);
            ASSERT_NE(nullptr, pFormula);
            CMessageDriver::PumpUntilIdle();
            user(*pFormula);
        });
        // Blocks until the dialog closes and returns its result, IDOK or IDCANCEL.
        return CVexaDlgFormula::ShowOverview(&m_host.m_parent, Ctrl(), m_sub);
    }

    CVexaSubData m_sub;
    CMessageBoxRecorder m_boxes;
};
}  // namespace

TEST_F(CVexaDlgFormulaTest, ListsTheFormulasWithTheirMarks)
{
    const std::string before = Out();
    const INT_PTR nResult = Run([&](CVexaDlgFormula& dlg) {
        G& grid = dlg.m_grid;
        // One heading row plus one row per formula.
        ASSERT_EQ(5, grid.GetRowCount());
        EXPECT_EQ("Bezeichnung", CellText(grid, 0, G::ColDesc));
        EXPECT_EQ("Eingabe", CellText(grid, 0, G::ColInput));
        // Results are computed, not read from the text: b = a * 2 gives 5 although the text says
        // 0, and a + b gives 2.5 + 5 = 7.5. Description and unit are editable only on marked rows
        // (a exported, c asked). The row without a variable cannot be exported.
        const struct
        {
            const char* name;
            const char* expression;
            double result;
            int exported, input;
            const char* desc;
            const char* unit;
            bool describable, exportable;
        } rows[] = {
            { "a", "2.5", 2.5, 1, 0, "Breite", "m", true, true },
            { "b", "a * 2", 5.0, 0, 0, "", "", false, true },
            { "", "a + b", 7.5, 0, 0, "", "", false, false },
            { "c", "7", 7.0, 0, 1, "Lastwert", "kN", true, true },
        };
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const int r = i + 1;
            EXPECT_EQ(rows[i].name, CellText(grid, r, G::ColName));
            EXPECT_EQ(rows[i].expression, CellText(grid, r, G::ColExpression));
            EXPECT_DOUBLE_EQ(rows[i].result, grid.GetDouble(r, G::ColResult));
            EXPECT_EQ(rows[i].exported, grid.GetCheck(r, G::ColExport));
            EXPECT_EQ(rows[i].input, grid.GetCheck(r, G::ColInput));
            EXPECT_EQ(rows[i].desc, CellText(grid, r, G::ColDesc));
            EXPECT_EQ(rows[i].unit, CellText(grid, r, G::ColUnit));
            EXPECT_EQ(rows[i].describable, grid.IsCellEditable(r, G::ColDesc) != FALSE);
            EXPECT_EQ(rows[i].describable, grid.IsCellEditable(r, G::ColUnit) != FALSE);
            EXPECT_EQ(rows[i].exportable, grid.IsCellEditable(r, G::ColExport) != FALSE);
            // The input box is open on every row, even the one without a variable.
            EXPECT_TRUE(grid.IsCellEditable(r, G::ColInput));
            EXPECT_FALSE(grid.IsCellEditable(r, G::ColName));
            EXPECT_FALSE(grid.IsCellEditable(r, G::ColExpression));
            EXPECT_FALSE(grid.IsCellEditable(r, G::ColResult));
        }
        EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "docwindows_formula_overview.png", true));
        ClickControl(&dlg, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, nResult);
    // Evaluation works on a copy, so the editor's text, stale results included, stays as it was.
    EXPECT_EQ(before, Out()) << "the overview evaluates a copy of the text";
    EXPECT_EQ(Ctrl().m_hWnd, ::GetFocus()) << "back in the editor";
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
}

TEST_F(CVexaDlgFormulaTest, MarkedValuesAreWrittenOnOk)
{
    const INT_PTR nResult = Run([&](CVexaDlgFormula& dlg) {
        G& grid = dlg.m_grid;
        // b becomes an export value with a description and a unit typed in.
        ClickBox(grid, 2, G::ColExport);
        EXPECT_EQ(1, grid.GetCheck(2, G::ColExport));
        EXPECT_TRUE(grid.IsCellEditable(2, G::ColDesc));
        TypeInto(grid, 2, G::ColDesc, "Doppelte Breite");
        TypeInto(grid, 2, G::ColUnit, "m");
        // a is asked as well; the expression without a variable is asked too.
        ClickBox(grid, 1, G::ColInput);
        // Row 3 has no variable, so its export click has no effect, while its input click is
        // taken.
        ClickBox(grid, 3, G::ColExport);
        EXPECT_EQ(0, grid.GetCheck(3, G::ColExport)) << "no variable to export";
        ClickBox(grid, 3, G::ColInput);
        // c is no longer asked: its description becomes read-only again.
        ClickBox(grid, 4, G::ColInput);
        EXPECT_FALSE(grid.IsCellEditable(4, G::ColDesc));
        EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "docwindows_formula_marked.png", true));
        ClickControl(&dlg, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    // Both lists follow row order and carry evaluated results, so a is now 2.5 instead of 0. The
    // asked a takes the export's description and unit. The expression without a variable gives an
    // entry with empty name, description and unit, and c is gone.
    EXPECT_EQ((std::vector<std::string>{ "Breite|a|2.5|m", "Doppelte Breite|b|5|m" }), Dump(m_sub.m_exportValues));
    EXPECT_EQ((std::vector<std::string>{ "Breite|a|2.5|m", "||7.5|" }), Dump(m_sub.m_inputValues));
}

TEST_F(CVexaDlgFormulaTest, CancelKeepsTheValues)
{
    const INT_PTR nResult = Run([&](CVexaDlgFormula& dlg) {
        ClickBox(dlg.m_grid, 2, G::ColExport);
        ClickBox(dlg.m_grid, 1, G::ColExport);
        TypeInto(dlg.m_grid, 2, G::ColDesc, "weg");
        ClickControl(&dlg, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, nResult);
    // Cancel keeps a's stored 0 and c's input entry despite the clicks and typing.
    EXPECT_EQ((std::vector<std::string>{ "Breite|a|0|m" }), Dump(m_sub.m_exportValues));
    EXPECT_EQ((std::vector<std::string>{ "Lastwert|c|7|kN" }), Dump(m_sub.m_inputValues));
}

TEST_F(CVexaDlgFormulaTest, AVariableBothExportedAndAskedTakesTheInputValuesText)
{
    m_sub.m_inputValues.Add(MakeValue("Eingabe a", "a", 1.0, "cm"));
    // Two formulas assigning the same variable: both marked give two values of that name.
    Load(std::string(kHeader) + "\\cf2 a = 1\\cf1\\par \\cf2 a = 3\\cf1\\par}");
    m_sub.m_exportValues.Add(MakeValue("Breite", "a", 0.0, "m"));
    const INT_PTR nResult = Run([&](CVexaDlgFormula& dlg) {
        G& grid = dlg.m_grid;
        for (int r = 1; r <= 2; ++r) {
            EXPECT_EQ(1, grid.GetCheck(r, G::ColExport));
            EXPECT_EQ(1, grid.GetCheck(r, G::ColInput));
            // Both rows show the input value's text, not Breite and m.
            EXPECT_EQ("Eingabe a", CellText(grid, r, G::ColDesc));
            EXPECT_EQ("cm", CellText(grid, r, G::ColUnit));
        }
        ClickControl(&dlg, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    // Each row yields one entry per list, with values 1 and 3 and the input's text.
    EXPECT_EQ((std::vector<std::string>{ "Eingabe a|a|1|cm", "Eingabe a|a|3|cm" }), Dump(m_sub.m_exportValues));
    EXPECT_EQ((std::vector<std::string>{ "Eingabe a|a|1|cm", "Eingabe a|a|3|cm" }), Dump(m_sub.m_inputValues));
}

TEST_F(CVexaDlgFormulaTest, UnitsAndDescriptionsWithBracesAndControlCharactersStayAsTheyAre)
{
    m_sub.m_exportValues.RemoveAll();
    // Braces, a backslash and %s must pass through as they are, neither escaped nor used as a
    // format.
    m_sub.m_exportValues.Add(MakeValue("{Breite}\\b", "a", 0.0, "%s [m]"));
    const INT_PTR nResult = Run([&](CVexaDlgFormula& dlg) {
        EXPECT_EQ("{Breite}\\b", CellText(dlg.m_grid, 1, G::ColDesc));
        EXPECT_EQ("%s [m]", CellText(dlg.m_grid, 1, G::ColUnit));
        ClickControl(&dlg, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    // The value is refreshed to 2.5 while the texts stay verbatim.
    EXPECT_EQ((std::vector<std::string>{ "{Breite}\\b|a|2.5|%s [m]" }), Dump(m_sub.m_exportValues));
}

TEST(CFormulaGridTest, WithoutListsNothingIsTouched)
{
    CFormulaGrid grid;
    // A grid without value lists refuses the exchange in both directions.
    EXPECT_FALSE(grid.ExchangeFormulas(FALSE));
    EXPECT_FALSE(grid.ExchangeFormulas(TRUE));
}

TEST_F(CVexaDlgFormulaTest, ThousandsOfFormulasAreListed)
{
    std::string body;
    for (int i = 0; i < 3000; ++i)
        body += "\\cf2 x" + std::to_string(i) + " = " + std::to_string(i) + "\\cf1\\par ";
    Load(std::string(kHeader) + body + "}");
    m_sub.m_exportValues.Add(MakeValue("Letzte", "x2999", 0.0, "m"));
    const INT_PTR nResult = Run([&](CVexaDlgFormula& dlg) {
        // 3000 formula rows follow the heading, so the last one is row 3000.
        ASSERT_EQ(3001, dlg.m_grid.GetRowCount());
        EXPECT_EQ("x2999", CellText(dlg.m_grid, 3000, G::ColName));
        EXPECT_EQ(1, dlg.m_grid.GetCheck(3000, G::ColExport));
        ClickControl(&dlg, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    // Only x2999 remains, because the seeded a and c have no formula in this text.
    EXPECT_EQ((std::vector<std::string>{ "Letzte|x2999|2999|m" }), Dump(m_sub.m_exportValues))
        << "a variable no formula assigns any more is dropped";
}

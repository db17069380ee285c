// The input-value dialog on real windows under Xvfb: one line per input value of a
// sub-document with its description and its number with the unit; numbers typed by the user
// are written into the values on OK and dropped on Cancel; units are text, whatever they hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AfxHookScopes.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CVexaDlgInputVal.h"
#include "CVexaSubData.h"
#include "CWindowPicture.h"
#include "DocWindowsTestSupport.h"
#include "FormulaDialogTestSupport.h"
#include "GridTestInput.h"

namespace
{
// Fixture for the input-value dialog: a visible popup parent, a sub-document with three input
// values, and m_boxes, which lives for the whole test so that CMessageBoxRecorder::Texts() holds
// the messages the dialog shows.
class CVexaDlgInputValTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, "STATIC", "Dokument", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
        // Rows follow the array order: row 0 is H (2.5 kN), row 1 is L (12 m) and row 2 is eta
        // (0.8 %), so Values() starts as "H=2.5 L=12 eta=0.8 ".
        m_sub.m_inputValues.Add(MakeValue("Horizontallast", "H", 2.5, "kN"));
        m_sub.m_inputValues.Add(MakeValue("Pfahllänge", "L", 12.0, "m"));
        m_sub.m_inputValues.Add(MakeValue("Ausnutzung", "eta", 0.8, "%"));
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    // The hook runs once the dialog exists. It pumps messages until idle so the grid is filled,
    // then hands the dialog to user, whose actions must end it with OK or Cancel so that AskValues
    // returns.
    INT_PTR Run(const std::function<void(CVexaDlgInputVal&)>& user)
    {
        ModalHookScope hook([&](CDialog* pDlg) {
            CMessageDriver::PumpUntilIdle();
            user(*static_cast<CVexaDlgInputVal*>(pDlg));
        });
        // AskValues gets the sub-document's array itself, so after it returns the tests read the
        // written-back numbers from m_sub.
        return CVexaDlgInputVal::AskValues(&m_parent, m_sub.m_inputValues);
    }

    // Builds one "name=value " pair per input value, in array order. %g drops trailing zeros, so
    // 12.0 prints as "12" and 2.5 as "2.5".
    std::string Values() const
    {
        std::string out;
        for (INT_PTR i = 0; i < m_sub.m_inputValues.GetSize(); ++i) {
            CString s;
            // varName is cast to LPCSTR because Format takes its arguments as varargs.
            s.Format("%s=%g ", static_cast<LPCSTR>(m_sub.m_inputValues[i].varName), m_sub.m_inputValues[i].val);
            out += static_cast<LPCSTR>(s);
        }
        return out;
    }

    CWnd m_parent;
    CVexaSubData m_sub;
    CMessageBoxRecorder m_boxes;
};
}  // namespace

TEST_F(CVexaDlgInputValTest, TypedNumbersAreWrittenOnOk)
{
    const INT_PTR nResult = Run([&](CVexaDlgInputVal& dlg) {
        CSimpleGrid& grid = dlg.m_grid;
        // There is one row per input value. Column 0 holds the description and column 1 the number
        // with two decimals and the unit in brackets, so 2.5 with "kN" shows as "2.50 [kN]".
        ASSERT_EQ(3, grid.GetRowCount());
        const char* const shown[3][2] = {
            { "Horizontallast", "2.50 [kN]" }, { "Pfahllänge", "12.00 [m]" }, { "Ausnutzung", "0.80 [%]" }
        };
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(shown[r][0], CellText(grid, r, 0));
            EXPECT_EQ(shown[r][1], CellText(grid, r, 1));
            // Only the number column takes typing; the description is read-only.
            EXPECT_FALSE(grid.IsCellEditable(r, 0));
            EXPECT_TRUE(grid.IsCellEditable(r, 1));
        }
        // The columns are sized by weight, 75 for the description and 25 for the number, so column
        // 0 is the wider one.
        EXPECT_GT(grid.GetColumnWidth(0), grid.GetColumnWidth(1)) << "weights 75 and 25";
        EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "docwindows_inputvalues.png", true));
        // Typing changes only the grid cell, which shows the number formatted again with its unit,
        // e.g. "3.75" becomes "3.75 [kN]".
        TypeInto(grid, 0, 1, "3.75");
        TypeInto(grid, 2, 1, "0.95");
        EXPECT_EQ("3.75 [kN]", CellText(grid, 0, 1));
        EXPECT_EQ("H=2.5 L=12 eta=0.8 ", Values()) << "nothing before OK";
        // OK is clicked only after checking that the values are still the starting ones.
        ClickControl(&dlg, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    // After OK, H and eta hold the typed 3.75 and 0.95. L keeps 12 because its cell was not
    // touched.
    EXPECT_EQ("H=3.75 L=12 eta=0.95 ", Values());
    // Writing the numbers back leaves each value's unit unchanged.
    EXPECT_EQ("kN", std::string(m_sub.m_inputValues[0].unit));
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
}

TEST_F(CVexaDlgInputValTest, CancelKeepsTheValues)
{
    const INT_PTR nResult = Run([&](CVexaDlgInputVal& dlg) {
        // The cell shows the typed 20 with its unit, but Cancel must leave L at 12.
        TypeInto(dlg.m_grid, 1, 1, "20");
        EXPECT_EQ("20.00 [m]", CellText(dlg.m_grid, 1, 1));
        ClickControl(&dlg, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, nResult);
    EXPECT_EQ("H=2.5 L=12 eta=0.8 ", Values());
}

TEST_F(CVexaDlgInputValTest, UnitsAreShownAsText)
{
    // Each case gives a unit, the format MakeValueFormat builds for it, and what that format
    // prints for 1.5. Percent signs are doubled so the unit comes out literally. The tab, CR and
    // LF each become one space, so "kN\tm\r\n" shows as "kN m  ".
    const struct
    {
        const char* unit;
        const char* format;
        const char* shown;
    } cases[] = {
        { "kN", "%.2lf [kN]", "1.50 [kN]" },
        { "%", "%.2lf [%%]", "1.50 [%]" },
        { "%s%n%d", "%.2lf [%%s%%n%%d]", "1.50 [%s%n%d]" },
        { "kN\tm\r\n", "%.2lf [kN m  ]", "1.50 [kN m  ]" },
        { "{\\b kN}", "%.2lf [{\\b kN}]", "1.50 [{\\b kN}]" },
        { "", "%.2lf []", "1.50 []" },
    };
    // The fixture's three values are replaced by six, one per case, each with the value 1.5.
    m_sub.m_inputValues.RemoveAll();
    for (const auto& c : cases) {
        EXPECT_EQ(c.format, std::string(CVexaDlgInputVal::MakeValueFormat(c.unit)));
        m_sub.m_inputValues.Add(MakeValue("Wert", "x", 1.5, c.unit));
    }
    Run([&](CVexaDlgInputVal& dlg) {
        for (int r = 0; r < 6; ++r)
            EXPECT_EQ(cases[r].shown, CellText(dlg.m_grid, r, 1)) << cases[r].unit;
        ClickControl(&dlg, IDOK);
    });
    // After OK each value is still 1.5, and the stored unit is the raw text, not the escaped
    // format.
    for (int r = 0; r < 6; ++r) {
        EXPECT_DOUBLE_EQ(1.5, m_sub.m_inputValues[r].val);
        EXPECT_EQ(cases[r].unit, std::string(m_sub.m_inputValues[r].unit)) << "the unit itself stays";
    }
}

TEST_F(CVexaDlgInputValTest, NoValuesGiveAnEmptyGrid)
{
    // With an empty array the dialog still opens and closes normally.
    m_sub.m_inputValues.RemoveAll();
    const INT_PTR nResult = Run([&](CVexaDlgInputVal& dlg) {
        EXPECT_EQ(0, dlg.m_grid.GetRowCount());
        ClickControl(&dlg, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
}

TEST_F(CVexaDlgInputValTest, ATextThatIsNoNumberIsRefusedWithAMessage)
{
    const INT_PTR nResult = Run([&](CVexaDlgInputVal& dlg) {
        // "viel" is not a number, so the dialog refuses it and the cell keeps its old value.
        TypeInto(dlg.m_grid, 0, 1, "viel");
        EXPECT_EQ("2.50 [kN]", CellText(dlg.m_grid, 0, 1)) << "the cell keeps its value";
        ClickControl(&dlg, IDOK);
    });
    // The dialog still ends with OK. Exactly one message was shown, it quotes the refused text,
    // and no value changed.
    EXPECT_EQ(IDOK, nResult);
    ASSERT_EQ(1u, CMessageBoxRecorder::Texts().size());
    EXPECT_NE(std::string::npos, CMessageBoxRecorder::Texts()[0].find("viel")) << CMessageBoxRecorder::Texts()[0];
    EXPECT_EQ("H=2.5 L=12 eta=0.8 ", Values());
}

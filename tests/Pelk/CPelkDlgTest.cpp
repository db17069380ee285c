// The main dialog of the axially loaded pile, made and filled through the module's entry as the
// host does it, typed into as a user does: its six pages, the exchange on tab switches, the code
// with its captions and pictures, the output control, the calculation when the results are
// entered, the jumps from the sketch, unusual positions, and pictures of every page.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <norvik.h>

#include "AfxHookScopes.h"
#include "CInputDlgFixture.h"
#include "PileDataChecks.h"
#include "RefusalPageChecks.h"
#include "PlauDialogProbe.h"
#include "TypedNumberChecks.h"
#include "CPelkDlg.h"
#include "CPelkEntry.h"
#include "CPelkSteuAusgabesteuerungDlg.h"
#include "CWindowPicture.h"
#include "PlugInTestSupport.h"

namespace
{
// Copies the narrow text of a CString into a std::string, for comparisons and map keys.
std::string Str(const CString& str)
{
    return static_cast<LPCSTR>(str);
}

// Every attribute below the element, by path ("geom@laenge", "bome/bomegruppe[1]@d").
void Flatten(int hElem, const std::string& strPath, std::map<std::string, std::string>& values)
{
    // Attributes are read back as strings, so later comparisons are by text, such as "2.5" or
    // "18". With an empty strPath, the starting element's own attributes are keyed just "@name".
    for (int hAttr = NORVIK_GetFirstAttrHandle(hElem); hAttr != 0; hAttr = NORVIK_GetNextAttrHandle(hAttr))
        values[strPath + "@" + NORVIK_GetAttrNameByHandle(hAttr)] = NORVIK_GetStringByHandle(hAttr);
    // Repeated child names are numbered from 0 separately for each name, so the second
    // "bomegruppe" below "bome[0]" becomes "bome[0]/bomegruppe[1]". A top-level child gets no
    // leading slash.
    std::map<std::string, int> counts;
    for (int hChild = NORVIK_GetFirstChild(hElem); hChild != 0; hChild = NORVIK_GetNextChild(hChild)) {
        const std::string strName = NORVIK_GetElementName(hChild);
        const std::string strChild = (strPath.empty() ? "" : strPath + "/") + strName + "[" +
                                     std::to_string(counts[strName]++) + "]";
        Flatten(hChild, strChild, values);
    }
}

// The shipped sample in the input dialog, made and filled as the host does it.
class CMainFixture : public CInputDlgFixture<CPelkEntry, CPelkDlg>
{
public:
    // change, when given, receives the sample's input element so that a test can alter it before
    // the dialog reads it. The tests below use it to set codes, delete groups or add formulas.
    explicit CMainFixture(const std::function<void(int hInput)>& change = nullptr)
        : CInputDlgFixture("Pelk-Beispiel.kvx", NULL, change)
    {
    }
    CPelkData& Data() { return m_pDlg->m_data; }
    // What "GetData" writes below "input", by path.
    std::map<std::string, std::string> SavedInput()
    {
        // GetData must return 1 before the tree below the root's "input" is flattened.
        EXPECT_EQ(1, GetData());
        std::map<std::string, std::string> values;
        Flatten(NORVIK_FindFirstChild(Root(), "input"), "", values);
        return values;
    }
};

CDialog* PageOf(CPelkDlg& dlg, int nTab)
{
    // Index order follows the tab order, from 0 for the variable page to 5 for the results; nTab
    // must lie in 0 to 5.
    CDialog* const pages[] = { &dlg.m_varDef, &dlg.m_steu, &dlg.m_geom, &dlg.m_bome, &dlg.m_last, &dlg.m_results };
    return pages[nTab];
}

std::string ItemText(CWnd& page, UINT nId)
{
    CString str;
    page.GetDlgItemText(nId, str);
    return Str(str);
}

// Runs the output control on the dialog's data from the page's button; user acts once it is
// shown.
void RunOutputControl(CMainFixture& f, const std::function<void(CPelkSteuAusgabesteuerungDlg&)>& user)
{
    // The hook sees every modal dialog but hands only the output control to user, which must end
    // it, as every caller here does.
    ModalHookScope hook([&](CDialog* pDlg) {
        if (auto* pOutput = dynamic_cast<CPelkSteuAusgabesteuerungDlg*>(pDlg))
            user(*pOutput);
    });
    // Sends the button's click notification with its window handle, as the button itself would,
    // instead of clicking on screen.
    f.m_pDlg->m_steu.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_STEU_OUTPUT, BN_CLICKED),
                                 reinterpret_cast<LPARAM>(f.m_pDlg->m_steu.GetDlgItem(IDC_STEU_OUTPUT)->m_hWnd));
    // Lets the messages queued by the click run out before the caller checks the data.
    CMessageDriver::PumpUntilIdle();
}

void ChoosePreset(CPelkSteuAusgabesteuerungDlg& dlg, int nIndex)
{
    CComboBox* pCombo = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_AUSGABE_PRESET));
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the notification the dialog reacts to is sent by
    // hand.
    pCombo->SetCurSel(nIndex);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_AUSGABE_PRESET, CBN_SELCHANGE), reinterpret_cast<LPARAM>(pCombo->m_hWnd));
    CMessageDriver::PumpUntilIdle();
}
}

class CPelkDlgTest : public CPlugInTest
{
};

TEST_F(CPelkDlgTest, TabZeroIsTitledAfterTheDocumentEditorSetting)
{
    ExpectVarDefTabTitleFollowsTheSetting<CMainFixture>("pelk-main-vexa-title.png");
}

TEST_F(CPelkDlgTest, SixPagesOnTabsShownAsTheUserSeesThem)
{
    // The sample is opened as the host opens it. The tab count and captions are fixed here in
    // order.
    CMainFixture f;
    ASSERT_NE(nullptr, f.m_pDlg);
    EXPECT_STREQ("CPelkDlg", f.m_pDlg->GetRuntimeClass()->m_lpszClassName);
    const char* const captions[] = { "Vortexttabelle", "Steuerwerte", "Geometrie", "Bodenmechanik", "Belastung", "Ergebnisse" };
    ASSERT_EQ(6, f.m_pDlg->m_tab.GetItemCount());
    for (int i = 0; i < 6; ++i) {
        char szText[64] = "";
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = szText;
        item.cchTextMax = sizeof szText;
        f.m_pDlg->m_tab.GetItem(i, &item);
        EXPECT_STREQ(captions[i], szText);
    }
    // Only the page of the current tab may be visible.
    const int nTab = f.m_pDlg->GetCurrentTab();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(i == nTab, PageOf(*f.m_pDlg, i)->IsWindowVisible() != FALSE) << i;
    // Row 0 holds the headings, then one row per layer and an empty row for a new one.
    EXPECT_EQ(4, f.m_pDlg->m_bome.m_grid.GetRowCount()) << "two layers and the empty row";
    EXPECT_EQ("13.000 m", Str(f.m_pDlg->m_bome.m_grid.GetItemText(2, CPelkBomeGrid::ColDepth)));
    EXPECT_EQ("Auffüllung", Str(f.m_pDlg->m_bome.m_grid.GetItemText(1, CPelkBomeGrid::ColKind)));
    EXPECT_EQ(4, f.m_pDlg->m_last.m_gridLoads.GetRowCount());
    EXPECT_EQ("1200.0 kN", Str(f.m_pDlg->m_last.m_gridLoads.GetItemText(1, CPelkLastGrid01::ColLoad)));
    // Opening neither calculates nor shows a message box.
    EXPECT_EQ(0, f.CalcCount());
    EXPECT_TRUE(f.m_boxes.Boxes().empty());

    // Every page as the user sees it; the results tab calculates, without a preview no sketch
    // is saved.
    f.Data().m_view.skizze2d = f.Data().m_view.skizze3d = 1;
    const char* const names[] = { "vardef", "steu", "geom", "bome", "last", "results" };
    // The picture names follow PageOf's order.
    for (int i = 0; i < 6; ++i) {
        f.ClickTab(i);
        EXPECT_EQ(i, f.m_pDlg->GetCurrentTab());
        EXPECT_TRUE(CWindowPicture::SavePng(f.m_pDlg->m_hWnd, (std::string("pelk-main-") + names[i] + ".png").c_str()));
    }
    // The walk enters the results tab once, so there is exactly one calculation.
    EXPECT_EQ(1, f.CalcCount());
    EXPECT_TRUE(f.Data().m_view.skizze2d_datei.IsEmpty());
    EXPECT_TRUE(f.Data().m_view.skizze3d_datei.IsEmpty());
    f.ClickTab(CPelkDlg::TabSteu);
    // The sample's output control has nine text rows and three graphics rows, each grid including
    // a heading row, and its general switch is hidden. It is cancelled so that nothing changes.
    RunOutputControl(f, [](CPelkSteuAusgabesteuerungDlg& dlg) {
        EXPECT_EQ(9, dlg.m_textGrid.GetRowCount());
        EXPECT_EQ(3, dlg.m_graphicsGrid.GetRowCount());
        EXPECT_EQ("Grafische Ausgabe", Str(dlg.m_graphicsGrid.GetItemText(0, 0)));
        EXPECT_FALSE(dlg.GetDlgItem(IDC_AUSGABE_GENERAL)->IsWindowVisible());
        EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "pelk-output-control.png"));
        dlg.EndDialog(IDCANCEL);
    });
}

TEST_F(CPelkDlgTest, RealInputOnEveryPageReachesTheDocumentAndNothingElseChanges)
{
    // The untouched input comes from a fixture of its own, destroyed before the one that is typed
    // into, so both start from the same sample.
    std::map<std::string, std::string> before;
    {
        CMainFixture f;
        ASSERT_NE(nullptr, f.m_pDlg);
        before = f.SavedInput();
    }
    CMainFixture f;
    ASSERT_NE(nullptr, f.m_pDlg);
    CPelkData& data = f.Data();

    // Soil layers: a thickness; the depths follow.
    f.ClickTab(CPelkDlg::TabBome);
    // Comma decimals are typed as a user types them. "2,5" is stored as 2.5, and the depth of row
    // 2 rises by 0.5 m, from 13.000 to 13.500.
    f.Enter(f.m_pDlg->m_bome.m_grid, 1, CPelkBomeGrid::ColThickness, "2,5");
    EXPECT_EQ(2.5, data.m_bome[0].d.GetValue());
    EXPECT_EQ("13.500 m", Str(f.m_pDlg->m_bome.m_grid.GetItemText(2, CPelkBomeGrid::ColDepth)));

    // Geometry: the rectangle shows its width and thickness, the diameter is kept.
    f.ClickTab(CPelkDlg::TabGeom);
    CPelkGeomGridNum01& geom = f.m_pDlg->m_geom.m_grid01;
    // The diameter is typed before the shape turns rectangular. Its row is then hidden, yet the
    // value 1.1 is kept and saved as a change.
    f.Enter(geom, CPelkGeomGridNum01::RowDiameter, 3, "1,1");
    f.Choose(geom, CPelkGeomGridNum01::RowForm, 3, 1);
    EXPECT_EQ(1, data.m_geom.form);
    EXPECT_FALSE(geom.IsRowShown(CPelkGeomGridNum01::RowDiameter));
    EXPECT_TRUE(geom.IsRowShown(CPelkGeomGridNum01::RowWidth));
    f.Enter(geom, CPelkGeomGridNum01::RowWidth, 3, "0,6");
    f.Enter(geom, CPelkGeomGridNum01::RowThickness, 3, "0,4");
    EXPECT_EQ(1.1, data.m_geom.durchmesser.GetValue());

    // Loads: a force, shown with its unit.
    f.ClickTab(CPelkDlg::TabLast);
    f.Enter(f.m_pDlg->m_last.m_gridLoads, 2, CPelkLastGrid01::ColLoad, "450");
    EXPECT_EQ("450.0 kN", Str(f.m_pDlg->m_last.m_gridLoads.GetItemText(2, CPelkLastGrid01::ColLoad)));

    // Control values: the code with its captions, picture and combination rules.
    f.ClickTab(CPelkDlg::TabSteu);
    CPelkSteuDlg& steu = f.m_pDlg->m_steu;
    // For each code radio button: the code numbers it sets, the one picture it shows, the
    // situation group's caption and first entry, and whether the annex field is enabled.
    struct Code
    {
        UINT nRadio;
        int nNorm;
        int nLkNorm;
        UINT nPicture;
        const char* pszGroup;
        const char* pszFirst;
        bool bAnnex;
    };
    const Code codes[] = {
        { IDC_STEU_NORM_ECNA, 30, 3, IDC_STEU_PICTURE_ECNA, "Bemessungssituation", "(BS-P) Ständig/vorübergeh.", true },
        { IDC_STEU_NORM_DIN, 1, 0, IDC_STEU_PICTURE_DIN, "Einwirkungsart", "(LF1) Ständig/vorübergeh.", false },
    };
    // The second pass ends on norm 1 with combination code 0, which the saved info element is
    // later expected to carry. The SIA radio stays disabled throughout.
    for (const Code& c : codes) {
        f.ClickItem(steu, c.nRadio);
        EXPECT_EQ(c.nNorm, data.m_nNorm);
        EXPECT_EQ(c.nLkNorm, data.m_nLkNorm);
        for (UINT nPicture : { IDC_STEU_PICTURE_DIN, IDC_STEU_PICTURE_EC, IDC_STEU_PICTURE_SIA, IDC_STEU_PICTURE_ECNA })
            EXPECT_EQ(nPicture == c.nPicture, steu.GetDlgItem(nPicture)->IsWindowVisible() != FALSE) << c.nNorm;
        EXPECT_EQ(c.pszGroup, ItemText(steu, IDC_STEU_SITUATION_GROUP));
        EXPECT_EQ(c.pszFirst, ItemText(steu, IDC_STEU_SITUATION_1));
        EXPECT_EQ(c.bAnnex, steu.GetDlgItem(IDC_STEU_ANNEX)->IsWindowEnabled() != FALSE);
        EXPECT_FALSE(steu.GetDlgItem(IDC_STEU_NORM_SIA)->IsWindowEnabled());
    }
    // The foot switch is stored only when the tab is left, as the later check on it states.
    f.ClickItem(steu, IDC_STEU_REDFUSS);
    // The preset "minimal" in the output control, confirmed.
    RunOutputControl(f, [](CPelkSteuAusgabesteuerungDlg& dlg) {
        // The minimal preset turns every text row off and keeps only graphics row 2. OK then
        // stores vorgabe 1 and pfahl 0.
        ChoosePreset(dlg, CPileOutputDlg::PresetMinimal);
        for (int r = 1; r <= 8; ++r)
            EXPECT_EQ(0, dlg.m_textGrid.GetCheck(r, 1)) << r;
        EXPECT_EQ(0, dlg.m_graphicsGrid.GetCheck(1, 1)) << "2D Skizze";
        EXPECT_EQ(1, dlg.m_graphicsGrid.GetCheck(2, 1)) << "Widerstand-Setzungs-Linie";
        dlg.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(1, data.m_ausg.vorgabe);
    EXPECT_EQ(0, data.m_ausg.pfahl);

    // Every tab in both directions keeps what was entered.
    for (int nTab : { 5, 4, 3, 2, 1, 0, 1, 2, 3, 4 }) {
        if (nTab == CPelkDlg::TabResults)
            continue;
        f.ClickTab(nTab);
    }
    EXPECT_EQ(2.5, data.m_bome[0].d.GetValue());
    EXPECT_EQ(0.6, data.m_geom.breite.GetValue());
    EXPECT_EQ(450.0, data.m_last.loads[1].p.GetValue());
    EXPECT_EQ(1, data.m_nNorm);
    EXPECT_EQ(1, data.m_steu.redfuss) << "saved when the tab was left";

    // The results tab calculates once; entering it again calculates nothing.
    f.ClickTab(CPelkDlg::TabResults);
    EXPECT_EQ(1, f.CalcCount());
    EXPECT_EQ(CPelkDlg::TabResults, f.m_pDlg->GetCurrentTab());
    EXPECT_FALSE(data.m_resu.entries.empty());
    // Selecting the tab again from code runs the same handler as a click.
    f.m_pDlg->SelectTab(CPelkDlg::TabResults, &f.m_pDlg->m_tab);
    f.m_pDlg->OnTabChanged();
    EXPECT_EQ(1, f.CalcCount());
    // Leaving for another page and coming back without changing anything must not count as a
    // change.
    f.ClickTab(CPelkDlg::TabGeom);
    f.ClickTab(CPelkDlg::TabResults);
    EXPECT_EQ(1, f.CalcCount()) << "nothing changed";

    const std::map<std::string, std::string> after = f.SavedInput();
    // A key counts as changed when its text differs, when it is new, or, marked "(lost)", when it
    // has gone.
    std::set<std::string> changed;
    for (const auto& v : after) {
        auto it = before.find(v.first);
        if (it == before.end() || it->second != v.second)
            changed.insert(v.first);
    }
    for (const auto& v : before) {
        if (after.find(v.first) == after.end())
            changed.insert(v.first + " (lost)");
    }
    // The load combinations follow the code; the output switches the preset.
    std::set<std::string> expected = { "bome[0]/bomegruppe[0]@d", "geom[0]@form", "geom[0]@breite", "geom[0]@dicke",
                                       "geom[0]@durchmesser", "last[0]/lastgruppe[1]@p", "steu[0]@redfuss" };
    std::set<std::string> unexpected;
    for (const std::string& key : changed) {
        // Apart from the expected keys, only keys starting with these two prefixes may change.
        if (expected.count(key) != 0 || key.rfind("lastUeberlagerung", 0) == 0 || key.rfind("ausg[0]@", 0) == 0)
            continue;
        unexpected.insert(key);
    }
    // The message is built only when the expectation fails, so begin() is dereferenced only on a
    // non-empty set.
    EXPECT_TRUE(unexpected.empty()) << *unexpected.begin();
    // Every expected key must also really have changed.
    for (const std::string& key : expected)
        EXPECT_EQ(1u, changed.count(key)) << key;
    EXPECT_EQ("2.5", after.at("bome[0]/bomegruppe[0]@d"));
    EXPECT_EQ("A", after.at("bome[0]/bomegruppe[0]@kurz")) << "the layer keeps its names";
    EXPECT_EQ("18", after.at("bome[0]/bomegruppe[0]@gamma")) << "and its other values";
    EXPECT_EQ("1", after.at("ausg[0]@vorgabe"));
    EXPECT_EQ("0", after.at("steu[0]@skizze2d"));
    // The info element carries the code chosen last on the page: 1, with combination code 0.
    EXPECT_EQ(1, NORVIK_GetInt(NORVIK_FindFirstChild(f.Root(), "info"), "norm"));
    EXPECT_EQ(0, NORVIK_GetInt(NORVIK_FindFirstChild(f.Root(), "info"), "lknorm"));
    EXPECT_TRUE(f.m_boxes.Boxes().empty());
}

// A file whose code of the load combinations is not the one its design code forms them by (here
// DIN 1045-1 / DIN 1054 with the Eurocode's), or whose design code is none the control page
// offers, is read in the window with the design code's, or the Eurocode the page shows, as /calc
// reads it, and the first save says so in a box, once; the position is saved with them.
TEST_F(CPelkDlgTest, AFileNamingOtherLoadCombinationsThanItsDesignCodeIsReadWithTheDesignCodesAndSaysSo)
{
    // nNorm and nLkNorm are written into the file. nTakenNorm and nTakenLkNorm are what the window
    // and the saved position must use, and pszNote is the one box the first save shows.
    struct Case
    {
        int nNorm;
        int nLkNorm;
        int nTakenNorm;
        int nTakenLkNorm;
        const char* pszNote;
    };
    const Case cases[] = {
        { 1, 3, 1, 0,
          "Die Datei nennt für die Lastkombinationen \"EC\" (lknorm 3), die Bemessungsnorm \"DIN 1045-1 / DIN 1054\" "
          "(norm 1) bildet sie aber nach \"DIN 1055-100\" (lknorm 0): sie werden danach gebildet, wie die Seite "
          "\"Steuerwerte\" es zur Bemessungsnorm einstellt." },
        { 5, 2, 0, 3,
          "Die Datei nennt die Bemessungsnorm norm 5, die die Seite \"Steuerwerte\" nicht anbietet: die Position wird, "
          "wie die Seite es zeigt, nach \"DIN EN 1992 / 1997\" (norm 0) mit den Lastkombinationen nach \"EC\" (lknorm 3) "
          "berechnet." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("norm " + std::to_string(c.nNorm));
        // Both codes go to "info", the sibling of "input". The combination code also goes to
        // "lastUeberlagerung", so the file agrees with itself everywhere except between the design
        // code and its rules.
        CMainFixture f([&](int hInput) {
            NORVIK_SetInt(NORVIK_FindFirstChild(NORVIK_GetParentElement(hInput), "info"), "norm", c.nNorm);
            NORVIK_SetInt(NORVIK_FindFirstChild(NORVIK_GetParentElement(hInput), "info"), "lknorm", c.nLkNorm);
            NORVIK_SetInt(NORVIK_FindFirstChild(hInput, "lastUeberlagerung"), "lknorm", c.nLkNorm);
        });
        ASSERT_NE(nullptr, f.m_pDlg);
        EXPECT_EQ(c.nTakenNorm, f.Data().m_nNorm);
        EXPECT_EQ(c.nTakenLkNorm, f.Data().m_nLkNorm);
        EXPECT_EQ(c.nTakenLkNorm, f.Data().m_lkData.lknorm);
        EXPECT_TRUE(f.m_boxes.Boxes().empty()) << "said when the position is saved or calculated";
        // Two saves: the note must appear after the first and not again after the second.
        EXPECT_EQ(1, f.GetData());
        EXPECT_EQ(1, f.GetData());
        ASSERT_EQ(1u, f.m_boxes.Boxes().size());
        EXPECT_EQ(c.pszNote, f.m_boxes.Boxes()[0].text);
        EXPECT_EQ(c.nTakenNorm, NORVIK_GetInt(NORVIK_FindFirstChild(f.Root(), "info"), "norm"));
        EXPECT_EQ(c.nTakenLkNorm, NORVIK_GetInt(NORVIK_FindFirstChild(f.Root(), "info"), "lknorm"));
        EXPECT_EQ(c.nTakenLkNorm, NORVIK_GetInt(f.Input("lastUeberlagerung"), "lknorm"));
    }
}

TEST_F(CPelkDlgTest, ASketchPickMovesTheFocusToTheCellOfItsValue)
{
    CMainFixture f;
    ASSERT_NE(nullptr, f.m_pDlg);
    CPelkData& data = f.Data();
    // The foot rows are shown only with mitfuss set, so it is set and the page refilled before
    // rows 8 and 9 are picked.
    data.m_geom.mitfuss = 1;
    f.m_pDlg->m_geom.UpdateData(FALSE);
    CTRXGridCtrl& grid1 = f.m_pDlg->m_geom.m_grid01;
    CTRXGridCtrl& grid2 = f.m_pDlg->m_geom.m_grid02;
    CTRXGridCtrl& bome = f.m_pDlg->m_bome.m_grid;
    struct Pick
    {
        int nId;
        int nTab;
        CTRXGridCtrl* pGrid;
        int nRow;
        int nCol;
    };
    // Ids from 256 on name layers: 256 the first and 257 the second. 456 points past the sample's
    // two layers.
    const Pick picks[] = {
        { 1, CPelkDlg::TabGeom, &grid2, 1, 3 },   // length
        { 2, CPelkDlg::TabGeom, &grid1, 9, 3 },   // foot height
        { 3, CPelkDlg::TabGeom, &grid1, 8, 3 },   // foot diameter
        { 4, CPelkDlg::TabGeom, &grid1, 2, 3 },   // shaft diameter
        { 256, CPelkDlg::TabBome, &bome, 1, 1 },  // first layer
        { 257, CPelkDlg::TabBome, &bome, 2, 1 },
        { 256 + 200, CPelkDlg::TabBome, NULL, 0, 0 },  // a layer the grid does not have: the tab only
    };
    for (const Pick& pick : picks) {
        // Focus cells are cleared and the focus is parked on the frame, so each pick is judged
        // only by the move it makes itself.
        for (CTRXGridCtrl* pGrid : { &grid1, &grid2, &bome })
            pGrid->SetFocusCell(-1, -1);
        f.m_frame.SetFocus();
        // SetViewMode is called with the picked object's id, as a pick in the sketch does. Pumping
        // lets the tab switch and the focus move take place.
        data.SetViewMode(NULL, pick.nId);
        CMessageDriver::PumpUntilIdle();
        EXPECT_EQ(pick.nTab, f.m_pDlg->GetCurrentTab()) << pick.nId;
        if (pick.pGrid == NULL) {
            for (CTRXGridCtrl* pGrid : { &grid1, &grid2, &bome })
                EXPECT_NE(pGrid->m_hWnd, ::GetFocus()) << pick.nId;
            continue;
        }
        EXPECT_EQ(pick.pGrid->m_hWnd, ::GetFocus()) << pick.nId;
        EXPECT_EQ(pick.nRow, pick.pGrid->GetFocusRow()) << pick.nId;
        EXPECT_EQ(pick.nCol, pick.pGrid->GetFocusColumn()) << pick.nId;
    }
    // An object without input does nothing.
    f.ClickTab(CPelkDlg::TabLast);
    // Id 9 has no input cell, so the loads tab stays current.
    data.SetViewMode(NULL, 9);
    EXPECT_EQ(CPelkDlg::TabLast, f.m_pDlg->GetCurrentTab());
}

TEST_F(CPelkDlgTest, BadInputIsRefusedAndUnusualPositionsLoseNothing)
{
    {
        CMainFixture f;
        ASSERT_NE(nullptr, f.m_pDlg);
        f.ClickTab(CPelkDlg::TabGeom);
        // Boxes already shown are counted, so that only the refusal's own box is looked at.
        const size_t nBoxes = f.m_boxes.Boxes().size();
        // Text that is neither a number nor a known variable is refused. The value and the cell
        // keep 10, and one box names the unknown word.
        f.Enter(f.m_pDlg->m_geom.m_grid02, 1, 3, "abc");
        EXPECT_EQ(10.0, f.Data().m_geom.laenge.GetValue());
        EXPECT_EQ("10.000 m", Str(f.m_pDlg->m_geom.m_grid02.GetItemText(1, 3)));
        ASSERT_EQ(nBoxes + 1, f.m_boxes.Boxes().size());
        EXPECT_NE(std::string::npos, f.m_boxes.Boxes()[nBoxes].text.find("'abc' nicht definiert"));
        // The designation: typing stores it; filling the page from other data stores nothing
        // of the grids back (no change notice while the page is filled).
        CWnd* pName = f.m_pDlg->m_geom.GetDlgItem(IDC_GEOM_NAME);
        pName->SetFocus();
        ::SendMessageA(pName->m_hWnd, EM_SETSEL, 0, -1);
        CMessageDriver::TypeText(pName->m_hWnd, "Pfahl Süd");
        CMessageDriver::PumpUntilIdle();
        EXPECT_EQ("Pfahl Süd", Str(f.Data().m_geom.bez));
        // The data is changed in code and then UpdateData(FALSE) is called. The grids must not
        // write their old text back over the new length of 20.
        f.Data().m_geom.bez = "Pfahl Nord";
        f.Data().m_geom.laenge = CDouble(20.0, &f.Data().m_parser);
        f.m_pDlg->m_geom.UpdateData(FALSE);
        EXPECT_EQ(20.0, f.Data().m_geom.laenge.GetValue());
        EXPECT_EQ("20.000 m", Str(f.m_pDlg->m_geom.m_grid02.GetItemText(1, 3)));
        EXPECT_EQ("Pfahl Nord", ItemText(f.m_pDlg->m_geom, IDC_GEOM_NAME));
        // Typing 0 into the empty row of the layers adds no layer.
        f.ClickTab(CPelkDlg::TabBome);
        // A zero in the empty row creates no layer, so there are still four rows and two layers.
        f.Enter(f.m_pDlg->m_bome.m_grid, 3, CPelkBomeGrid::ColThickness, "0");
        EXPECT_EQ(4, f.m_pDlg->m_bome.m_grid.GetRowCount());
        EXPECT_EQ(2u, f.Data().m_bome.size());
        // A kind with cu takes it; qc is then empty.
        f.Choose(f.m_pDlg->m_bome.m_grid, 2, CPelkBomeGrid::ColKind, 1);
        EXPECT_EQ(1, f.Data().m_bome[1].art);
        EXPECT_TRUE(f.m_pDlg->m_bome.m_grid.IsCellEditable(2, CPelkBomeGrid::ColCu));
        EXPECT_FALSE(f.m_pDlg->m_bome.m_grid.IsCellEditable(2, CPelkBomeGrid::ColQc));
        EXPECT_EQ(12.0, f.Data().m_bome[1].qs.GetValue()) << "kept for the kind it belongs to";
    }

    // Two hundred layers and loads, far more than the sample holds.
    const int nMany = 200;
    struct Case
    {
        const char* pszName;
        std::function<void(int hInput)> change;
        int nLayers;
        int nLoads;
    };
    // The first case removes every layer and load. The second replaces them with nMany groups of
    // odd and extreme values: kinds 5 and -1, shape 7, a layer 1e-9 thick and loads of 1e15.
    const Case cases[] = {
        { "no soil layers and no loads",
          [](int hInput) {
              NORVIK_DeleteAllElements(NORVIK_FindFirstChild(hInput, "bome"), "bomegruppe");
              NORVIK_DeleteAllElements(NORVIK_FindFirstChild(hInput, "last"), "lastgruppe");
          },
          0, 0 },
        { "hundreds of layers and loads with extreme values and unknown kinds",
          [nMany](int hInput) {
              const int hBome = NORVIK_FindFirstChild(hInput, "bome");
              const int hLast = NORVIK_FindFirstChild(hInput, "last");
              NORVIK_DeleteAllElements(hBome, "bomegruppe");
              NORVIK_DeleteAllElements(hLast, "lastgruppe");
              NORVIK_SetInt(NORVIK_FindFirstChild(hInput, "geom"), "form", 7);
              for (int i = 0; i < nMany; ++i) {
                  const int hLayer = NORVIK_AddChildElement(hBome, "bomegruppe");
                  NORVIK_SetString(hLayer, "kurz", "Ü");
                  NORVIK_SetDouble(hLayer, "d", i == 0 ? 1e-9 : 0.05);
                  NORVIK_SetInt(hLayer, "art", i == 0 ? 5 : (i == 1 ? -1 : 2));
                  NORVIK_SetDouble(hLayer, "qs", 1e12);
                  NORVIK_SetDouble(hLayer, "phik", 32.5);
                  const int hLoad = NORVIK_AddChildElement(hLast, "lastgruppe");
                  NORVIK_SetInt(hLoad, "lf", i % 7 + 1);
                  NORVIK_SetInt(hLoad, "art", 1);
                  NORVIK_SetInt(hLoad, "knoten", 3);
                  NORVIK_SetDouble(hLoad, "m", -1e15);
                  NORVIK_SetDouble(hLoad, "p", 1e15);
              }
          },
          nMany, nMany },
    };
    for (const Case& c : cases) {
        CMainFixture f(c.change);
        ASSERT_NE(nullptr, f.m_pDlg) << c.pszName;
        // Every page up to the loads is visited and then left again, so each one exchanges its
        // data with these groups.
        for (int nTab : { 0, 1, 2, 3, 4, 3, 2 })
            f.ClickTab(nTab);
        // The heading row and the empty row add 2 to the group count.
        EXPECT_EQ(c.nLayers + 2, f.m_pDlg->m_bome.m_grid.GetRowCount()) << c.pszName;
        EXPECT_EQ(c.nLoads + 2, f.m_pDlg->m_last.m_gridLoads.GetRowCount()) << c.pszName;
        // Still takes input: a new load in the empty row.
        f.ClickTab(CPelkDlg::TabLast);
        // Row nLoads + 1 is the empty row, and typing 5 there adds a load.
        f.Enter(f.m_pDlg->m_last.m_gridLoads, c.nLoads + 1, CPelkLastGrid01::ColLoad, "5");
        ASSERT_EQ(1, f.GetData()) << c.pszName;

        std::vector<int> layers;
        for (int h = NORVIK_FindFirstChild(f.Input("bome"), "bomegruppe"); h != 0; h = NORVIK_FindNextChild(h, "bomegruppe"))
            layers.push_back(h);
        std::vector<int> loads;
        for (int h = NORVIK_FindFirstChild(f.Input("last"), "lastgruppe"); h != 0; h = NORVIK_FindNextChild(h, "lastgruppe"))
            loads.push_back(h);
        ASSERT_EQ(static_cast<size_t>(c.nLayers), layers.size()) << c.pszName;
        // The saved loads are every original load plus the new one, which comes last with p 5 and
        // knoten 1 rather than copying its neighbour's values.
        ASSERT_EQ(static_cast<size_t>(c.nLoads + 1), loads.size()) << c.pszName;
        EXPECT_EQ(5.0, NORVIK_GetDouble(loads.back(), "p")) << c.pszName;
        EXPECT_EQ(1, NORVIK_GetInt(loads.back(), "knoten")) << "a new load starts blank";
        // Only the many-groups case has values to compare. Unknown kinds and tiny, huge and
        // negative values must be saved unchanged.
        if (c.nLayers > 0) {
            EXPECT_EQ(7, NORVIK_GetInt(f.Input("geom"), "form"));
            EXPECT_EQ(1e-9, NORVIK_GetDouble(layers.front(), "d"));
            EXPECT_EQ(5, NORVIK_GetInt(layers[0], "art")) << "a kind the list does not have is kept";
            EXPECT_EQ(-1, NORVIK_GetInt(layers[1], "art"));
            EXPECT_EQ(1e12, NORVIK_GetDouble(layers.back(), "qs"));
            EXPECT_EQ(32.5, NORVIK_GetDouble(layers.back(), "phik"));
            EXPECT_STREQ("Ü", NORVIK_GetString(layers.back(), "kurz"));
            EXPECT_EQ(1e15, NORVIK_GetDouble(loads.front(), "p"));
            EXPECT_EQ(-1e15, NORVIK_GetDouble(loads.front(), "m"));
            EXPECT_EQ(1, NORVIK_GetInt(loads.front(), "art"));
            EXPECT_EQ(3, NORVIK_GetInt(loads.front(), "knoten"));
        }
        // Load case 3 had no action: saving gave it that of the simplified rules and said so, once;
        // 4 to 7 are the input check's.
        ExpectLoadCaseGivenOnce(f.m_boxes.Texts(), c.nLoads > 0, c.pszName);
    }
}

// Every kind of numeric cell on the pages takes a number only as a whole (a value cell also a
// formula) and refuses a mistyped one with a message, the cell and the position as they were.
TEST_F(CPelkDlgTest, EveryNumericCellRefusesMistypedNumbersInsteadOfCuttingThem)
{
    CMainFixture f;
    std::vector<std::string> cells;
    std::vector<std::string> problems;
    // The helper types each number form into every numeric cell it reaches through PageOf, and
    // collects the cells it found and any problems.
    TypeNumberTableIntoModule(f, &PageOf, cells, problems);
    // The control values have no numeric cells.
    EXPECT_EQ((std::vector<std::string>{ "Geometrie grid 19121: 2, 3 (value)", "Geometrie grid 19119: 1, 3 (value)",
                                         "Boden grid 19053: 1, 1 (value)", "Lasten grid 19068: 2, 2 (value)",
                                         "Lasten grid 19067: 1, 1 (integer)", "Lasten grid 19067: 1, 3 (value)",
                                         "Lasten grid 19069: 1, 2 (integer)" }),
              cells);
    EXPECT_EQ(std::vector<std::string>(), problems);
}

// A formula that cannot be evaluated in a position from elsewhere is named by the check before
// calculating, and its message leads to its cell.
TEST_F(CPelkDlgTest, AFormulaThatCannotBeEvaluatedIsAnErrorOfTheCheck)
{
    // The diameter holds a formula of "Faktor", a variable the position does not define.
    CMainFixture f([](int hInput) {
        const int hGeom = NORVIK_FindFirstChild(hInput, "geom");
        NORVIK_SetString(NORVIK_AddChildElement(hGeom, "durchmesser"), "exp", "0.9*Faktor");
    });
    ASSERT_NE(nullptr, f.m_pDlg);
    CPelkDlg& dlg = *f.m_pDlg;
    std::vector<PlauDialogShown> shown;
    // Records every modal check dialog and jumps from its first message, as a user clicking that
    // message would.
    ModalHookScope hook([&](CDialog* pDlg) {
        shown.push_back(ReadPlauDialog(pDlg));
        JumpFromPlauDialog(pDlg, 0);
    });
    // Entering the results runs the check before calculating, and the check shows its dialog once.
    f.ClickTab(CPelkDlg::TabResults);
    ASSERT_EQ(1u, shown.size());
    ASSERT_FALSE(shown[0].messages.empty());
    EXPECT_EQ("GEOM Die Formel '0.9*Faktor' ist nicht berechenbar: 'Faktor' nicht definiert", shown[0].messages[0]);
    EXPECT_EQ(CPelkDlg::TabGeom, dlg.GetCurrentTab());
    EXPECT_EQ(dlg.m_geom.m_grid01.GetSafeHwnd(), ::GetFocus());
    // The jump lands on the diameter cell, row 2 column 3 of the first geometry grid.
    EXPECT_EQ(CCellID(2, 3), dlg.m_geom.m_grid01.GetFocusCell());
}

TEST_F(CPelkDlgTest, EachRefusalAfterACalculationLeadsToThePageWhereItIsMended)
{
    // The factory makes a new fixture for each change that the shared check applies.
    ExpectEachRefusalLeadsToItsPage<CMainFixture>(
        [](std::function<void(int)> change) { return std::unique_ptr<CMainFixture>(new CMainFixture(change)); }, "pelk");
}

TEST_F(CPelkDlgTest, EachMatterOfAWarningIsBoxedOnceThroughASecondCalculation)
{
    // The shared check builds a fixture for each change through this factory and calculates twice.
    ExpectEachMatterIsBoxedOnceThroughASecondCalculation<CMainFixture>(
        [](std::function<void(int)> change) { return std::unique_ptr<CMainFixture>(new CMainFixture(change)); });
}

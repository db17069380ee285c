// The page base: the view commands of the 2D and 3D graph menus on the view options (as a table
// of what each id changes), the text scale's limits, the commands chosen in the real graph
// controls' menus reaching the position's redraw, radio groups exchanged as one value, tool tips
// served per control, linked grids, the page's own translation section, the grid-then-controls
// data exchange, and a page deleted while its window exists.
#include "CDlgBase.h"

#include <afxwin.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <tervan.h>
#include <vistrel.h>

#include "AfxTestHooks.h"
#include "CMessageDriver.h"
#include "CRegSettings.h"
#include "CWindowPicture.h"
#include "DlgTestPages.h"
#include "HangGuard.h"
#include "MenuDump.h"
#include "ShowRtfTip.h"
#include "ViewOptions.h"

namespace {

// Every member of the view options by name.
struct Field
{
    // Exactly one of the two member pointers is set; it tells whether the member is an int or a
    // double.
    const char* pszName;
    int ViewOptions::*pInt;
    double ViewOptions::*pDouble;
};
// The name is stringized from the member itself, so the printed name always matches the member
// being compared.
#define INT_FIELD(name) { #name, &ViewOptions::name, nullptr }
#define DOUBLE_FIELD(name) { #name, nullptr, &ViewOptions::name }
// Changes compares only the members listed here; one left out would never show up as changed.
const Field kFields[] = {
    INT_FIELD(bemassung2d), INT_FIELD(bemassung3d), INT_FIELD(lasten2d), INT_FIELD(lasten3d),
    INT_FIELD(hlasten2d), INT_FIELD(hlasten3d), INT_FIELD(vlasten2d), INT_FIELD(vlasten3d),
    INT_FIELD(zlasten2d), INT_FIELD(zlasten3d), INT_FIELD(auflager2d), INT_FIELD(auflager3d),
    DOUBLE_FIELD(schriftgrad2d), DOUBLE_FIELD(schriftgrad3d), INT_FIELD(skizze2d), INT_FIELD(skizze3d),
    INT_FIELD(erdreich2d), INT_FIELD(erdreich3d), INT_FIELD(grundwasser2d), INT_FIELD(grundwasser3d),
    INT_FIELD(schichten2d), INT_FIELD(schichten3d), INT_FIELD(koecherloch2d), INT_FIELD(koecherloch3d),
    INT_FIELD(querschnittsverst2d), INT_FIELD(querschnittsverst3d), INT_FIELD(fundtransparent2d),
    INT_FIELD(fundtransparent3d), INT_FIELD(skizzeresult_geom), INT_FIELD(skizzeresult_bome),
    INT_FIELD(skizzeresult_bewe), INT_FIELD(skizzeresult_stue), INT_FIELD(skizzeresult_gebr),
    INT_FIELD(skizzeresult_stand), INT_FIELD(skizzeresult_beme), INT_FIELD(skizzeresult_spann_kopf),
    INT_FIELD(skizzeresult_spann_fuss), INT_FIELD(skizzeresult_spann_mitte), INT_FIELD(skizzeresult_schub_kopf),
    INT_FIELD(skizzeresult_schub_fuss), INT_FIELD(skizzeresult_schub_mitte), INT_FIELD(skizzeresult_druck_kopf),
    INT_FIELD(skizzeresult_druck_fuss), INT_FIELD(skizzeresult_druck_mitte), INT_FIELD(skizzeresult_druck_zusatz),
    INT_FIELD(skizzeresult_norm), INT_FIELD(skizzeresult_auflast),
};

// Prints ints with %d and doubles with %g, so 1.0 reads "1" and 1.1 reads "1.1", as the expected
// strings use; 32 chars hold any of these values.
std::string ValueOf(const ViewOptions& options, const Field& field)
{
    char szValue[32];
    if (field.pInt != nullptr)
        std::snprintf(szValue, sizeof szValue, "%d", options.*(field.pInt));
    else
        std::snprintf(szValue, sizeof szValue, "%g", options.*(field.pDouble));
    return szValue;
}

// The members that differ, as "name old->new".
std::string Changes(const ViewOptions& before, const ViewOptions& after)
{
    // Changes are collected in kFields order, so the text is the same on every run; an empty
    // result means nothing changed.
    std::vector<std::string> changes;
    for (const Field& field : kFields) {
        const std::string a = ValueOf(before, field);
        const std::string b = ValueOf(after, field);
        if (a != b)
            changes.push_back(std::string(field.pszName) + " " + a + "->" + b);
    }
    return Joined(changes);
}

// A page without window that writes down the perspective hooks.
class CViewPage : public CDlgBase
{
public:
    // Borrows the preview dialog id but never creates a window; SetData ignores the data since the
    // view tests need none.
    CViewPage() : CDlgBase(IDD_DLGTEST_PREVIEW) {}
    void SetData(void*) override {}
    // The hooks only record their calls in order, so the tests can see which perspective step ran.
    void OnRememberPerspective() override { m_hooks.push_back("remember"); }
    void OnRestorePerspective() override { m_hooks.push_back("restore"); }
    std::vector<std::string> m_hooks;
};

struct ViewCase
{
    // The command id; pszChange2D is what HandleViewOptionCommand changes, pszChange3D what the
    // page's HandleViewCommand changes.
    UINT nID;
    const char* pszChange2D;    // "" with FALSE
    const char* pszChange3D;
};

// A fresh ViewOptions has every switch at 1 and both scales at 1.0; 30 to 180 toggle one 2D and
// one 3D switch, 40 raises a scale by 0.1, 60 lowers it by 0.1, 50 resets it, and 1030 and up
// touch only 2D result-sketch switches.
const ViewCase kViewCases[] = {
    { 30, "bemassung2d 1->0", "bemassung3d 1->0" },
    { 40, "schriftgrad2d 1->1.1", "schriftgrad3d 1->1.1" },
    { 50, "", "" },     // handled, the scale was 1.0 already
    { 60, "schriftgrad2d 1->0.9", "schriftgrad3d 1->0.9" },
    { 70, "koecherloch2d 1->0", "koecherloch3d 1->0" },
    { 80, "grundwasser2d 1->0", "grundwasser3d 1->0" },
    { 90, "schichten2d 1->0", "schichten3d 1->0" },
    { 100, "lasten2d 1->0", "lasten3d 1->0" },
    { 110, "hlasten2d 1->0", "hlasten3d 1->0" },
    { 120, "vlasten2d 1->0", "vlasten3d 1->0" },
    { 130, "zlasten2d 1->0", "zlasten3d 1->0" },
    { 140, "auflager2d 1->0", "auflager3d 1->0" },
    { 150, "skizze2d 1->0", "skizze3d 1->0" },
    { 160, "erdreich2d 1->0", "erdreich3d 1->0" },
    { 170, "querschnittsverst2d 1->0", "querschnittsverst3d 1->0" },
    { 180, "fundtransparent2d 1->0", "fundtransparent3d 1->0" },
    { 1030, "skizzeresult_geom 1->0", "" },
    { 1035, "skizzeresult_stand 1->0", "" },
    { 1037, "skizzeresult_spann_kopf 1->0", "" },
    { 1046, "skizzeresult_druck_zusatz 1->0", "" },
};

TEST(CDlgBaseTest, ViewCommandsChangeTheirSwitchOnly)
{
    for (const ViewCase& c : kViewCases) {
        SCOPED_TRACE(c.nID);
        // Each case starts from fresh options, so a change found belongs to that id alone.
        const ViewOptions fresh;
        ViewOptions options2D;
        EXPECT_TRUE(HandleViewOptionCommand(c.nID, &options2D));
        EXPECT_EQ(c.pszChange2D, Changes(fresh, options2D));

        CViewPage page;
        ViewOptions options3D;
        const bool bTaken = page.HandleViewCommand(c.nID, &options3D) != FALSE;
        // Among these cases the page's handler takes exactly the ids below 1030 and declines the
        // result-sketch ids.
        EXPECT_EQ(c.nID < 1030, bTaken);
        EXPECT_EQ(c.pszChange3D, Changes(fresh, options3D));

        // A second toggle restores the switch.
        if (c.nID != 40 && c.nID != 50 && c.nID != 60) {
            HandleViewOptionCommand(c.nID, &options2D);
            EXPECT_EQ("", Changes(fresh, options2D));
        }
    }
}

TEST(CDlgBaseTest, UnknownCommandsAndTheOtherSketchsCommandsChangeNothing)
{
    // Ids around and between the known ones, including 10 and 20, which only the page takes; each
    // is declined and changes nothing.
    const UINT kForeign[] = { 0, 10, 20, 35, 190, 1029, 1047, 1048, 2048 };
    for (UINT nID : kForeign) {
        SCOPED_TRACE(nID);
        const ViewOptions fresh;
        ViewOptions options;
        EXPECT_FALSE(HandleViewOptionCommand(nID, &options));
        EXPECT_EQ("", Changes(fresh, options));
    }
    // The page also declines 1030 and 1046, which the 2D function takes, and runs no perspective
    // hook.
    const UINT kForeign3D[] = { 0, 35, 190, 1030, 1046, 1048 };
    for (UINT nID : kForeign3D) {
        SCOPED_TRACE(nID);
        CViewPage page;
        const ViewOptions fresh;
        ViewOptions options;
        EXPECT_FALSE(page.HandleViewCommand(nID, &options));
        EXPECT_EQ("", Changes(fresh, options));
        EXPECT_TRUE(page.m_hooks.empty());
    }
    // With null options a view command is declined rather than carried out.
    EXPECT_FALSE(HandleViewOptionCommand(30, nullptr));
    CViewPage page;
    EXPECT_FALSE(page.HandleViewCommand(30, nullptr));
}

TEST(CDlgBaseTest, PerspectiveCommandsRunTheHooksOfThePage)
{
    CViewPage page;
    const ViewOptions fresh;
    ViewOptions options;
    // 10 runs the remember hook and 20 the restore hook; neither touches the options, so 20 is
    // taken even with null.
    EXPECT_TRUE(page.HandleViewCommand(10, &options));
    EXPECT_TRUE(page.HandleViewCommand(20, &options));
    EXPECT_TRUE(page.HandleViewCommand(20, nullptr)) << "the perspective needs no view options";
    EXPECT_EQ("remember, restore, restore", Joined(page.m_hooks));
    EXPECT_EQ("", Changes(fresh, options));
}

// Ten steps of 0.1 from 1.0 end at a tiny positive value because of floating rounding, not at
// exactly 0; the eleventh step, which would go below zero, starts again at 1.0.
TEST(CDlgBaseTest, TextScaleFallsToAlmostZeroAndThenStartsAgainAtOne)
{
    CViewPage page;
    ViewOptions options;
    // The 2D function and the page share one options object but change different members, so the
    // two scales move independently.
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(HandleViewOptionCommand(60, &options));
        EXPECT_TRUE(page.HandleViewCommand(60, &options));
    }
    EXPECT_GT(options.schriftgrad2d, 0.0) << "not yet below 0";
    EXPECT_LT(options.schriftgrad2d, 1e-9);
    EXPECT_GT(options.schriftgrad3d, 0.0);
    EXPECT_LT(options.schriftgrad3d, 1e-9);
    HandleViewOptionCommand(60, &options);
    page.HandleViewCommand(60, &options);
    EXPECT_DOUBLE_EQ(1.0, options.schriftgrad2d);
    EXPECT_DOUBLE_EQ(1.0, options.schriftgrad3d);

    // Two raises go 1.0 to 1.1 to 1.2, checked with a tolerance because of the same rounding; 50
    // then puts the 2D scale back to 1.0.
    HandleViewOptionCommand(40, &options);
    HandleViewOptionCommand(40, &options);
    EXPECT_NEAR(1.2, options.schriftgrad2d, 1e-12);
    EXPECT_DOUBLE_EQ(1.0, options.schriftgrad3d) << "the 2D commands leave the 3D scale";
    HandleViewOptionCommand(50, &options);
    EXPECT_DOUBLE_EQ(1.0, options.schriftgrad2d);
}

// Pages need the settings object: the position's colours are read from it.
class CDlgBaseWindowTest : public testing::Test
{
public:
    static void SetUpTestSuite() { CRegSettings::BuildGlobal(); }
    // The global settings are destroyed once the suite ends.
    static void TearDownTestSuite() { CRegSettings::DestroyGlobal(); }

protected:
    void SetUp() override
    {
        DlgTestLog().clear();
        // A visible popup that the child pages are created in; each test gets a new one.
        ASSERT_TRUE(m_host.CreateEx(0, "STATIC", "Seite", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
                                    CRect(60, 60, 660, 400), nullptr, 0));
    }
    void TearDown() override { m_host.DestroyWindow(); }

    CWnd m_host;
};

// Answers the graph controls' menus with a fixed id and keeps what they offered.
class MenuAnswer
{
public:
    // Stands in for the popup menu: each menu the framework would show is recorded as its dump,
    // and nID is returned as the user's choice, 0 meaning nothing chosen. The previous hook is
    // restored by the destructor, so the hook ends with the block.
    explicit MenuAnswer(UINT nID)
        : m_previous(AfxSetMenuHook([this, nID](HMENU hMenu, UINT, int, int, HWND) {
              shown.push_back(DumpMenu(hMenu));
              return nID;
          }))
    {
    }
    ~MenuAnswer() { AfxSetMenuHook(m_previous); }
    std::vector<std::string> shown;

private:
    AFX_MENU_HOOK m_previous;
};

// All of the first 14 entries are switched on, so the menus offer every optional entry.
SketchMenuRequest AllSketchOptions()
{
    SketchMenuRequest request = {};
    for (int i = 0; i < 14; ++i)
        request.entries[i] = true;
    return request;
}

TEST_F(CDlgBaseWindowTest, CommandsChosenInTheGraphMenusChangeTheViewAndRedrawThePreview)
{
    // The graph window classes must be registered before the page creates its graph controls.
    ASSERT_TRUE(VistrelRegisterClasses());
    CDlgTestData data;
    CPreviewPage page;
    page.SetData(&data);
    ASSERT_TRUE(page.Create(IDD_DLGTEST_PREVIEW));
    CMessageDriver::PumpUntilIdle();

    // The 2D menu is filled again before every right click, with the position's view options as
    // the target.
    data.FillGraphMenu2D(&page.m_graph, &data.m_view, AllSketchOptions());
    {
        MenuAnswer answer(30);
        CMessageDriver::RightClick(page.m_graph.m_hWnd, 30, 30);
        ASSERT_EQ(1u, answer.shown.size());
        // find() returning 0 means the dump starts with this prefix: a checked entry with id 30,
        // then the text scale entry.
        EXPECT_EQ(0u, answer.shown[0].find("*Bemaßung zeichnen=30|Schriftgröße (100%)[")) << answer.shown[0];
    }
    // 30 changed only the 2D dimension switch and caused one redraw, logged as "refresh 0".
    EXPECT_EQ(0, data.m_view.bemassung2d);
    EXPECT_EQ(1, data.m_view.bemassung3d);
    EXPECT_EQ("refresh 0", Joined(DlgTestLog()));

    // Nothing chosen: nothing changes, nothing is redrawn.
    DlgTestLog().clear();
    data.FillGraphMenu2D(&page.m_graph, &data.m_view, AllSketchOptions());
    {
        // Answering 0 shows the menu but chooses nothing.
        MenuAnswer answer(0);
        CMessageDriver::RightClick(page.m_graph.m_hWnd, 30, 30);
        EXPECT_EQ(1u, answer.shown.size());
    }
    EXPECT_EQ("", Joined(DlgTestLog()));

    // The 3D menu: the perspective and the smaller text of the 3D sketch.
    data.FillGraphMenu3D(&page.m_view, &data.m_view, AllSketchOptions());
    {
        MenuAnswer answer(10);
        CMessageDriver::RightClick(page.m_view.m_hWnd, 30, 30);
        ASSERT_EQ(1u, answer.shown.size());
        // The 3D menu begins with the perspective ids 10 and 20 followed by a separator.
        EXPECT_EQ(0u, answer.shown[0].find("Perspektive merken=10|Perspektive wiederherstellen=20|---|"))
            << answer.shown[0];
    }
    data.FillGraphMenu3D(&page.m_view, &data.m_view, AllSketchOptions());
    {
        MenuAnswer answer(60);
        CMessageDriver::RightClick(page.m_view.m_hWnd, 30, 30);
    }
    // 10 ran the remember hook and a redraw, 60 a second redraw; only the 3D scale went from 1.0
    // to 0.9.
    EXPECT_EQ("remember, refresh 0, refresh 0", Joined(DlgTestLog()));
    EXPECT_NEAR(0.9, data.m_view.schriftgrad3d, 1e-12);
    EXPECT_DOUBLE_EQ(1.0, data.m_view.schriftgrad2d);
    page.DestroyWindow();
}

TEST_F(CDlgBaseWindowTest, RadioGroupIsExchangedAsOneOfFourValues)
{
    CDlgTestData data;
    CLoadsPage page;
    page.SetData(&data);
    ASSERT_TRUE(page.Create(IDD_DLGTEST_LOADS, &m_host));
    // The four radio buttons in index order, 0 to 3.
    const UINT kRadios[] = { IDC_DLGTEST_KIND, IDC_DLGTEST_KIND2, IDC_DLGTEST_KIND3, IDC_DLGTEST_KIND4 };

    struct LoadCase
    {
        int nValue;
        int nIndex;
        const char* why;
    };
    // The values 0, 1, 12 and 30 select the buttons 0 to 3; any other value, such as 7 or -1,
    // checks the first button.
    const LoadCase kLoads[] = {
        { 0, 0, "first" }, { 1, 1, "second" }, { 12, 2, "third" }, { 30, 3, "fourth" },
        { 7, 0, "none of them: the first radio button" }, { -1, 0, "none of them" },
    };
    for (const LoadCase& c : kLoads) {
        SCOPED_TRACE(c.why);
        data.m_nKind = c.nValue;
        // Loading sets m_nKindIndex from the value and checks exactly one button.
        EXPECT_TRUE(page.UpdateData(FALSE));
        EXPECT_EQ(c.nIndex, page.m_nKindIndex);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(i == c.nIndex ? BST_CHECKED : BST_UNCHECKED, page.IsDlgButtonChecked(kRadios[i])) << i;
        // Loading an unknown value does not overwrite it with the first button's value.
        EXPECT_EQ(c.nValue, data.m_nKind) << "loading leaves the value";
    }

    // Saving: the user's radio button picks the value; no checked button leaves it.
    CMessageDriver::Click(page.GetDlgItem(IDC_DLGTEST_KIND3)->m_hWnd, 5, 5);
    // Saving maps the index back: the third button gives 12.
    EXPECT_TRUE(page.UpdateData(TRUE));
    EXPECT_EQ(2, page.m_nKindIndex);
    EXPECT_EQ(12, data.m_nKind);
    for (UINT nID : kRadios)
        page.CheckDlgButton(nID, BST_UNCHECKED);
    // With no button checked the index becomes -1 and the stored 12 stays.
    EXPECT_TRUE(page.UpdateData(TRUE));
    EXPECT_EQ(-1, page.m_nKindIndex);
    EXPECT_EQ(12, data.m_nKind);
    page.DestroyWindow();
}

// The text the page gives the tip window for a tool; pszSentinel when it leaves the text alone.
const char* AskForTip(CWnd& page, UINT_PTR idTool, UINT nFlags, char* pszSentinel)
{
    // Built the way the tip control asks for text, with lpszText preset to the sentinel so that an
    // unanswered request is visible.
    NMTTDISPINFOA info = {};
    info.lpszText = pszSentinel;
    info.hdr.hwndFrom = page.m_hWnd;
    info.hdr.idFrom = idTool;
    info.hdr.code = TTN_NEEDTEXTA;
    info.uFlags = nFlags;
    page.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    return info.lpszText;
}

TEST_F(CDlgBaseWindowTest, ToolTipTextsAreServedPerControl)
{
    CDlgTestData data;
    CGeomPage page;
    page.SetData(&data);
    ASSERT_TRUE(page.Create(IDD_DLGTEST_GEOM, &m_host));
    page.ShowWindow(SW_SHOW);
    // The second AddToolTip on the same control is ignored, SetToolTip replaces "alt", and
    // RemoveToolTip drops the diameter's text.
    page.AddToolTip(IDC_DLGTEST_MATERIAL, "Werkstoff des Pfahls wählen");
    page.AddToolTip(IDC_DLGTEST_MATERIAL, "zweiter Eintrag");
    page.AddToolTip(IDC_DLGTEST_LENGTH, "alt");
    page.SetToolTip(IDC_DLGTEST_LENGTH, "Länge des Pfahls über Gelände");
    page.AddToolTip(IDC_DLGTEST_DIAMETER, "Durchmesser");
    page.RemoveToolTip(IDC_DLGTEST_DIAMETER);
    {
        // A text the caller built (a translation) goes when the caller returns: the page keeps
        // a copy.
        char szTranslated[] = "Bezeichnung der Position";
        page.AddToolTip(IDC_DLGTEST_NAME, szTranslated);
        // Overwriting the caller's buffer after adding must not change the tip, which proves the
        // page stored its own copy.
        std::memset(szTranslated, 'x', sizeof(szTranslated) - 1);
    }

    struct TipCase
    {
        UINT nCtrlId;
        const char* pszText;   // null: none given
    };
    const TipCase kTips[] = {
        { IDC_DLGTEST_MATERIAL, "Werkstoff des Pfahls wählen" },
        { IDC_DLGTEST_LENGTH, "Länge des Pfahls über Gelände" },
        { IDC_DLGTEST_DIAMETER, nullptr },
        { IDC_DLGTEST_NAME, "Bezeichnung der Position" },
    };
    // A writable array, because lpszText is a non-const char pointer.
    char szSentinel[] = "Wächter";
    for (const TipCase& c : kTips) {
        SCOPED_TRACE(c.nCtrlId);
        const char* pszText = AskForTip(page, reinterpret_cast<UINT_PTR>(page.GetDlgItem(c.nCtrlId)->m_hWnd),
                                        TTF_IDISHWND, szSentinel);
        // For a removed tool the page answers with null instead of leaving the sentinel in place.
        if (c.pszText == nullptr)
            EXPECT_EQ(nullptr, pszText);
        else
            EXPECT_STREQ(c.pszText, pszText);
    }
    // A tool named by an id, not a window: not the page's.
    EXPECT_EQ(szSentinel, AskForTip(page, IDC_DLGTEST_MATERIAL, 0, szSentinel));

    // Resting the mouse on the button shows its text.
    CMessageDriver::PreTranslate previous =
        CMessageDriver::SetPreTranslate([](MSG* pMsg) { return AfxPreTranslateMessage(pMsg); });
    CWnd* pButton = page.GetDlgItem(IDC_DLGTEST_MATERIAL);
    POINT pt = { 10, 6 };
    // The cursor is put on the same client point (10, 6) that the posted mouse move names, so the
    // tip control finds the tool under it.
    pButton->ClientToScreen(&pt);
    ::SetCursorPos(pt.x, pt.y);
    pButton->PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 6));
    char szShown[128] = "";
    // Pumps until a visible tooltip window of this thread exists and copies its text; fails after
    // kHangGuardMs.
    EXPECT_TRUE(CMessageDriver::PumpUntil(
        [&] {
            HWND hTip = nullptr;
            ::EnumThreadWindows(::GetCurrentThreadId(), [](HWND hWnd, LPARAM lParam) -> BOOL {
                char szClass[64] = "";
                ::GetClassNameA(hWnd, szClass, sizeof szClass);
                if (lstrcmpiA(szClass, TOOLTIPS_CLASSA) != 0 || !::IsWindowVisible(hWnd))
                    return TRUE;
                *reinterpret_cast<HWND*>(lParam) = hWnd;
                return FALSE;
            }, reinterpret_cast<LPARAM>(&hTip));
            if (hTip != nullptr)
                ::GetWindowTextA(hTip, szShown, sizeof szShown);
            return hTip != nullptr;
        },
        kHangGuardMs));
    EXPECT_STREQ("Werkstoff des Pfahls wählen", szShown);
    // The previous pre-translation is restored so later tests pump messages as before.
    CMessageDriver::SetPreTranslate(previous);
    page.DestroyWindow();
}

TEST(CDlgBaseLinkTest, EveryGridGetsTheOthersAsLinkedGrids)
{
    CTRXGridCtrl a;
    CTRXGridCtrl b;
    CTRXGridCtrl c;
    CViewPage page;
    // A count of 4 including a null pointer: the null is skipped, and each grid gets the other
    // non-null grids in argument order, never itself.
    page.LinkGrids(4, &a, static_cast<CTRXGridCtrl*>(nullptr), &b, &c);
    const std::vector<std::pair<CTRXGridCtrl*, std::vector<CTRXGridCtrl*>>> kExpected = {
        { &a, { &b, &c } }, { &b, { &a, &c } }, { &c, { &a, &b } } };
    for (const auto& expected : kExpected) {
        std::vector<CTRXGridCtrl*> linked;
        // Linked grids are compared in order, so a changed order fails the test.
        for (INT_PTR i = 0; i < expected.first->m_linkedGrids.GetSize(); ++i)
            linked.push_back(expected.first->m_linkedGrids[i]);
        EXPECT_EQ(expected.second, linked);
    }
}

TEST_F(CDlgBaseWindowTest, PageTranslatesItsTextsWithItsOwnSection)
{
    std::vector<std::string> calls;
    // The hook records the section and text of every translation the page asks for.
    TERVAN_SetTestHook(&RecordTranslation, &calls);
    CDlgTestData data;
    CGeomPage page;
    page.SetData(&data);
    ASSERT_TRUE(page.Create(IDD_DLGTEST_GEOM, &m_host));
    // Creating the page translates its three labels and "Material…", and this call adds a fifth
    // entry; the text comes back unchanged.
    EXPECT_EQ("Material…", std::string(page.Translate("Material…")));
    TERVAN_SetTestHook(nullptr, nullptr);

    EXPECT_EQ((std::vector<std::string>{ "kalvon_i_test/TestGeom: Bezeichnung:",
                                         "kalvon_i_test/TestGeom: Pfahllänge [m]:",
                                         "kalvon_i_test/TestGeom: Durchmesser [m]:",
                                         "kalvon_i_test/TestGeom: Material…",
                                         "kalvon_i_test/TestGeom: Material…" }),
              calls);
    page.DestroyWindow();

    // Without a section nothing is asked.
    calls.clear();
    TERVAN_SetTestHook(&RecordTranslation, &calls);
    // A page without a translation section returns the text as given and never calls the
    // translation.
    CViewPage untranslated;
    EXPECT_EQ("Länge", std::string(untranslated.Translate("Länge")));
    TERVAN_SetTestHook(nullptr, nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CDlgBaseWindowTest, UpdateDataExchangesTheGridsBeforeTheOtherControls)
{
    CDlgTestData data;
    CSoilPage page;
    page.SetData(&data);
    ASSERT_TRUE(page.Create(IDD_DLGTEST_SOIL, &m_host));
    // Creating the page loads the layers; row 2 column 1 shows the second layer's name.
    EXPECT_EQ("Kies", std::string(page.m_grid.GetText(2, 1)));

    DlgTestLog().clear();
    page.m_grid.SetText(2, 1, "Mergel");
    page.m_grid.SetDouble(2, 2, 6.25);
    page.SetDlgItemText(IDC_DLGTEST_WATER, "4.5");
    // Saving logs the grid's save before the other controls' save, and writes grid row 2 into
    // m_layers[1].
    EXPECT_TRUE(page.UpdateData(TRUE));
    EXPECT_EQ("save Schichten, save Boden", Joined(DlgTestLog()));
    EXPECT_EQ("Mergel", std::string(data.m_layers[1].first));
    EXPECT_DOUBLE_EQ(6.25, data.m_layers[1].second);
    EXPECT_DOUBLE_EQ(4.5, data.m_dWater);

    DlgTestLog().clear();
    // A third layer and a new water level; loading must pick up both.
    data.m_layers.push_back({ "Fels", 20.0 });
    data.m_dWater = 1.0;
    EXPECT_TRUE(page.UpdateData(FALSE));
    EXPECT_EQ("load Schichten, load Boden", Joined(DlgTestLog()));
    // Row n shows m_layers[n - 1], so three layers give four rows.
    EXPECT_EQ(4, page.m_grid.GetRowCount());
    EXPECT_EQ("Fels", std::string(page.m_grid.GetText(3, 1)));
    CString strWater;
    page.GetDlgItemText(IDC_DLGTEST_WATER, strWater);
    // 1.0 is written into the field as "1".
    EXPECT_EQ("1", std::string(strWater));
    page.DestroyWindow();
}

// A page with a destroy handler of its own, written to the dialog destruction rule.
class CClosingPage : public CGeomPage
{
public:
    // Destroys its own window while the object is still a CClosingPage, so the framework
    // dispatches WM_DESTROY through this class's message map and OnDestroy runs; left to a base
    // destructor, the derived handler would no longer be reached.
    ~CClosingPage() override
    {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        DestroyWindow();
    }

protected:
    afx_msg void OnDestroy()
    {
        // Logs before the base handling so the test sees the handler ran.
        DlgTestLog().push_back("destroy");
        CGeomPage::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClosingPage, CGeomPage)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

TEST_F(CDlgBaseWindowTest, PageDeletedWithItsWindowRunsItsOwnDestroyHandling)
{
    CDlgTestData data;
    CClosingPage* pPage = new CClosingPage;
    pPage->SetData(&data);
    ASSERT_TRUE(pPage->Create(IDD_DLGTEST_GEOM, &m_host));
    const HWND hPage = pPage->m_hWnd;
    DlgTestLog().clear();
    // Deleting the page while its window exists must destroy the window and run the page's own
    // handler exactly once.
    delete pPage;
    EXPECT_FALSE(::IsWindow(hPage));
    EXPECT_EQ("destroy", Joined(DlgTestLog()));
}

} // namespace

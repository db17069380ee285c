// The graph controls of vistrel.dll on real windows: call lists, picking, dragging and menus
// with their events at the dialog's handlers, view states, EMF and BMP pictures, bad input.
#include "vistrel.h"

#include "afxdisp.h"
#include "afxwin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CTestFolder.h"
#include "CVistrel2D.h"
#include "CVistrel3D.h"
#include "CWindowPicture.h"
#include "VistrelTest.h"

namespace {

// Example: -0.04 rounds to -0.0, and adding 0.0 makes it +0.0, which prints as 0.0.
std::string Format(const char* pszFormat, double a, double b)
{
    char buffer[128];
    // Rounded first, so that a pixel just below 0 reads 0.0, not -0.0.
    std::snprintf(buffer, sizeof(buffer), pszFormat, std::round(a * 10.0) / 10.0 + 0.0,
                  std::round(b * 10.0) / 10.0 + 0.0);
    return buffer;
}

// A preview page with both controls; writes down the events it gets.
class CGraphDlg : public CDialog
{
public:
    explicit CGraphDlg(UINT nIDTemplate = IDD_VTTEST_GRAPHS) : CDialog(nIDTemplate) {}

    // Bound to the dialog's controls by DoDataExchange.
    CVistrel2D m_graph;
    CVistrel3D m_view;
    std::vector<std::string> m_events;
    bool m_bMenuOnPick = false;   // fills the menu when an object is picked

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_VTTEST_2D, m_graph);
        DDX_Control(pDX, IDC_VTTEST_3D, m_view);
    }
    // Handler of the 2D control's event 3. It records the id, the world point to one decimal and
    // the shift and control words. With m_bMenuOnPick set, it fills the control's menu here,
    // during the pick, which the right-click test relies on.
    void OnObjectSelected(long nId, double x, double y, BOOL bShift, BOOL bCtrl)
    {
        m_events.push_back("gewählt " + std::to_string(nId) + Format(" %.1f %.1f", x, y) + (bShift ? " Umschalt" : "") +
                           (bCtrl ? " Strg" : ""));
        if (m_bMenuOnPick) {
            // An enabled item whose id is the picked id plus 1000.
            m_graph.AddMenuItem("Spalte löschen", nId + 1000, TRUE, FALSE);
            // A row of dashes with id 2048 becomes a separator.
            m_graph.AddMenuItem("-------", 2048, FALSE, FALSE);
            // A backslash makes a submenu: "Schriftgröße (100%)" holds "(+) erhöhen", checked by
            // the last TRUE, and "(-) verkleinern", greyed by its third argument FALSE.
            m_graph.AddMenuItem("Schriftgröße (100%)\\(+) erhöhen", 40, TRUE, TRUE);
            m_graph.AddMenuItem("Schriftgröße (100%)\\(-) verkleinern", 41, FALSE, FALSE);
        }
    }
    // Event 2 reports the world displacement of a dragged object.
    void OnObjectMoved(double dx, double dy) { m_events.push_back("verschoben" + Format(" %.1f %.1f", dx, dy)); }
    void OnMenuCommand(long nId) { m_events.push_back("Menü " + std::to_string(nId)); }
    void OnViewCommand(long nId) { m_events.push_back("3D-Menü " + std::to_string(nId)); }
    DECLARE_EVENTSINK_MAP()
};

// Dispatch ids are 3 for pick, 2 for move and 7 for menu on the 2D control, and 1 for menu on the
// 3D control.
BEGIN_EVENTSINK_MAP(CGraphDlg, CDialog)
    ON_EVENT(CGraphDlg, IDC_VTTEST_2D, 3, OnObjectSelected, VTS_I4 VTS_R8 VTS_R8 VTS_BOOL VTS_BOOL)
    ON_EVENT(CGraphDlg, IDC_VTTEST_2D, 2, OnObjectMoved, VTS_R8 VTS_R8)
    ON_EVENT(CGraphDlg, IDC_VTTEST_2D, 7, OnMenuCommand, VTS_I4)
    ON_EVENT(CGraphDlg, IDC_VTTEST_3D, 1, OnViewCommand, VTS_I4)
END_EVENTSINK_MAP()

// The dialog, created and shown for one test.
class GraphPage
{
public:
    // The classes must be registered before Create builds the controls from the template.
    explicit GraphPage(UINT nIDTemplate = IDD_VTTEST_GRAPHS) : dlg(nIDTemplate)
    {
        EXPECT_TRUE(VistrelRegisterClasses());
        EXPECT_TRUE(dlg.Create(nIDTemplate));
        CMessageDriver::PumpUntilIdle();
    }
    ~GraphPage() { dlg.DestroyWindow(); }

    // Asks for the length with no buffer, then reads the text with room for the terminating zero,
    // which the string holds past its size. A negative length yields an empty string.
    std::string Calls2D() const
    {
        const int n = VistrelGetCalls(dlg.m_graph.m_hWnd, nullptr, 0);
        std::string text(static_cast<size_t>(n > 0 ? n : 0), '\0');
        VistrelGetCalls(dlg.m_graph.m_hWnd, &text[0], n + 1);
        return text;
    }
    // Returns the client pixel of a world point. (-1, -1) remains if the conversion fails, which
    // the EXPECT reports.
    POINT At(double x, double y) const
    {
        POINT pt = { -1, -1 };
        EXPECT_TRUE(VistrelWorldToClient(dlg.m_graph.m_hWnd, x, y, &pt));
        return pt;
    }

    CGraphDlg dlg;
};

// Answers popup menus with a fixed id and keeps what they offered.
class MenuAnswer
{
public:
    // While alive, every popup that reaches the hook is described into shown and answered with
    // nId. An answer of 0 raises no menu event, as the right-click test checks. The destructor
    // puts the previous hook back.
    explicit MenuAnswer(UINT nId)
        : m_previous(AfxSetMenuHook([this, nId](HMENU hMenu, UINT, int, int, HWND) {
              shown.push_back(Describe(hMenu));
              return nId;
          }))
    {
    }
    ~MenuAnswer() { AfxSetMenuHook(m_previous); }

    std::vector<std::string> shown;

private:
    // Items are joined by " | ". Submenus appear in brackets after their name, separators as ---,
    // and greyed and checked items are marked.
    static std::string Describe(HMENU hMenu)
    {
        std::string text;
        for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i) {
            char szItem[128] = "";
            ::GetMenuStringA(hMenu, static_cast<UINT>(i), szItem, sizeof(szItem), MF_BYPOSITION);
            const UINT nState = ::GetMenuState(hMenu, static_cast<UINT>(i), MF_BYPOSITION);
            if (!text.empty())
                text += " | ";
            if (HMENU hSub = ::GetSubMenu(hMenu, i))
                text += std::string(szItem) + " [" + Describe(hSub) + "]";
            else if (nState & MF_SEPARATOR)
                text += "---";
            else
                text += std::string(szItem) + ((nState & MF_GRAYED) ? " (grau)" : "") +
                        ((nState & MF_CHECKED) ? " (Haken)" : "");
        }
        return text;
    }

    AFX_MENU_HOOK m_previous;
};

// Comma-separated, so no events give an empty string.
std::string Joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

// A small drawing of tagged objects: a line (1), a text (2), a movable polygon (3).
void DrawPickables(CVistrel2D& graph)
{
    const double xs[] = { 6, 9, 9, 6 };
    const double ys[] = { 1, 1, 4, 4 };
    graph.Clear();
    // Auto extent makes the window follow the drawing, so At maps into a view that shows all
    // objects.
    graph.SetAutoExtent(TRUE);
    graph.SetPen(RGB(0, 0, 0), 0, 3, TRUE);
    graph.SetObjectTag(1, 2);
    graph.DrawLine(0, 0, 4, 0);
    graph.SetObjectTag(2, 2);
    graph.DrawText(0, 3, 0, 1, "Pfahl");
    graph.SetObjectTag(3, 3);
    graph.SetPen(RGB(0, 0, 255), 0, 0, TRUE);
    // Kind 3 is the kind the drag test moves, while kind 2 is only picked.
    graph.DrawPolygon(4, xs, ys);
    // Tag 0, so the frame line below cannot be picked.
    graph.SetObjectTag(0, 0);
    graph.SetPen(RGB(255, 255, 255), 4, 3, FALSE);
    // The white line from (-1, -2) to (11, 6) only widens the extent, leaving room around the
    // objects.
    graph.DrawLine(-1, -2, 11, 6);
    graph.Refresh();
}

}  // namespace

// The control keeps a text list of the calls made on it, with any returned value after " = ".
TEST(VistrelControlTest, CallListIsReadBackFromTheControl)
{
    GraphPage page;
    CVistrel2D& graph = page.dlg.m_graph;
    VistrelClearCalls(graph.m_hWnd);
    graph.Clear();
    // Red is listed as 0x000000FF because a COLORREF keeps red in its low byte.
    graph.SetPen(RGB(255, 0, 0), 1, 3, FALSE);
    graph.DrawLine(0, 0, 2.5, 1);
    graph.DrawText(0, 1, 90, 0.5, "Länge");
    EXPECT_GT(graph.GetTextWidth(0.5, "Länge"), 0.5) << "measured with the font";
    EXPECT_EQ(0.0, graph.GetTextWidth(0.5, ""));
    const std::string calls = page.Calls2D();
    // Position 0 means the list must begin with these calls. The measured width after " = " is
    // left open.
    EXPECT_EQ(0u, calls.find("Clear()\nSetPen(0x000000FF, 1, 3, FALSE)\nDrawLine(0, 0, 2.5, 1)\n"
                             "DrawText(0, 1, 90, 0.5, \"Länge\")\nGetTextWidth(0.5, \"Länge\") = "))
        << calls;
    // 8 bytes hold 7 characters and the zero, and "Clear()" is exactly 7 characters, so the cut
    // falls at its end. The return value is still the full length.
    char szShort[8] = "xxxxxxx";
    EXPECT_EQ(static_cast<int>(calls.size()), VistrelGetCalls(graph.m_hWnd, szShort, sizeof(szShort)));
    EXPECT_STREQ("Clear()", szShort) << "cut to the buffer";
    VistrelClearCalls(graph.m_hWnd);
    EXPECT_EQ(0, VistrelGetCalls(graph.m_hWnd, nullptr, 0));
    // The dialog window is not a graph control, so the answer is -1.
    EXPECT_EQ(-1, VistrelGetCalls(page.dlg.m_hWnd, nullptr, 0)) << "not a control";
}

TEST(VistrelControlTest, PicksLinesTextsAndPolygonsWithTheMouse)
{
    GraphPage page;
    DrawPickables(page.dlg.m_graph);
    struct Case
    {
        double x, y;
        const char* event;
        const char* why;
    };
    const Case cases[] = {
        { 2.0, 0.0, "gewählt 1 2.0 0.0", "on the line" },
        { 1.0, 3.4, "gewählt 2 1.0 3.4", "inside the text" },
        { 7.5, 2.5, "gewählt 3 7.5 2.5", "inside the polygon" },
        { 2.0, 1.5, "", "between the objects" },
    };
    // Each click must raise at most one event, at the clicked point to one decimal. A click
    // between objects raises none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        page.dlg.m_events.clear();
        const POINT pt = page.At(c.x, c.y);   // the event gives the pixel's world point
        CMessageDriver::Click(page.dlg.m_graph.m_hWnd, pt.x, pt.y);
        EXPECT_EQ(c.event, Joined(page.dlg.m_events));
    }
    // With selection off, a click on the line raises nothing.
    page.dlg.m_graph.EnableSelection(FALSE);
    page.dlg.m_events.clear();
    const POINT pt = page.At(2.0, 0.0);
    CMessageDriver::Click(page.dlg.m_graph.m_hWnd, pt.x, pt.y);
    EXPECT_EQ("", Joined(page.dlg.m_events)) << "selection switched off";
}

TEST(VistrelControlTest, DraggedObjectReportsItsDisplacementOnRelease)
{
    GraphPage page;
    DrawPickables(page.dlg.m_graph);
    HWND hGraph = page.dlg.m_graph.m_hWnd;
    // Drags the polygon's interior by (1, -0.5) in world units.
    const POINT from = page.At(7.5, 2.5);
    const POINT to = page.At(8.5, 2.0);
    ::SendMessageA(hGraph, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    ::SendMessageA(hGraph, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
    ::SendMessageA(hGraph, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    // Pressing picks, which is the first event, and releasing reports the move: 8.5 - 7.5 = 1.0
    // and 2.0 - 2.5 = -0.5.
    ASSERT_EQ(2u, page.dlg.m_events.size());
    EXPECT_EQ("verschoben 1.0 -0.5", page.dlg.m_events[1]);

    // A line (kind 2) is picked but not dragged.
    page.dlg.m_events.clear();
    // Released 40 pixels to the right, the line yields only its pick.
    const POINT line = page.At(2.0, 0.0);
    ::SendMessageA(hGraph, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(line.x, line.y));
    ::SendMessageA(hGraph, WM_LBUTTONUP, 0, MAKELPARAM(line.x + 40, line.y));
    EXPECT_EQ("gewählt 1 2.0 0.0", Joined(page.dlg.m_events));
}

// A right click picks first, so the handler can fill the menu, and then shows the menu as it
// stands.
TEST(VistrelControlTest, RightClickPicksFirstThenOffersTheMenuAsItIsThen)
{
    GraphPage page;
    DrawPickables(page.dlg.m_graph);
    page.dlg.m_bMenuOnPick = true;
    {
        // 1003 is the id the handler gives to object 3's first item.
        MenuAnswer answer(1003);
        const POINT pt = page.At(7.5, 2.5);
        CMessageDriver::RightClick(page.dlg.m_graph.m_hWnd, pt.x, pt.y);
        ASSERT_EQ(1u, answer.shown.size());
        EXPECT_EQ("Spalte löschen | --- | Schriftgröße (100%) [(+) erhöhen (Haken) | (-) verkleinern (grau)]",
                  answer.shown[0]);
    }
    // The menu event follows the pick event.
    EXPECT_EQ("gewählt 3 7.5 2.5, Menü 1003", Joined(page.dlg.m_events));

    // Nothing chosen: no menu event. Clear empties the menu: no menu at all.
    page.dlg.m_events.clear();
    page.dlg.m_bMenuOnPick = false;
    {
        MenuAnswer answer(0);
        // Between objects nothing is picked, yet the menu left from the earlier pick is still
        // shown.
        const POINT pt = page.At(2.0, 1.5);
        CMessageDriver::RightClick(page.dlg.m_graph.m_hWnd, pt.x, pt.y);
        EXPECT_EQ(1u, answer.shown.size());
        // After Clear the menu is empty, so the second right click shows nothing.
        page.dlg.m_graph.Clear();
        CMessageDriver::RightClick(page.dlg.m_graph.m_hWnd, pt.x, pt.y);
        EXPECT_EQ(1u, answer.shown.size()) << "an empty menu is not shown";
    }
    // An answer of 0 and a menu that is never shown raise no event.
    EXPECT_EQ("", Joined(page.dlg.m_events));
}

TEST(VistrelControlTest, EmfPictureIsWrittenAndReadable)
{
    CTestFolder folder;
    GraphPage page;
    DrawPickables(page.dlg.m_graph);
    const std::string strFile = folder.Path("2D.emf");
    page.dlg.m_graph.SaveAsEmf(strFile.c_str());
    HENHMETAFILE hMeta = ::GetEnhMetaFileA(strFile.c_str());
    ASSERT_NE(nullptr, hMeta);
    ENHMETAHEADER header = {};
    ::GetEnhMetaFileHeader(hMeta, sizeof(header), &header);
    // More than 10 records and a frame wider than 0 show that the drawing reached the file.
    EXPECT_GT(header.nRecords, 10u);
    EXPECT_GT(header.rclFrame.right, header.rclFrame.left);
    ::DeleteEnhMetaFile(hMeta);

    bool bThrown = false;
    try {
        // The folder fehlt is never created, so writing fails. The control throws a
        // COleDispatchException, which the catcher must Delete.
        page.dlg.m_graph.SaveAsEmf(folder.Path("fehlt\\2D.emf").c_str());
    } catch (COleDispatchException* e) {
        bThrown = true;
        EXPECT_NE(std::string::npos, std::string(e->m_strDescription).find("konnte nicht")) << e->m_strDescription;
        e->Delete();
    }
    EXPECT_TRUE(bThrown) << "a folder that does not exist";
}

TEST(VistrelControlTest, ViewStateRoundTripMouseAndMenu)
{
    GraphPage page;
    CVistrel3D& view = page.dlg.m_view;
    const float outline[] = { -0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f };
    const float a[] = { 0, 0, 0 };
    const float b[] = { 0, -5, 0 };
    view.SetStyle(RGB(160, 160, 160), TRUE, "Arial", 10, 0.3f);
    // A 1 x 1 square outline of 4 points, extruded 5 units along -y with that profile at both
    // ends.
    const long nProfile = view.AddProfile(4, outline);
    view.Extrude(a, b, nProfile, nProfile, 0.0f);
    view.AddMenuItem("Perspektive merken", 10, TRUE, FALSE);
    view.AddMenuItem("Perspektive wiederherstellen", 20, TRUE, FALSE);
    view.UpdateScene();

    // Eight floats: index 0 follows horizontal drags, 1 follows vertical ones, and 3 is the zoom.
    ASSERT_EQ(8, view.GetViewStateSize());
    std::vector<float> saved(8, 0.0f);
    view.GetViewState(saved.data());
    HWND hView = view.m_hWnd;
    ::SendMessageA(hView, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
    ::SendMessageA(hView, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(90, 70));
    ::SendMessageA(hView, WM_LBUTTONUP, 0, MAKELPARAM(90, 70));
    ::SendMessageA(hView, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(60, 60));
    // The drag moved 40 pixels right and 20 down, so yaw rises by 20 and pitch by 10, half a unit
    // per pixel. One wheel notch multiplies the zoom by 1.1.
    std::vector<float> turned(8, 0.0f);
    view.GetViewState(turned.data());
    EXPECT_FLOAT_EQ(saved[0] + 20.0f, turned[0]) << "yaw follows the mouse";
    EXPECT_FLOAT_EQ(saved[1] + 10.0f, turned[1]) << "pitch";
    EXPECT_FLOAT_EQ(saved[3] * 1.1f, turned[3]) << "zoom by the wheel";

    // Restoring the saved state gives it back exactly.
    view.SetViewState(saved.data());
    std::vector<float> back(8, 0.0f);
    view.GetViewState(back.data());
    EXPECT_EQ(saved, back);

    // Right-clicking the 3D control shows its two items, and answering 20 raises its menu event
    // with 20.
    MenuAnswer answer(20);
    CMessageDriver::RightClick(hView, 30, 30);
    ASSERT_EQ(1u, answer.shown.size());
    EXPECT_EQ("Perspektive merken | Perspektive wiederherstellen", answer.shown[0]);
    EXPECT_EQ("3D-Menü 20", Joined(page.dlg.m_events));
}

TEST(VistrelControlTest, BitmapIsWrittenWith24BitsAtTheControlsSize)
{
    CTestFolder folder;
    GraphPage page;
    CVistrel3D& view = page.dlg.m_view;
    const float quad[] = { 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0 };
    view.SetStyle(RGB(0, 128, 0), TRUE, "", 0, 0.0f);
    view.DrawPolygonPtr(4, quad, TRUE);
    view.UpdateScene();
    const std::string strFile = folder.Path("3D.bmp");
    view.SaveAsBitmap(strFile.c_str());
    const std::string data = CTestFolder::ReadFile(strFile);
    // The file must be larger than both headers so that the info header can be read.
    ASSERT_GT(data.size(), sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER));
    BITMAPINFOHEADER info;
    memcpy(&info, data.data() + sizeof(BITMAPFILEHEADER), sizeof(info));
    CRect rc;
    view.GetClientRect(&rc);
    // A BMP file starts with the type word 0x4D42, the letters BM.
    EXPECT_EQ(0x4D42, *reinterpret_cast<const WORD*>(data.data()));
    EXPECT_EQ(24, info.biBitCount);
    // The picture matches the client size.
    EXPECT_EQ(rc.Width(), info.biWidth);
    EXPECT_EQ(rc.Height(), info.biHeight);
    // Headers plus image with nothing between them: there is no palette at 24 bits.
    EXPECT_EQ(data.size(), sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + info.biSizeImage);
}

// Every call here has a defined outcome, whether kept, skipped, refused or thrown, and none
// crashes.
TEST(VistrelControlTest, BadInputHasADefinedResult)
{
    CMessageBoxRecorder boxes;
    GraphPage page(IDD_VTTEST_TINY);   // 0 x 0 controls, never shown, no size message yet
    CVistrel2D& graph = page.dlg.m_graph;
    CVistrel3D& view = page.dlg.m_view;
    const double inf = std::numeric_limits<double>::infinity();
    // The huge finite line is kept and the infinite one skipped. An empty polygon with null
    // arrays, an arc whose points all coincide, and text of huge size and angle are accepted.
    graph.DrawLine(-1e300, -1e300, 1e300, 1e300);
    graph.DrawLine(0, 0, inf, 1);
    graph.DrawPolygon(0, nullptr, nullptr);
    graph.DrawArc(0, 0, 0, 0, 0, 0);
    graph.DrawText(1e300, 0, 1e300, 1e300, "x");
    graph.ZoomExtent();
    graph.Refresh();
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    graph.GetWorldWindow(&x1, &y1, &x2, &y2);
    EXPECT_TRUE(std::isfinite(x1) && std::isfinite(x2)) << "the infinite line was skipped";
    EXPECT_GE(x2, 1e300) << "the huge one kept";
    // The about box is counted by the recorder, and exactly one must be seen.
    graph.AboutBox();
    EXPECT_EQ(1u, CMessageBoxRecorder::Boxes().size());

    // A 3D polygon with a point that is not finite fails the call; other primitives are skipped.
    const float bad[] = { 0, 0, 0, NAN, 1, 0, 1, 1, 0 };
    bool bThrown = false;
    try {
        // A NaN point fails DrawPolygonPtr with a dispatch exception, while DrawLineStrip with the
        // same points does not throw.
        view.DrawPolygonPtr(3, bad, TRUE);
    } catch (COleDispatchException* e) {
        bThrown = true;
        e->Delete();
    }
    EXPECT_TRUE(bThrown);
    view.DrawLineStrip(3, bad);
    view.DrawPolygonPtr(0, nullptr, TRUE);
    // Zero points give zero triangles.
    EXPECT_EQ(0, view.Triangulate(0, nullptr));
    const float zero[8] = {};
    view.SetViewState(zero);   // zoom 0: refused, the view stays
    std::vector<float> state(8, 0.0f);
    view.GetViewState(state.data());
    EXPECT_GT(state[3], 0.0f);
    view.UpdateScene();

    // Unknown ids and wrong argument lists reach the caller as the dispatch exception.
    COleDispatchDriver driver(reinterpret_cast<IDispatch*>(
        ::SendMessageA(graph.m_hWnd, COleControlSite::GetDispatchMessage(), 0, 0)));
    // One long argument is sent to each id.
    static const BYTE oneLong[] = VTS_I4;
    const DISPID ids[] = { 99, 3, 17 };   // unknown, too few arguments, a long for a BOOL
    for (DISPID id : ids) {
        SCOPED_TRACE(id);
        bThrown = false;
        try {
            // Failing dispatch calls reach the caller as a COleDispatchException, which must be
            // deleted.
            driver.InvokeHelper(id, DISPATCH_METHOD, VT_EMPTY, nullptr, oneLong, 1L);
        } catch (COleDispatchException* e) {
            bThrown = true;
            e->Delete();
        }
        EXPECT_TRUE(bThrown);
    }
    CMessageDriver::PumpUntilIdle();
}

TEST(VistrelControlTest, WrappersCreateTheirControls)
{
    ASSERT_TRUE(VistrelRegisterClasses());
    CWnd parent;
    // A hidden popup serves as parent. The wrappers create their own windows with the registered
    // classes.
    ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
    CVistrel2D graph;
    CVistrel3D view;
    ASSERT_TRUE(graph.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 100), &parent, 11));
    ASSERT_TRUE(view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(150, 0, 300, 100), &parent, 12));
    char szClass[32] = "";
    ::GetClassNameA(graph.m_hWnd, szClass, sizeof(szClass));
    // The 2D wrapper's window is of class Vistrel2D.
    EXPECT_STREQ("Vistrel2D", szClass);
    // Text width grows with the number of characters: "aaa" is three times as wide as "a".
    EXPECT_NEAR(3.0 * graph.GetTextWidth(1, "a"), graph.GetTextWidth(1, "aaa"), 1e-9);
    EXPECT_EQ(8, view.GetViewStateSize());
    graph.DestroyWindow();
    // Once its window is destroyed, the wrapper answers 0.
    EXPECT_EQ(0.0, graph.GetTextWidth(1, "a")) << "its window is gone";
    view.DestroyWindow();
    parent.DestroyWindow();
}

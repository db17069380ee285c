/*
 * Reads the call lists that the recording doubles and the real controls keep into names and
 * numbers, then compares them; each list has one text line per call, of the form Name(arguments).
 * ExpectViewsLikeDoubles runs each drawing routine first on a double and then on its real control.
 * It checks that the control got the same method names with no failure mark. BarHeights and
 * BarColours read a bar diagram back from its pairs of rectangles.
 */
#include "DrawingTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "CMessageDriver.h"
#include "CWindowPicture.h"
#include "DrawStyle.h"
#include "vistrel.h"

// Scans from the first '(' to the end of the line, so a result after " = " is read too.
// DrawText(1.5, -2, "A") = TRUE gives {1.5, -2, 1}; a line without '(' gives no numbers.
std::vector<double> CallNumbers(const std::string& line)
{
    std::vector<double> numbers;
    size_t i = line.find('(');
    if (i == std::string::npos)
        return numbers;
    ++i;
    while (i < line.size()) {
        const char c = line[i];
        // A quoted text is skipped whole, so digits inside it are not read; an unclosed quote ends
        // the scan.
        if (c == '"') {
            const size_t end = line.find('"', i + 1);
            i = end == std::string::npos ? line.size() : end + 1;
        } else if (line.compare(i, 4, "TRUE") == 0) {
            numbers.push_back(1.0);
            i += 4;
        } else if (line.compare(i, 5, "FALSE") == 0) {
            numbers.push_back(0.0);
            i += 5;
        } else if (line.compare(i, 2, "0x") == 0) {
            char* end = nullptr;
            numbers.push_back(static_cast<double>(std::strtoul(line.c_str() + i, &end, 16)));
            i = static_cast<size_t>(end - line.c_str());
        } else if ((c >= '0' && c <= '9') || c == '-' || c == '.') {
            char* end = nullptr;
            numbers.push_back(std::strtod(line.c_str() + i, &end));
            i = static_cast<size_t>(end - line.c_str());
        } else {
            ++i;
        }
    }
    return numbers;
}

std::string CallName(const std::string& line)
{
    // A line without '(' is returned whole, because find gives npos.
    return line.substr(0, line.find('('));
}

std::vector<std::string> CallNames(const std::deque<std::string>& calls)
{
    std::vector<std::string> names;
    for (const std::string& line : calls)
        names.push_back(CallName(line));
    return names;
}

std::vector<DrawnText> DrawnTexts(const FakeGraph2D& fake)
{
    std::vector<DrawnText> texts;
    for (const std::string& line : fake.Calls("DrawText")) {
        const std::vector<double> n = CallNumbers(line);
        const size_t q = line.find('"');
        // The first two numbers are the reference point; the text lies between the first and the
        // last quote of the line.
        texts.push_back(DrawnText{ n[0], n[1], line.substr(q + 1, line.rfind('"') - q - 1) });
    }
    return texts;
}

std::vector<std::vector<double>> MethodNumbers(const CVtDispatch& fake, const char* pszName)
{
    std::vector<std::vector<double>> numbers;
    for (const std::string& line : fake.Calls(pszName))
        numbers.push_back(CallNumbers(line));
    return numbers;
}

void ExpectNumbers(const std::vector<double>& expected, const std::vector<double>& got, double tolerance)
{
    // The ASSERT returns before the loop could index got out of range.
    ASSERT_EQ(expected.size(), got.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(expected[i], got[i], tolerance) << "number " << i;
}

void ExpectSameStyle(const DrawStyle& expected, const DrawStyle& got)
{
    EXPECT_EQ(expected.flag, got.flag);
    EXPECT_EQ(expected.flag3D, got.flag3D);
    EXPECT_EQ(expected.fullSegments, got.fullSegments);
    EXPECT_EQ(expected.lineColour, got.lineColour);
    EXPECT_EQ(expected.lineStyle, got.lineStyle);
    EXPECT_EQ(expected.fillColour, got.fillColour);
    EXPECT_EQ(expected.fillStyle, got.fillStyle);
    // Both font names go through std::string, so the texts are compared by content.
    EXPECT_EQ(std::string(expected.fontName), std::string(got.fontName));
    EXPECT_EQ(expected.textHeight, got.textHeight);
    EXPECT_EQ(expected.fontSize, got.fontSize);
    EXPECT_EQ(expected.activeColour, got.activeColour);
    EXPECT_EQ(expected.leaderColour, got.leaderColour);
}

namespace {

// The method names of a call-list text, one line per call.
std::vector<std::string> Names(const std::string& calls)
{
    std::vector<std::string> names;
    std::istringstream lines(calls);
    for (std::string line; std::getline(lines, line);)
        names.push_back(CallName(line));
    return names;
}

// The call list a real control of vistrel.dll kept.
std::string ControlCalls(HWND hWnd)
{
    // The first call, with no buffer, asks for the length. The buffer gets one more byte for the
    // terminator, which resize then drops; a negative length counts as empty.
    const int n = VistrelGetCalls(hWnd, nullptr, 0);
    std::string text(static_cast<size_t>(n > 0 ? n : 0) + 1, '\0');
    VistrelGetCalls(hWnd, &text[0], n + 1);
    text.resize(static_cast<size_t>(n > 0 ? n : 0));
    return text;
}

HWND ViewWindow(const DrawnView& view)
{
    return view.p2D ? view.p2D->m_hWnd : view.p3D->m_hWnd;
}

}  // namespace

void ExpectViewsLikeDoubles(const std::vector<DrawnView>& views)
{
    std::vector<std::string> expected;
    for (const DrawnView& view : views) {
        if (view.p2D) {
            CRect rc;
            view.p2D->GetClientRect(&rc);
            // The 2D double gets the control's client size, so both draw on a view of the same
            // size.
            Graph2D graph(rc.Width(), rc.Height());
            view.draw2D(&graph.graph);
            expected.push_back(graph.fake.CallsText());
        } else {
            Graph3D graph;
            view.draw3D(&graph.graph);
            expected.push_back(graph.fake.CallsText());
        }
    }
    // All the lists are cleared before any routine draws, so each list holds only the calls of its
    // own routine.
    for (const DrawnView& view : views)
        VistrelClearCalls(ViewWindow(view));
    for (const DrawnView& view : views) {
        if (view.p2D)
            view.draw2D(view.p2D);
        else
            view.draw3D(view.p3D);
    }
    CMessageDriver::PumpFor(100);
    for (size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(views[i].picture);
        const HWND hWnd = ViewWindow(views[i]);
        const std::string calls = ControlCalls(hWnd);
        // A " ! " in a control's list marks a failed call. Only the method names are compared, not
        // the numbers.
        EXPECT_EQ(std::string::npos, calls.find(" ! ")) << calls;
        EXPECT_EQ(Names(expected[i]), Names(calls));
        EXPECT_TRUE(CWindowPicture::SavePng(hWnd, views[i].picture));
    }
}

std::vector<double> BarHeights(const FakeGraph2D& fake)
{
    std::vector<double> heights;
    const std::vector<std::vector<double>> rectangles = MethodNumbers(fake, "DrawRectangle");
    // Rectangles come in pairs, fill then outline, and only the first of each pair is measured; a
    // trailing odd one is ignored. DrawRectangle(10, 50, 25, 12) gives 50 - 12 = 38.
    for (size_t i = 0; i + 1 < rectangles.size(); i += 2)
        heights.push_back(rectangles[i][1] - rectangles[i][3]);
    return heights;
}

std::vector<std::string> BarColours(const FakeGraph2D& fake)
{
    std::vector<std::string> colours;
    std::string strPen;
    bool bSecond = false;
    for (const std::string& line : fake.Calls()) {
        if (line.compare(0, 7, "SetPen(") == 0) {
            // The first argument of the last SetPen, as text such as "0x0040C040", is kept for the
            // rectangles that follow.
            strPen = line.substr(7, line.find(',') - 7);
        } else if (line.compare(0, 14, "DrawRectangle(") == 0 && CallNumbers(line).size() == 4) {
            const std::vector<double> numbers = CallNumbers(line);
            // Only rectangles 15 wide count as bars; others neither add a colour nor advance the
            // pairing.
            if (numbers[2] - numbers[0] != 15.0)
                continue;
            // bSecond flips on each bar rectangle, so the pen is taken at the first rectangle of
            // each fill and outline pair.
            if (!bSecond)
                colours.push_back(strPen);
            bSecond = !bSecond;
        }
    }
    return colours;
}

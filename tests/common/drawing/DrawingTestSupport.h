#pragma once

// Headless drawing tests: a drawing context's controls bound to the recording doubles, and the
// numbers of a call-list line for comparisons with a tolerance.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <windows.h>

#include "CVistrel2D.h"
#include "CVistrel3D.h"
#include "FakeGraph2D.h"
#include "FakeGraph3D.h"

struct DrawStyle;

// A 2D control of cx by cy pixels bound to its double (declared first, so the double lets go first).
struct Graph2D
{
    explicit Graph2D(int cx = 400, int cy = 300) { fake.Attach(graph, cx, cy); }

    CVistrel2D graph;
    FakeGraph2D fake;
};

struct Graph3D
{
    Graph3D() { fake.Attach(graph); }

    CVistrel3D graph;
    FakeGraph3D fake;
};

// Every number of a call line in order, arrays flattened: colours (0x...) as integers, TRUE and
// FALSE as 1 and 0, a result after " = " last; texts and output buffers are skipped.
std::vector<double> CallNumbers(const std::string& line);
// The method name of a call line.
std::string CallName(const std::string& line);
// The method names of a call list, in order.
std::vector<std::string> CallNames(const std::deque<std::string>& calls);

// A text the 2D control was asked to draw, at its reference point.
struct DrawnText
{
    double x, y;
    std::string text;
};

// The DrawText calls on the double, in order.
std::vector<DrawnText> DrawnTexts(const FakeGraph2D& fake);

// The fill colour of each bar of a bar diagram (or of the part of one beyond 1), 15 wide, as the
// pen set before the first rectangle of its pair (fill, outline): "0x0040C040".
std::vector<std::string> BarColours(const FakeGraph2D& fake);
// The heights of the bars drawn, in order: each bar is filled and outlined as a rectangle
// hanging from the diagram's zero line at 50; the red part beyond 1 is a further pair.
std::vector<double> BarHeights(const FakeGraph2D& fake);

// The numbers of every call of one method, in order (see CallNumbers).
std::vector<std::vector<double>> MethodNumbers(const CVtDispatch& fake, const char* pszName);
// Element by element within the tolerance, and the same count.
void ExpectNumbers(const std::vector<double>& expected, const std::vector<double>& got, double tolerance);

// Every field but the ones no figure reads or changes (value, code, mark colour).
void ExpectSameStyle(const DrawStyle& expected, const DrawStyle& got);

// A real control of a test dialog (2D or 3D, the other null) and the routine that draws on it.
struct DrawnView
{
    CVistrel2D* p2D;
    CVistrel3D* p3D;
    std::function<void(CVistrel2D*)> draw2D;
    std::function<void(CVistrel3D*)> draw3D;
    const char* picture;
};

// Draws each view first on a double of the control's size, then on the control: each control
// must get its double's calls, method for method, and none may fail. Saves the pictures into
// the build folder for a person to look at.
void ExpectViewsLikeDoubles(const std::vector<DrawnView>& views);

/*
 * Turns each 3D-control method call, chosen by its id, into work on m_scene. Drawing ids fill one
 * Vt3DItem from the call's arguments and break out to the single s.Add at the end. Every other id
 * acts directly and returns, so it adds nothing. Ids 1, 7, 12 and 32 call OnChanged themselves.
 */
#include "CVt3DDispatch.h"

#include <oleauto.h>
#include <olectl.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

const char* const kNotFinite = "Ungültige Koordinate.";

std::vector<float> Points(const CVtCall& c, size_t k)
{
    // A call without an array for argument k gives an empty list; otherwise all Elements(k) floats
    // are copied.
    const float* p = c.Floats(k);
    return p != nullptr ? std::vector<float>(p, p + c.Elements(k)) : std::vector<float>();
}

std::vector<float> Joined(const CVtCall& c, std::initializer_list<size_t> args)
{
    // The arrays of the listed arguments are appended in the given order; a missing array adds
    // nothing.
    std::vector<float> pts;
    for (size_t k : args) {
        const std::vector<float> part = Points(c, k);
        pts.insert(pts.end(), part.begin(), part.end());
    }
    return pts;
}

}  // namespace

// The drawing area stays 0 × 0 until id 7 sets it.
CVt3DDispatch::CVt3DDispatch() : CVtDispatch(CVtMethodTable::Graph3D()), m_drawingArea{ 0, 0 }
{
}

void CVt3DDispatch::OnCall(const CVtCall& c, VARIANT& result)
{
    // Only the drawing cases below fill item; an early return drops it.
    CVt3DScene& s = m_scene;
    Vt3DItem item;
    switch (c.Id()) {
    case 1:
        s.UpdateScene();
        OnChanged();
        return;
    case 2:
        item.kind = Vt3DItem::LineStrip;
        item.pts = Points(c, 1);
        break;
    case 3:
        item.kind = Vt3DItem::Polygon;
        item.pts = Points(c, 1);
        item.bFlag = c.Bool(2);
        // A non-finite value throws CVtError before anything is added.
        for (float v : item.pts)
            if (!std::isfinite(v))
                throw CVtError(kNotFinite);
        break;
    case 5: result.lVal = s.AddProfile(c.Long(0), c.Floats(1)); return;
    case 6: s.Extrude(c.Floats(0), c.Floats(1), c.Long(2), c.Long(3)); return;
    case 7:
        // Arguments 2 and 3 give the size; zero or negative values become 0.
        m_drawingArea.cx = c.Long(2) > 0 ? c.Long(2) : 0;
        m_drawingArea.cy = c.Long(3) > 0 ? c.Long(3) : 0;
        OnChanged();
        return;
    case 11:
        item.kind = Vt3DItem::Quad;
        item.pts = Joined(c, { 0, 1, 2, 3 });
        item.bFlag = c.Bool(4);
        break;
    case 12:
        s.SetBackground(static_cast<COLORREF>(c.Long(0)));
        OnChanged();
        return;
    case 13:
        item.kind = Vt3DItem::Text;
        item.pts = Joined(c, { 0, 1 });   // position, direction
        item.values = { static_cast<float>(c.Double(2)), static_cast<float>(c.Double(3)) };
        item.text = c.Text(4);
        // An empty text adds nothing.
        if (item.text.empty())
            return;
        break;
    case 14:
        item.kind = Vt3DItem::LineLoad;
        item.pts = Joined(c, { 0, 1, 2 });   // p1, p2, direction
        item.values = { static_cast<float>(c.Double(3)), static_cast<float>(c.Double(4)),
                        static_cast<float>(c.Double(5)), static_cast<float>(c.Long(6)) };
        item.text = c.Text(7);
        item.text2 = c.Text(8);
        break;
    case 15:
        item.kind = Vt3DItem::LoadArrows;
        item.pts = Points(c, 1);
        item.values = Points(c, 2);   // direction, then size, then the lengths
        // The arrays stay whole, so the size lands right after however many values argument 2
        // holds.
        item.values.push_back(static_cast<float>(c.Double(3)));
        for (float v : Points(c, 4))
            item.values.push_back(v);
        item.text = c.Text(5);
        break;
    case 16: {
        Vt3DStyle style;
        style.colour = static_cast<COLORREF>(c.Long(0));
        style.bReflective = c.Bool(1);
        style.font = c.Text(2);
        // The font size is narrowed to a short.
        style.nFontSize = static_cast<short>(c.Long(3));
        style.textHeight = static_cast<float>(c.Double(4));
        s.SetStyle(style);
        return;
    }
    case 17:
        item.kind = Vt3DItem::Label;
        item.pts = Points(c, 0);
        item.text = c.Text(1);
        break;
    case 18:
        item.kind = Vt3DItem::Dimension;
        item.pts = Joined(c, { 0, 1, 2, 3 });
        item.text = c.Text(4);
        break;
    case 22:
        item.kind = Vt3DItem::Marker;
        item.pts = Joined(c, { 0, 1, 2 });   // point, direction, second direction
        item.values = { static_cast<float>(c.Double(3)) };
        item.bFlag = c.Bool(4);
        break;
    case 23:
        s.ShowAxes(c.Bool(0), c.Bool(1), c.Bool(2));
        return;
    case 30: result.lVal = CVt3DScene::kViewStateSize; return;
    case 31:
        // Nothing is written when the caller passes no output array.
        if (c.OutFloats(0) != nullptr)
            s.GetViewState(c.OutFloats(0));
        return;
    case 32:
        // Repaints only when SetViewState reports success.
        if (s.SetViewState(c.Floats(0)))
            OnChanged();
        return;
    case 33: OnSaveAsBitmap(c.Text(0)); return;
    case 36: s.AddMenuItem(c.Text(0), c.Long(1), c.Bool(2), c.Bool(3)); return;
    case 38: s.SetAxisLabels(c.Bool(0), c.Text(1), c.Text(2), c.Text(3)); return;
    case 39: result.lVal = s.Triangulate(c.Long(0), c.Floats(1)); return;
    case 40: {
        float* pOut = c.OutFloats(0);
        const std::vector<float>& t = s.Triangles();
        // The count is returned even without an output array; a given array must hold
        // Triangles().size() floats.
        if (pOut != nullptr)
            std::copy(t.begin(), t.end(), pOut);
        result.lVal = static_cast<long>(t.size());
        return;
    }
    case DISPID_ABOUTBOX: OnAboutBox(); return;
    // Unknown ids end here too and are ignored without an error.
    default: return;   // declared methods that do nothing
    }
    // Reached only from the drawing cases; the filled item is moved into the scene.
    s.Add(std::move(item));
}

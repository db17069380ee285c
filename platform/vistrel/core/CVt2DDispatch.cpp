/*
 * Maps the 2D graph control's numbered method calls onto its scene. CVtDispatch passes each call
 * to OnCall as a CVtCall, whose typed accessors read the arguments by position, and the switch
 * hands them to CVt2DScene. Cases that end in break fall through to the shared OnChanged(false) at
 * the bottom. Cases that return skip that call: some leave the drawing as it is, some fill the
 * result, and id 15 asks for an immediate repaint itself. Ids without a case are accepted and do
 * nothing.
 */
#include "CVt2DDispatch.h"

#include <oleauto.h>
#include <olectl.h>

// The drawing area starts as {0, 0}, which means the whole client area.
CVt2DDispatch::CVt2DDispatch() : CVtDispatch(CVtMethodTable::Graph2D()), m_drawingArea{ 0, 0 }
{
}

void CVt2DDispatch::OnCall(const CVtCall& c, VARIANT& result)
{
    CVt2DScene& s = m_scene;
    switch (c.Id()) {
    case 1: s.Clear(); break;
    case 2: s.SetAutoExtent(c.Bool(0)); break;
    case 3: s.DrawLine(c.Double(0), c.Double(1), c.Double(2), c.Double(3)); break;
    case 5: s.DrawPolygon(c.Long(0), c.Doubles(1), c.Doubles(2)); break;
    case 6: s.DrawRectangle(c.Double(0), c.Double(1), c.Double(2), c.Double(3)); break;
    case 7: s.DrawText(c.Double(0), c.Double(1), c.Double(2), c.Double(3), c.Text(4)); break;
    case 9:
        s.DrawTextLine(c.Double(0), c.Double(1), c.Double(2), c.Double(3), c.Double(4), c.Double(5), c.Text(6));
        break;
    case 11:
        s.DrawDimension(c.Double(0), c.Double(1), c.Double(2), c.Double(3), c.Double(4), c.Double(5), c.Double(6),
                        c.Double(7), c.Text(8));
        break;
    case 15: OnChanged(true); return;
    case 16:
        // Only arguments 2 and 3 are read, and values of zero or below are stored as 0. For
        // example, (0, 0, -5, 300) stores {0, 300}, which Area still treats as unset because both
        // sides must be positive.
        m_drawingArea.cx = c.Long(2) > 0 ? c.Long(2) : 0;
        m_drawingArea.cy = c.Long(3) > 0 ? c.Long(3) : 0;
        break;
    case 17: s.EnableSelection(c.Bool(0)); return;
    case 21: s.SetObjectTag(c.Long(0), c.Long(1)); return;
    case 22: s.DrawArrowText(c.Double(0), c.Double(1), c.Double(2), c.Double(3), c.Double(4), c.Text(5)); break;
    case 23:
        s.DrawLoadBand(c.Double(0), c.Double(1), c.Double(2), c.Double(3), c.Double(4), c.Double(5), c.Double(6),
                       c.Double(7), c.Text(8), c.Text(9));
        break;
    case 24: s.DrawArc(c.Double(0), c.Double(1), c.Double(2), c.Double(3), c.Double(4), c.Double(5)); break;
    case 29: s.DrawMarker(c.Double(0), c.Double(1), c.Double(2)); break;
    case 30: s.SetTitle(c.Text(0), static_cast<short>(c.Long(1)), static_cast<short>(c.Long(2))); break;
    // The measured width is returned in dblVal, and no redraw is requested.
    case 31: result.dblVal = s.MeasureText(c.Double(0), c.Text(1)); return;
    case 34: s.ZoomWindow(c.Double(0), c.Double(1), c.Double(2), c.Double(3)); break;
    case 35: s.SetPen(static_cast<COLORREF>(c.Long(0)), c.Long(1), c.Long(2), c.Bool(3)); return;
    case 37: s.SetObjectColor(c.Long(0), static_cast<COLORREF>(c.Long(1)), c.Long(2), c.Long(3)); break;
    case 38: OnSaveAsEmf(c.Text(0)); return;
    case 45: s.DrawArrowLine(c.Double(0), c.Double(1), c.Double(2), c.Double(3), c.Double(4),
                        static_cast<long>(c.Double(5))); break;
    case 51: {
        const VtBox& w = s.WorldWindow();
        // Any output pointer may be null, and only the non-null ones are written, in the order x1,
        // y1, x2, y2.
        double* outs[] = { c.OutDoubles(0), c.OutDoubles(1), c.OutDoubles(2), c.OutDoubles(3) };
        const double values[] = { w.x1, w.y1, w.x2, w.y2 };
        for (int i = 0; i < 4; ++i)
            if (outs[i] != nullptr)
                *outs[i] = values[i];
        return;
    }
    case 53: s.AddMenuItem(c.Text(0), c.Long(1), c.Bool(2), c.Bool(3)); return;
    case 55: s.ZoomExtent(); break;
    case DISPID_ABOUTBOX: OnAboutBox(); return;
    default: return;   // declared methods that do nothing
    }
    // This is the shared tail for every case that changed the drawing: the control is asked to
    // show it again, but not at once.
    OnChanged(false);
}

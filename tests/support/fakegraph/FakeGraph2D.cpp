/*
 * Adds two test hooks to the dispatched 2D control: one chosen call can be made to fail, and call
 * 51 can be given a fixed box. Every other call goes on to the base dispatch unchanged.
 */
#include "FakeGraph2D.h"

namespace {

const char* const kForcedFailure = "Testfehler des Grafik-Steuerelements.";

}  // namespace

FakeGraph2D::FakeGraph2D() : m_binding(this), m_bFixedWorld(false), m_world{ 0.0, 0.0, 0.0, 0.0 }, m_nFailId(0)
{
}

void FakeGraph2D::SetWorldWindow(double x1, double y1, double x2, double y2)
{
    m_bFixedWorld = true;
    m_world[0] = x1;
    m_world[1] = y1;
    m_world[2] = x2;
    m_world[3] = y2;
}

void FakeGraph2D::OnCall(const CVtCall& call, VARIANT& result)
{
    // The failure check comes first, so a failing id fails even while a fixed box is set.
    if (m_nFailId != 0 && call.Id() == m_nFailId)
        throw CVtError(kForcedFailure);
    if (call.Id() == 51 && m_bFixedWorld) {
        // Any of the four out values may be null and is then skipped; the others still get x1, y1,
        // x2, y2 in that order.
        for (size_t k = 0; k < 4; ++k)
            if (call.OutDoubles(k) != nullptr)
                *call.OutDoubles(k) = m_world[k];
        return;
    }
    CVt2DDispatch::OnCall(call, result);
}

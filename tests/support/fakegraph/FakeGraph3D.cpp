/*
 * Adds two test hooks to the dispatched 3D control: one chosen call can be made to fail, and calls
 * 39 and 40 can be given a fixed float list. Every other call goes on to the base dispatch.
 */
#include "FakeGraph3D.h"

#include <algorithm>

namespace {

const char* const kForcedFailure = "Testfehler des Grafik-Steuerelements.";

}  // namespace

FakeGraph3D::FakeGraph3D() : m_binding(this), m_bFixedTriangles(false), m_nFailId(0)
{
}

void FakeGraph3D::SetTriangulation(const std::vector<float>& triangles)
{
    m_bFixedTriangles = true;
    m_triangles = triangles;
}

void FakeGraph3D::OnCall(const CVtCall& call, VARIANT& result)
{
    // The failure check comes first, so a failing id fails even while a triangulation is fixed.
    if (m_nFailId != 0 && call.Id() == m_nFailId)
        throw CVtError(kForcedFailure);
    // Call 39 only reports the count, while call 40 also copies the floats into the caller's
    // buffer, which must hold them all.
    if (m_bFixedTriangles && (call.Id() == 39 || call.Id() == 40)) {
        if (call.Id() == 40 && call.OutFloats(0) != nullptr)
            std::copy(m_triangles.begin(), m_triangles.end(), call.OutFloats(0));
        // The count is in floats, not triangles: two triangles give 18.
        result.lVal = static_cast<long>(m_triangles.size());
        return;
    }
    CVt3DDispatch::OnCall(call, result);
}

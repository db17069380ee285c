/*
 * Collects a scene in two lists: items, profiles and menu entries are added to pending ones, and
 * UpdateScene swaps the pending items in as the shown scene and bumps the revision that the
 * renderer caches on. The first Add, AddProfile or Extrude after an UpdateScene clears the pending
 * items and the profiles, and the first AddMenuItem after one clears the menu, so each batch
 * starts empty. It also keeps the view state, the axes flags and the background.
 */
#include "CVt3DScene.h"

#include <cmath>

#include "CVtTriangulator.h"

namespace {

bool Finite(const std::vector<float>& values)
{
    for (float v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

}  // namespace

CVt3DScene::CVt3DScene()
    : m_bFreshScene(true), m_bFreshMenu(true), m_background(RGB(255, 255, 255)), m_bAxes(false),
      m_bCorner(false), m_bLabels(false), m_axisLabels{ "X", "Y", "Z" }, m_nRevision(0)
{
    ResetView();
}

// Runs at the start of every call that adds pending content.
void CVt3DScene::StartPending()
{
    if (!m_bFreshScene)
        return;
    m_pending.clear();
    m_profiles.clear();
    m_bFreshScene = false;
}

void CVt3DScene::UpdateScene()
{
    StartPending();   // an UpdateScene right after another shows an empty scene
    m_shown.swap(m_pending);
    m_pending.clear();
    m_bFreshScene = true;
    m_bFreshMenu = true;
    ++m_nRevision;
}

void CVt3DScene::Add(Vt3DItem item)
{
    StartPending();
    // Items with a non-finite coordinate or value are dropped whole. Each kept item takes the
    // style current at the time it is added.
    if (!Finite(item.pts) || !Finite(item.values))
        return;
    item.style = m_style;
    m_pending.push_back(std::move(item));
}

// Returns the profile's 1-based number, which Extrude uses. An empty or non-finite outline still
// takes a number, but as an empty profile.
long CVt3DScene::AddProfile(long n, const float* xy)
{
    StartPending();
    std::vector<float> outline;
    if (n > 0 && xy != nullptr)
        outline.assign(xy, xy + 2 * n);
    // A closing point equal to the first is tolerated.
    if (outline.size() >= 6 && outline[0] == outline[outline.size() - 2] && outline[1] == outline.back())
        outline.resize(outline.size() - 2);
    if (!Finite(outline))
        outline.clear();
    m_profiles.push_back(std::move(outline));
    return static_cast<long>(m_profiles.size());
}

void CVt3DScene::Extrude(const float* start, const float* end, long nProfile1, long nProfile2)
{
    StartPending();
    // The sign only marks the profile: its magnitude picks it, and a negative number hides the
    // side lines of the solid.
    const long n1 = std::labs(nProfile1);
    const long n2 = std::labs(nProfile2);
    if (start == nullptr || end == nullptr || n1 < 1 || n2 < 1 || n1 > static_cast<long>(m_profiles.size()) ||
        n2 > static_cast<long>(m_profiles.size()))
        return;
    Vt3DItem item;
    item.kind = Vt3DItem::Solid;
    item.pts.assign(start, start + 3);
    item.pts.insert(item.pts.end(), end, end + 3);
    item.profile1 = m_profiles[static_cast<size_t>(n1 - 1)];
    item.profile2 = m_profiles[static_cast<size_t>(n2 - 1)];
    item.bNegative1 = nProfile1 < 0;
    item.bNegative2 = nProfile2 < 0;
    Add(std::move(item));
}

void CVt3DScene::ShowAxes(bool bAxes, bool bCorner, bool bLabels)
{
    m_bAxes = bAxes;
    m_bCorner = bCorner;
    m_bLabels = bLabels;
}

void CVt3DScene::SetAxisLabels(bool bShow, const std::string& x, const std::string& y, const std::string& z)
{
    m_bLabels = bShow;
    m_axisLabels[0] = x;
    m_axisLabels[1] = y;
    m_axisLabels[2] = z;
}

void CVt3DScene::AddMenuItem(const std::string& text, long nId, bool bEnabled, bool bChecked)
{
    if (m_bFreshMenu) {
        m_menu.clear();
        m_bFreshMenu = false;
    }
    m_menu.push_back(MenuItem{ text, nId, bEnabled, bChecked });
}

long CVt3DScene::Triangulate(long n, const float* pts)
{
    // Returns the number of floats the triangulator gives, nine per triangle, not the triangle
    // count.
    m_triangles = CVtTriangulator::Triangulate(pts, n);
    return static_cast<long>(m_triangles.size());
}

void CVt3DScene::GetViewState(float* pState) const
{
    for (int i = 0; i < kViewStateSize; ++i)
        pState[i] = m_view[i];
}

bool CVt3DScene::SetViewState(const float* pState)
{
    for (int i = 0; i < kViewStateSize; ++i)
        if (!std::isfinite(pState[i]))
            return false;
    // Index 3 is the zoom, which must be positive. A rejected state leaves the view unchanged.
    if (!(pState[3] > 0.0f))
        return false;
    for (int i = 0; i < kViewStateSize; ++i)
        m_view[i] = pState[i];
    return true;
}

void CVt3DScene::ResetView()
{
    // From +z, slightly turned.
    const float view[kViewStateSize] = { -20.0f, 15.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f };
    // Yaw -20 degrees, pitch 15, no roll, zoom 1 and no pan.
    for (int i = 0; i < kViewStateSize; ++i)
        m_view[i] = view[i];
}

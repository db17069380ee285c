// Times the graph controls' drawing: a full 2D repaint of 10,000 primitives (lines, polygons,
// texts) and one hit test among them, and a 3D repaint of 50,000 triangles, each into a
// 1024 x 768 picture as the controls paint their back buffers.
#include <windows.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "CVt2DRenderer.h"
#include "CVt2DScene.h"
#include "CVt3DRenderer.h"
#include "CVt3DScene.h"

namespace {

// Size of the memory bitmap that both renderers draw into.
const int kWidth = 1024;
const int kHeight = 768;

// Runs fn until a second has passed (at least 3 times); prints the time per call.
void Time(const char* what, const std::function<void()>& fn)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    int nCalls = 0;
    Clock::time_point now = start;
    // At least three calls are made even when one call takes more than a second; short operations
    // repeat until a second has passed, so they are averaged over many calls.
    while (nCalls < 3 || now - start < std::chrono::seconds(1)) {
        fn();
        ++nCalls;
        now = Clock::now();
    }
    // The time per call includes the loop's clock reads. Example: 1.2 s over 4 calls prints
    // 300.000 ms, and 1 s over 250,000 calls prints 4.000 us.
    const double perCall = std::chrono::duration<double>(now - start).count() / nCalls;
    if (perCall >= 1e-3)
        std::printf("%-44s %10.3f ms per call (%d calls)\n", what, perCall * 1e3, nCalls);
    else
        std::printf("%-44s %10.3f us per call (%d calls)\n", what, perCall * 1e6, nCalls);
}

// 4,000 lines, 3,000 polygons of 5 points and 3,000 texts over a 100 x 75 world, each its
// own pickable object.
void Fill2D(CVt2DScene& scene)
{
    scene.SetTextMeasure(&CVt2DRenderer::MeasureText);
    scene.SetPen(RGB(0, 0, 0), 0, 3, true);
    // The fixed seed and linear congruential step make the scene identical on every run; next
    // scales 16 bits of the state into [0, 1).
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) & 0xFFFF) / 65536.0;
    };
    for (int i = 0; i < 10000; ++i) {
        const double x = next() * 100.0, y = next() * 75.0;
        // Each primitive gets its own tag from 1 to 10,000; the hit tests below count any non-zero
        // result as a hit.
        scene.SetObjectTag(i + 1, 2);
        // i % 10 picks the kind: 0 to 3 give lines, 4 to 6 polygons and 7 to 9 texts, which makes
        // 4,000, 3,000 and 3,000.
        if (i % 10 < 4) {
            scene.DrawLine(x, y, x + next() * 5.0, y + next() * 5.0);
        } else if (i % 10 < 7) {
            scene.SetPen(RGB(static_cast<int>(next() * 255), 128, 64), 0, i % 3 == 0 ? 0 : 3, true);
            double xs[5], ys[5];
            for (int k = 0; k < 5; ++k) {
                // Five steps of 1.2566 radians span about one full turn, which puts the points on
                // a circle of radius 2 around (x, y).
                xs[k] = x + 2.0 * std::cos(k * 1.2566);
                ys[k] = y + 2.0 * std::sin(k * 1.2566);
            }
            scene.DrawPolygon(5, xs, ys);
            // The black pen is set again after each polygon, so the lines that follow are drawn
            // with it.
            scene.SetPen(RGB(0, 0, 0), 0, 3, true);
        } else {
            scene.DrawText(x, y, (i % 4) * 30.0, 0.8, "Pfahl " + std::to_string(i));
        }
    }
    scene.SetObjectTag(0, 0);
    scene.ZoomExtent();
}

// A ground of 50,000 triangles: a 125 x 200 grid of quads as pairs of filled triangles.
void Fill3D(CVt3DScene& scene)
{
    Vt3DStyle style;
    style.colour = RGB(120, 160, 90);
    style.bReflective = true;
    scene.SetStyle(style);
    // 125 by 200 cells with two triangles each make 50,000 triangles.
    for (int i = 0; i < 125; ++i)
        for (int j = 0; j < 200; ++j) {
            // Heights come from a smooth sine-cosine surface whose magnitude stays within 3.
            auto z = [](int a, int b) { return static_cast<float>(std::sin(a * 0.1) * std::cos(b * 0.07) * 3.0); };
            const float p[4][3] = { { float(i), z(i, j), float(j) },
                                    { float(i + 1), z(i + 1, j), float(j) },
                                    { float(i + 1), z(i + 1, j + 1), float(j + 1) },
                                    { float(i), z(i, j + 1), float(j + 1) } };
            for (int t = 0; t < 2; ++t) {
                Vt3DItem item;
                item.kind = Vt3DItem::Polygon;
                item.bFlag = true;
                // Both triangles use corners 0 and 2, the quad's diagonal, so together they cover
                // the quad.
                const int idx[2][3] = { { 0, 1, 2 }, { 0, 2, 3 } };
                // Each corner's three floats are appended to the flat pts list, nine per triangle.
                for (int k : idx[t])
                    item.pts.insert(item.pts.end(), p[k], p[k] + 3);
                scene.Add(item);
            }
        }
    scene.UpdateScene();
}

}  // namespace

int main()
{
    HDC hScreen = ::GetDC(nullptr);
    HDC hMem = ::CreateCompatibleDC(hScreen);
    // The bitmap is compatible with the screen, so the renderers draw at the screen's colour
    // format.
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, kWidth, kHeight);
    ::ReleaseDC(nullptr, hScreen);
    ::SelectObject(hMem, hBitmap);

    CVt2DScene scene2D;
    Time("2D: build 10,000 primitives", [&] {
        scene2D.Clear();
        Fill2D(scene2D);
    });
    CVt2DRenderer renderer2D;
    Time("2D: full repaint, 10,000 primitives", [&] { renderer2D.Render(scene2D, hMem, kWidth, kHeight); });
    double x = 0.0;
    long nHits = 0;
    Time("2D: one hit test, a hit among 10,000 objects", [&] {
        // x steps by 0.37 and wraps back to 0.5 above 99, so each call probes a new point along y
        // = 37.5.
        x = x > 99.0 ? 0.5 : x + 0.37;
        nHits += scene2D.HitTest(x, 37.5, 0.05) != 0 ? 1 : 0;
    });
    Time("2D: one hit test, a miss (all 10,000 tried)", [&] {
        // y = -100 lies far outside the 0 to 75 world, so no primitive is near the point.
        nHits += scene2D.HitTest(50.0, -100.0, 0.05) != 0 ? 1 : 0;
    });

    CVt3DScene scene3D;
    Fill3D(scene3D);
    CVt3DRenderer renderer3D;
    // A new renderer on each call means nothing kept from an earlier Render is reused.
    Time("3D: first repaint of a new scene, 50,000 tri.", [&] {
        CVt3DRenderer fresh;
        fresh.Render(scene3D, hMem, kWidth, kHeight);
    });
    // One render before the count, so that TriangleCount reports this renderer's last repaint.
    renderer3D.Render(scene3D, hMem, kWidth, kHeight);
    std::printf("3D: triangles drawn %zu\n", renderer3D.TriangleCount());
    float view[CVt3DScene::kViewStateSize];
    scene3D.GetViewState(view);
    Time("3D: repaint after a turn, 50,000 triangles", [&] {
        // Each call changes the first view-state value by 1 before it renders, so every repaint
        // follows a change of view.
        view[0] += 1.0f;
        scene3D.SetViewState(view);
        renderer3D.Render(scene3D, hMem, kWidth, kHeight);
    });
    // Printing nHits puts the hit-test results to use.
    std::printf("(hits %ld)\n", nHits);

    ::DeleteDC(hMem);
    ::DeleteObject(hBitmap);
    return 0;
}

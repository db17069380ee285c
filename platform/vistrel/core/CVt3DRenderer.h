#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "CVt3DScene.h"

// Draws a 3D scene: an orthographic projection of the view, faces sorted by depth (far ones
// first) and filled into a 32-bit image, shaded flat when their style is reflective and
// blended when the colour's high byte is set; then lines, texts and the axes over them with
// GDI. The scene's geometry is built once per scene on show.
class CVt3DRenderer
{
public:
    CVt3DRenderer();
    ~CVt3DRenderer();
    CVt3DRenderer(const CVt3DRenderer&) = delete;
    CVt3DRenderer& operator=(const CVt3DRenderer&) = delete;

    // nWidth x nHeight pixels at (0, 0) of hdc; nothing for an empty area.
    void Render(const CVt3DScene& scene, HDC hdc, int nWidth, int nHeight);
    // The view as a 24-bit bottom-up bitmap file, written whole under a name the program makes
    // (a link under it is replaced, what it leads to stays); false when it cannot be written.
    bool SaveBitmap(const CVt3DScene& scene, int nWidth, int nHeight, const std::string& strFile);
    // Triangles of the scene last built (for tests and benchmarks).
    size_t TriangleCount() const { return m_faces.size(); }

    struct V3
    {
        double x, y, z;
    };

private:
    struct P3
    {
        float x, y, z;
    };
    struct Face
    {
        P3 p[3];
        COLORREF colour;
        COLORREF edge;
        unsigned char nEdges;   // bits 0, 1, 2: the edges from p[0], p[1], p[2] are drawn
        bool bReflective;
    };
    struct Projected
    {
        V3 s[3];   // screen x, y and depth
        double depth;
        DWORD rgb;
        double alpha;
        COLORREF edge;
        unsigned char nEdges;
    };
    struct Line
    {
        V3 a, b;
        COLORREF colour;
        bool bHead;     // an arrow head at b
        double head;    // world length of the head
    };
    struct Label
    {
        V3 at;
        V3 dir;         // along the text; zero: facing the viewer
        double height;  // world units; 0: fontSize points
        int nPoints;
        COLORREF colour;
        std::string text;
        std::string font;
    };

    void Build(const CVt3DScene& scene);
    void AddItem(const Vt3DItem& item);
    void AddSolid(const Vt3DItem& item);
    void AddFace(const V3& a, const V3& b, const V3& c, COLORREF colour, bool bReflective, COLORREF edge,
                 unsigned char nEdges);
    void AddPolygon(const std::vector<V3>& pts, COLORREF colour, bool bReflective, bool bEdges, COLORREF edge);
    void Draw(const CVt3DScene& scene, HDC hdc, int nWidth, int nHeight);
    HBITMAP MakeImage(HDC hdc, int nWidth, int nHeight, void** ppBits);

    unsigned m_nBuilt;
    bool m_bBuilt;
    std::vector<Face> m_faces;
    std::vector<Projected> m_projected;   // kept, so that a repaint reuses its memory
    HDC m_hImageDC;                       // the picture of the last Render, kept for the next
    HBITMAP m_hImage;
    HGDIOBJ m_hOldImage;
    SIZE m_imageSize;
    std::vector<Line> m_lines;
    std::vector<Label> m_labels;
    V3 m_centre;
    double m_radius;
};

#pragma once

#include <string>
#include <vector>

// Diagrams over the pile's depth for the result document: panels side by side, depth downwards,
// each with one or more curves, the zero line, the extreme values and the depth scale; drawn
// into an enhanced metafile.
class CDiagramPicture
{
public:
    struct CSeries
    {
        std::vector<double> values;      // one per depth of the panel
        unsigned long colour = 0;        // RGB
        bool bFilled = true;             // area between the curve and the zero line
    };
    struct CPanel
    {
        std::string strTitle;            // Windows-1252
        std::string strUnit;
        int nDigits = 2;
        std::vector<double> depths;      // m, increasing
        std::vector<CSeries> series;
    };

    // Depths in m of the horizontal marks across all panels (ground surface, water table);
    // negative: none.
    CDiagramPicture(double dGround, double dWater);

    void AddPanel(const CPanel& panel) { m_panels.push_back(panel); }
    // Title of the vertical axis, "z [m]" unless set (the resistance-settlement line: "s [cm]").
    void SetAxisTitle(const std::string& strTitle) { m_strAxis = strTitle; }
    // The metafile bytes; empty when there is nothing to draw or drawing failed.
    std::vector<unsigned char> Render() const;

private:
    double m_dGround;
    double m_dWater;
    std::string m_strAxis;
    std::vector<CPanel> m_panels;
};

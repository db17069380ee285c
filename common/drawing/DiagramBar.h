#pragma once

#include <windows.h>

#include <afx.h>

#include <vector>

// One bar of the result bar diagram (CDrawContext::DrawBarDiagram).
struct DiagramBar
{
    COLORREF barColour;
    COLORREF secondColour;  // the part of the bar beyond 1, when the diagram marks overruns
    CString caption;        // under the zero line
    double value;           // a utilisation on the diagram's 0..1 scale
    CString valueText;      // at the bar's end
    CString extraText;      // a second caption line
};

typedef std::vector<DiagramBar> DiagramBarVector;

// The bar with these fields; an empty text gives the value with two decimals as value text.
DiagramBar MakeDiagramBar(COLORREF barColour, COLORREF secondColour, const CString& caption, double value,
                          const CString& text, const CString& extraText);

#pragma once

#include <afx.h>
#include <afxtempl.h>

#include <windows.h>

#include <vector>

#include "DrawRecordVectors.h"
#include "XY.h"
#include "XYPair.h"
#include "XYZ.h"
#include "XYZChain.h"

// Writes readable dumps of the drawing records and of plain values, for developers: in message
// box mode the lines are collected and shown in one box (the lines stay, so a later dump shows
// them again), in trace mode each line is appended to a trace file. With the default switches
// nothing is shown.
class CDebugDump
{
public:
    CDebugDump();

    // Collect off, trace off, header and footer on.
    void SetDefaultMode();
    // Collect on, trace off, header and footer on.
    void SetMessageBoxMode();
    // Collect off, trace on into the file, header and footer off.
    void SetTraceFile(const CString& strPath);

    // Nothing unless bEnabled; otherwise collected and traced as the switches say.
    void AddLine(const CString& strText, bool bEnabled);
    // All collected lines joined in one box (OK only); nothing unless collecting.
    void Show();

    // Header, column line, value lines and footer of the value, then Show.
    void Dump(const CArray<int, int>* pValues);
    void Dump(const CArray<float, float>* pValues);
    void Dump(const CArray<double, double>* pValues);
    void Dump(const CStringArray* pTexts);
    void Dump(int value);
    void Dump(UINT value);
    void Dump(DWORD value);
    void Dump(double value);
    void Dump(const CString& text);
    void Dump(const XY& p);
    void Dump(const XYZ& p);
    void Dump(const XYPair& pair);
    void Dump(const XYZChain& chain);
    void Dump(const INTVector& values);
    void Dump(const DWVector& values);
    void Dump(const INT64Vector& values);
    void Dump(const DBLVector& values);
    void Dump(const STRVector& texts);
    void Dump(const INTINTVector& values);
    void Dump(const XYVector& points);
    void Dump(const XYZVector& points);
    void Dump(const XYPairVector& pairs);
    void Dump(const XYZChainVector& chains);
    void Dump(const fXZZVector& values);
    // Each inner list as a complete XYZVector dump (each shown), after its index.
    void Dump(const XYZVectorVector& lists);

    bool m_bCollect;
    bool m_bTrace;
    bool m_bFrame;
    CStringArray m_lines;
    CString m_strTraceFile;

private:
    // The header (with frame), the column line when given, the value lines, the footer (with
    // frame), then Show.
    void DumpLines(const char* pszHeader, const char* pszColumns, const std::vector<CString>& values,
                   const char* pszFooter);
};

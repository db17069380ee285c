#pragma once

#include <afx.h>

#include "CProgDB.h"

// Speed of a plug-in as the host drives it. The plug-in reads the program database of the
// installation its host runs from, so a benchmark copies itself into a private copy of the
// installation and measures from there.

// main() of a plug-in benchmark: in the copy (the program was started there) runs pfnMeasure,
// otherwise makes the copy, starts itself in it and removes it again. Its exit code.
int RunPlugInBench(int argc, char** argv, int (*pfnMeasure)());

// The plug-in library of the program folder with a work copy of a shipped sample position.
class CPlugInBench
{
public:
    CPlugInBench(const char* pszLibrary, const char* pszProgName, const char* pszModuleName, const char* pszSample);
    ~CPlugInBench();
    CPlugInBench(const CPlugInBench&) = delete;
    CPlugInBench& operator=(const CPlugInBench&) = delete;

    // Times loading the library with its globals and unloading it, and "SilentCalc" of the
    // sample through the host's command interface, calculated and with nothing changed. False
    // (with a line saying why) when the library or its program entry is missing.
    bool MeasureLoadAndSilentCalc();
    // Times "CreateInputDlg" with all pages plus "SetData" of the sample in a window of the
    // host's, and a tab switch between the geometry and the soil layers. False when the dialog
    // cannot be made.
    bool MeasureInputDlg();
    // Times "CreatePreviewDlg" for the input dialog filled with the sample (made and deleted),
    // and the redraw of the preview's 2D and 3D page ("RefreshPreview"). False when the
    // preview cannot be made.
    bool MeasurePreview();

    // With the setting "bVexa" on, times "CreateInputDlg" plus "SetData" of the sample given a
    // 50-page text document, and the switch to the editor's tab. False when the dialog cannot
    // be made.
    bool MeasureEditor();

    CProgDB::CProgEntry* Entry() const { return m_pEntry; }
    const CString& PositionPath() const { return m_strPos; }

private:
    CString m_strLibrary;
    CString m_strSample;
    CString m_strWork;
    CString m_strPos;
    CProgDB m_db;
    CProgDB::CProgEntry* m_pEntry;
};

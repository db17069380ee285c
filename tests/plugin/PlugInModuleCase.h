#pragma once

#include <functional>
#include <string>
#include <vector>

#include "PlugInTestSupport.h"

class CTestFolder;

// What the shared plug-in tests need to know of one module: its library, its program codes, its
// shipped sample and what a calculation of the sample leaves in the document.
struct PlugInModuleCase
{
    // An "Export" of the sample to a program code: the answer, and whether and as which module
    // the target was written.
    struct ExportCase
    {
        const char* pszProgName;
        const char* pszModuleName;
        int nResult;
        bool bWritten;
        const char* pszWrittenModule;   // "modulename" of the target when written
    };

    const char* pszName;                // names the instantiation
    const char* pszLibrary;             // "DlgPelkQ.dll"
    bool bHasInputDlg;                  // "CreateInputDlg" is built
    const char* pszProgName;            // of the sample
    std::vector<std::pair<std::string, std::string>> codes;    // "CanExportTo", in order
    std::vector<ExportCase> exports;
    const char* pszSample;              // below Beispiele of the installation
    int nSampleLayers;
    const char* pszSamplePosDesc;
    const char* pszChangedLoadValue;    // a value of the first load that a recalculation follows
    // Checks of the calculated sample's document (root element given).
    void (*pfnCheckResult)(int hRoot);
    // "result"/"message" of the sample without soil layers.
    const char* pszNoLayersMessage;
    // A value of "geom" the module reads and its calculation does not.
    const char* pszUncalculatedGeomValue;
    // The cell of the input dialog where the user types the pile's length ("geom" "laenge"): tab,
    // grid id, row and column, as the dialog's jump to an input cell takes them.
    struct InputCell
    {
        int nTab;
        int nGridId;
        int nRow;
        int nColumn;
    } lengthCell;
};

// Fixture of the shared suites; each module's test program instantiates them with its case.
class CPlugInModuleTest : public CPlugInTest, public testing::WithParamInterface<PlugInModuleCase>
{
};

// The name of an instantiation.
std::string PlugInModuleCaseName(const testing::TestParamInfo<PlugInModuleCase>& info);

// Whether a host run of the module goes on in this process: in the installation's copy, for a
// module with an input dialog; elsewhere the copy runs the tests of the filter.
bool RunsHere(const PlugInModuleCase& module, const char* pszFilter);

// A copy of the module's shipped sample under the name in the folder, changed by the function
// (given the document) before it is saved.
CString CopySample(const PlugInModuleCase& module, const CTestFolder& folder, const char* pszName,
                   const std::function<void(int)>& change);

// A copy of the module's sample under the name in the folder, with the text as its text document
// (and with bWithoutSheet no variable sheet).
CString CopySampleWithText(const PlugInModuleCase& module, const CTestFolder& folder, const std::string& text,
                           const char* pszName, bool bWithoutSheet = false);

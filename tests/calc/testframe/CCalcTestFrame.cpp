/*
 * Wraps the shipped calculation and output routines so that attributes on the position's root
 * decide what runs. Both entry points count their call first, then either leave with CThrown or do
 * nothing before anything is written. Otherwise they hand over to CCalcRoutine, with
 * CBrokenOffModule standing in for the real module in the mode "abbruch". Calculate checks for a
 * "testResult" fixture before any other mode, so a fixture wins over "results", "malformed",
 * "abbruch" and "exports". Output handles only "throw", "none" and "abbruch"; every other mode
 * runs the shipped output.
 */
#include "CCalcTestFrame.h"

#include "CCalcElement.h"
#include "CCalcError.h"
#include "CCalcRoutine.h"
#include "CExportTree.h"
#include "CPileModule.h"
#include "CResultTree.h"
#include "norvik.h"

#include <string>
#include <vector>

namespace {

// Root attribute and child names read here, and the messages written. kSupport names the support
// folder both where the exports are opened and inside the fixture tree.
const char* const kMode = "testCalcMode";
const char* const kCalcCount = "testCalcCount";
const char* const kRtfCount = "testRtfCount";
const char* const kFixture = "testResult";
const char* const kDone = "Berechnung fehlerfrei beendet.";
const char* const kBrokenOff = "Berechnung im Testmodus abgebrochen.";
const char* const kThrown = "Testmodus: Ausnahme in der Rechenroutine.";
const char* const kSupport = "Auflager A";

// Increments only when the counter or a mode attribute is already on the root, so positions
// without test attributes never get a counter. The incremented value is stored straight back as an
// int.
void CountCall(int hRoot, const char* pszCounter)
{
    const CCalcElement root(hRoot);
    if (root.Has(pszCounter) || root.Has(kMode))
        NORVIK_SetInt(hRoot, pszCounter, root.Int(pszCounter) + 1);
}

// The module whose computation breaks off with the test's message, as one whose input does
// not allow it: the shipped frame writes what it writes for such a run.
class CBrokenOffModule : public CPileModule
{
public:
    explicit CBrokenOffModule(CPileModule& module) : m_module(module) {}

    // Only the program name and the export folders are forwarded, so the break-off is reported
    // under the real program. m_module is a reference, so the wrapper must not outlive the module
    // it wraps.
    std::string ProgramName() const override { return m_module.ProgramName(); }
    const char* const* ExportFolders(int& nCount) const override { return m_module.ExportFolders(nCount); }
    // Every Compute throws CCalcError with kBrokenOff, whatever the document holds.
    void Compute(int) override { throw CCalcError(kBrokenOff); }
    void CheckResults(const CResultCheck&) const override {}
    int NodeCount() const override { return 0; }
    int ElementCount() const override { return 0; }
    void WriteResults(int) const override {}
    void WriteExports(int) const override {}
    void WriteChapters(CRtfDocument&, const CRtfFiles&) const override {}

private:
    CPileModule& m_module;
};

// Writes a status and a "verlaeufe" group with two curves. The first sets "data" (two floats)
// before "dataLength" 1. The second declares dataLength 3 before ten zero bytes of data.
void WriteMalformed(int hRoot)
{
    CResultTree tree(hRoot);
    tree.SetStatus(0, kDone, 2, 1);
    const int hGroup = CResultTree::AddGroup(tree.Element(), "verlaeufe", "Verläufe");
    const float pair[2] = { 0.0f, 1.0f };
    const int hFirst = NORVIK_AddChildElement(hGroup, "vorLaenge");
    NORVIK_SetInt(hFirst, "type", 0);
    NORVIK_SetString(hFirst, "title", "Daten vor der Länge");
    NORVIK_SetString(hFirst, "unit", "-");
    NORVIK_SetBinData(hFirst, "data", sizeof(pair), pair, 0);
    NORVIK_SetInt(hFirst, "dataLength", 1);
    const int hSecond = NORVIK_AddChildElement(hGroup, "falscheLaenge");
    NORVIK_SetInt(hSecond, "type", 0);
    NORVIK_SetString(hSecond, "title", "Falsche Byte-Anzahl");
    NORVIK_SetString(hSecond, "unit", "-");
    NORVIK_SetInt(hSecond, "dataLength", 3);
    const unsigned char bytes[10] = {};
    NORVIK_SetBinData(hSecond, "data", sizeof(bytes), bytes, 0);
}

} // namespace

CCalcTestFrame::CThrown::CThrown()
    : std::runtime_error(kThrown)
{
}

void CCalcTestFrame::Calculate(int hDoc, int nFlag, CPileModule& module)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    // A document without a root is left alone, and nothing is counted.
    if (!hRoot)
        return;
    // Counting happens before the mode is read, so "throw" and "none" calls are counted too.
    CountCall(hRoot, kCalcCount);
    const std::string strMode = CCalcElement(hRoot).Text(kMode);
    if (strMode == "throw")
        throw CThrown();
    if (strMode == "none")
        return;

    // The fixture is copied into the result element without computing. With flag 1, the shipped
    // output then runs on the copied result.
    if (const int hFixture = NORVIK_FindFirstChild(hRoot, kFixture)) {
        CResultTree tree(hRoot);
        NORVIK_CloneElementTree(tree.Element(), hFixture);
        if (nFlag == 1)
            CCalcRoutine::Output(hDoc, nFlag, module);
        return;
    }
    // Any earlier "result" and "results" are removed first, so a repeated call leaves exactly one
    // "results" element.
    if (strMode == "results") {
        NORVIK_DeleteAllElements(hRoot, "result");
        NORVIK_DeleteAllElements(hRoot, "results");
        const int hResults = NORVIK_AddChildElement(hRoot, "results");
        NORVIK_SetInt(hResults, "abbruch", 0);
        NORVIK_SetString(hResults, "message", kDone);
        return;
    }
    if (strMode == "malformed") {
        WriteMalformed(hRoot);
        return;
    }
    // The wrapper keeps the shipped routine's handling of a failed computation, so what gets
    // written is what a real break-off writes.
    if (strMode == "abbruch") {
        CBrokenOffModule brokenOff(module);
        CCalcRoutine::Calculate(hDoc, nFlag, brokenOff);
        return;
    }
    CCalcRoutine::Calculate(hDoc, nFlag, module);
    // Added only after the shipped calculation has returned; the export tree is opened with the
    // single kSupport folder.
    if (strMode == "exports") {
        const char* const folders[] = { kSupport };
        WriteSupportFixture(CExportTree(hRoot, folders, 1).Element());
    }
}

void CCalcTestFrame::Output(int hDoc, int nFlag, CPileModule& module)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    if (!hRoot)
        return;
    // Counts into testRtfCount. The fixture, "results", "malformed" and "exports" modes are not
    // handled here and fall through to the shipped output.
    CountCall(hRoot, kRtfCount);
    const std::string strMode = CCalcElement(hRoot).Text(kMode);
    if (strMode == "throw")
        throw CThrown();
    if (strMode == "none")
        return;
    if (strMode == "abbruch") {
        CBrokenOffModule brokenOff(module);
        CCalcRoutine::Output(hDoc, nFlag, brokenOff);
        return;
    }
    CCalcRoutine::Output(hDoc, nFlag, module);
}

void CCalcTestFrame::WriteSupportFixture(int hExports)
{
    struct Value { const char* pszDesc; double dVal; const char* pszUnit; };
    struct Folder { const char* pszDirection; const char* pszAction; std::vector<Value> values; };
    const std::vector<Folder> folders = {
        { "x-x", "extremal", { { "max Ax", 12.5, "kN" }, { "min Ax", -3.0, "kN" }, { "max My", 4.0, "kNm" }, { "min My", -1.5, "kNm" } } },
        { "x-x", "1: ständig", { { "max Ax", 10.0, "kN" }, { "min Ax", 10.0, "kN" }, { "Ax (g)", 10.0, "kN" } } },
        { "x-x", "2: Nutzlast", { { "max Ax", 2.5, "kN" }, { "min Ax", -3.0, "kN" } } },
        { "y-y", "extremal", { { "max qy", 1.2, "kN/m" }, { "min qy", -0.4, "kN/m" }, { "max mx", 0.8, "kNm/m" }, { "min mx", -0.2, "kNm/m" } } },
        { "z-z", "extremal", { { "max Az", 120.0, "kN" }, { "min Az", 80.0, "kN" }, { "Az (max-g)", 40.0, "kN" }, { "Az (min-g)", 0.0, "kN" } } },
        { "z-z", "1: ständig", { { "max Az", 80.0, "kN" }, { "min Az", 80.0, "kN" }, { "Az (g)", 80.0, "kN" } } },
        { "z-z", "2: Nutzlast", { { "max Az", 40.0, "kN" }, { "min Az", 0.0, "kN" } } },
    };
    // A direction folder is opened only when the direction differs from the previous entry, so
    // entries of one direction must stay adjacent. Here x-x, y-y and z-z give three direction
    // folders holding seven action folders.
    const int hSupport = CExportTree::AddFolder(hExports, kSupport);
    int hDirection = 0;
    std::string strDirection;
    for (const Folder& f : folders) {
        if (strDirection != f.pszDirection) {
            strDirection = f.pszDirection;
            hDirection = CExportTree::AddFolder(hSupport, strDirection);
        }
        const int hAction = CExportTree::AddFolder(hDirection, f.pszAction);
        for (const Value& v : f.values) {
            // Each value becomes a "value" child with desc, unit and val.
            const int hValue = NORVIK_AddChildElement(hAction, "value");
            NORVIK_SetString(hValue, "desc", v.pszDesc);
            NORVIK_SetString(hValue, "unit", v.pszUnit);
            NORVIK_SetDouble(hValue, "val", v.dVal);
        }
    }
}

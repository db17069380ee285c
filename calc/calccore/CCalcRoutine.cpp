#include "CCalcRoutine.h"

#include "CCalcElement.h"
#include "CCalcError.h"
#include "CEmfPicture.h"
#include "CExportTree.h"
#include "CPileModule.h"
#include "CReportBlocks.h"
#include "CResultCheck.h"
#include "CResultTree.h"
#include "CRtfDocument.h"
#include "OutputFileName.h"
#include "norvik.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

// Texts of CCalcRoutine
const char* const kDone = "Berechnung fehlerfrei beendet.";
const char* const kDoneWithWarning = "Berechnung mit Warnung beendet. ";
const char* const kTestAbbruch = "Berechnung im Testmodus abgebrochen.";
const char* const kInternal = "Interner Fehler der Berechnung: ";
const char* const kOutOfMemory = "Nicht genügend Speicher für die Berechnung.";
const char* const kUnknownFault = "Interner Fehler der Berechnung.";
const char* const kUnfinished = "Berechnung nicht beendet.";
const char* const kCannotSave1 = "Das Ergebnisdokument \"";
const char* const kCannotSave2 = "\" kann nicht gespeichert werden.";
const char* const kCannotSave2Why = "\" kann nicht gespeichert werden (";
const char* const kThrown = "Testmodus: Ausnahme in der Rechenroutine.";
const char* const kPosition = "Position: ";
const char* const kAborted = "Berechnung abgebrochen";
const char* const kSketches = "Skizzen";
const char* const kVersion = "V ";
const char* const kFixtureSupport = "Auflager A";
// Set on a complete result whose message is a warning.
const char* const kWarning = "warnung";
// On a complete result: the proofs that are not met, named.
const char* const kNotMet = "nicht_erfuellt";

// Binary attributes of "rtfFiles" larger than this are not read.
const int kMaxRtfBytes = 64 * 1024 * 1024;

std::string ReadBinText(int hElem, const char* pszName)
{
    const int nLength = hElem ? NORVIK_GetBinDataLength(hElem, pszName) : 0;
    if (nLength <= 0 || nLength > kMaxRtfBytes)
        return std::string();
    std::string str(static_cast<size_t>(nLength), '\0');
    if (NORVIK_GetBinDataN(hElem, pszName, &str[0], nLength) != nLength)
        return std::string();
    return str;
}

void CountCall(int hRoot, const char* pszCounter)
{
    const CCalcElement root(hRoot);
    if (root.Has(pszCounter) || root.Has("testCalcMode"))
        NORVIK_SetInt(hRoot, pszCounter, root.Int(pszCounter) + 1);
}

bool IsAbsolutePath(const std::string& str)
{
    return (str.size() > 1 && str[1] == ':') || (!str.empty() && (str[0] == '\\' || str[0] == '/'));
}

bool FileExists(const std::string& strPath)
{
    const DWORD dw = GetFileAttributesA(strPath.c_str());
    return dw != INVALID_FILE_ATTRIBUTES && !(dw & FILE_ATTRIBUTE_DIRECTORY);
}

// A sketch file named in the input: as given when absolute; otherwise in the current folder,
// then in the position's folder. Empty when not found.
std::string FindSketch(const std::string& strName, const std::string& strDocPath)
{
    if (strName.empty())
        return std::string();
    if (IsAbsolutePath(strName))
        return FileExists(strName) ? strName : std::string();
    if (FileExists(strName))
        return strName;
    const size_t nSlash = strDocPath.find_last_of("\\/");
    if (nSlash == std::string::npos)
        return std::string();
    const std::string strBeside = strDocPath.substr(0, nSlash + 1) + strName;
    return FileExists(strBeside) ? strBeside : std::string();
}

// Runs one step of the routine; false with the message when it fails.
template <class F>
bool RunStep(F step, std::string& strMessage)
{
    try {
        step();
        return true;
    } catch (const CCalcError& e) {
        strMessage = e.what();
    } catch (const std::bad_alloc&) {
        strMessage = kOutOfMemory;
    } catch (const std::exception& e) {
        strMessage = std::string(kInternal) + e.what();
    } catch (...) {
        strMessage = kUnknownFault;
    }
    return false;
}

// Computes; false with the message when the input does not allow it. A complete calculation
// with a warning says so in its message.
bool RunModule(int hRoot, CPileModule& module, std::string& strMessage)
{
    strMessage = kDone;
    return RunStep([&]() {
        module.Compute(hRoot);
        module.CheckResults(CResultCheck());
        const std::string strWarning = module.Warning();
        if (!strWarning.empty())
            strMessage = kDoneWithWarning + strWarning;
    }, strMessage);
}

// The output document of the position: its chapters, or when the calculation broke off, its
// message; the sketches. May throw.
void BuildOutputDocument(int hDoc, const CPileModule& module, bool bOk, const std::string& strMessage, CRtfDocument& doc)
{
    const std::string strDocPath = NORVIK_GetCompleteFileName(hDoc);
    const CCalcElement root(NORVIK_GetRootElement(hDoc));
    const CCalcElement input = root.Child("input");
    const CCalcElement rtfFiles = root.Child("rtfFiles");
    CRtfFiles files;
    files.strVarDef = ReadBinText(rtfFiles.Handle(), "vardef");
    files.strGammaPsi = ReadBinText(rtfFiles.Handle(), "lastueberlagerung_gammaPsi");
    files.strKombRegeln = ReadBinText(rtfFiles.Handle(), "lastueberlagerung_kombRegeln");

    const std::string strPosDesc = input.Text("posDesc");
    doc.SetPageHeader(module.ProgramName(), strPosDesc, kVersion + root.Text("version"));
    doc.Title(module.ProgramName());
    if (!strPosDesc.empty())
        doc.ParagraphRtf("\\qc\\b " + CRtfDocument::Esc(kPosition + strPosDesc) + "\\b0 ");
    if (!files.strVarDef.empty())
        doc.AppendBody(files.strVarDef);
    if (bOk) {
        module.WriteChapters(doc, files);
    } else {
        doc.Heading(kAborted);
        doc.Warning(strMessage);
    }

    const CCalcElement steu = input.Child("steu");
    std::vector<std::string> sketches;
    for (const char* pszAttr : { "skizze2d_datei", "skizze3d_datei" }) {
        const std::string strFile = FindSketch(steu.Text(pszAttr), strDocPath);
        if (!strFile.empty())
            sketches.push_back(strFile);
    }
    bool bHeading = false;
    for (const std::string& strFile : sketches) {
        std::vector<unsigned char> emf;
        if (!CEmfPicture::LoadFile(strFile, emf))
            continue;
        if (!bHeading)
            doc.Heading(kSketches);
        bHeading = true;
        doc.Picture(emf, 14.0);
    }
}

// Writes the output document when the position has a file name. A failure turns the outcome
// into a break-off with its message after the calculation's own; a document whose chapters
// fail says so in place of them, one that cannot be saved leaves the old one as it was.
void WriteOutputDocument(int hDoc, const CPileModule& module, bool& bOk, std::string& strMessage)
{
    const std::string strPath = MakeOutputFileName(NORVIK_GetCompleteFileName(hDoc), ".rtf");
    if (strPath.empty())
        return;
    auto Fail = [&](const std::string& strFailure) {
        strMessage = bOk ? strFailure : strMessage + " " + strFailure;
        bOk = false;
    };
    CRtfDocument doc;
    std::string strFailure;
    if (!RunStep([&]() { BuildOutputDocument(hDoc, module, bOk, strMessage, doc); }, strFailure)) {
        Fail(strFailure);
        if (!RunStep([&]() {
                doc = CRtfDocument();
                BuildOutputDocument(hDoc, module, false, strMessage, doc);
            }, strFailure))
            return;
    }
    std::string strNote;
    std::string strReason;
    if (!doc.Save(strPath, &strNote, &strReason))
        Fail(kCannotSave1 + strPath + (strReason.empty() ? kCannotSave2 : kCannotSave2Why + strReason + ").") + strNote);
}

// The outcome on the result the root holds, a new one when it holds none.
void SetOutcome(int hRoot, int nAbbruch, const std::string& strMessage)
{
    int hResult = NORVIK_FindFirstChild(hRoot, "result");
    if (!hResult)
        hResult = NORVIK_FindFirstChild(hRoot, "results");
    if (!hResult)
        hResult = NORVIK_AddChildElement(hRoot, "result");
    NORVIK_SetInt(hResult, "abbruch", nAbbruch);
    NORVIK_SetString(hResult, "message", strMessage.c_str());
}

// The export folders the module writes, and the test fixture's.
std::vector<const char*> OwnExportFolders(const CPileModule& module)
{
    int nFolders = 0;
    const char* const* moduleFolders = module.ExportFolders(nFolders);
    std::vector<const char*> folders(moduleFolders, moduleFolders + nFolders);
    folders.push_back(kFixtureSupport);
    return folders;
}

// The calculation's export folders, emptied of an earlier run's.
CExportTree NewExports(int hRoot, const std::vector<const char*>& folders)
{
    return CExportTree(hRoot, folders.data(), static_cast<int>(folders.size()));
}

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

CTestThrow::CTestThrow()
    : std::runtime_error(kThrown)
{
}

void CCalcRoutine::CalculateUnguarded(int hDoc, int nFlag, CPileModule& module)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    if (!hRoot)
        return;
    CountCall(hRoot, "testCalcCount");
    const CCalcElement root(hRoot);
    const std::string strMode = root.Text("testCalcMode");
    if (strMode == "throw")
        throw CTestThrow();
    if (strMode == "none")
        return;

    const int hFixture = NORVIK_FindFirstChild(hRoot, "testResult");
    if (hFixture) {
        CResultTree tree(hRoot);
        NORVIK_CloneElementTree(tree.Element(), hFixture);
        if (nFlag == 1) {
            std::string strMessage;
            bool bOk = RunModule(hRoot, module, strMessage);
            const bool bComputed = bOk;
            WriteOutputDocument(hDoc, module, bOk, strMessage);
            if (bComputed && !bOk)
                SetOutcome(hRoot, 1, strMessage);
        }
        return;
    }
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
    if (strMode == "abbruch") {
        CResultTree tree(hRoot);
        bool bOk = false;
        std::string strMessage = kTestAbbruch;
        if (nFlag == 1)
            WriteOutputDocument(hDoc, module, bOk, strMessage);
        tree.SetStatus(1, strMessage, 0, 0);
        return;
    }

    std::string strMessage;
    bool bOk = RunModule(hRoot, module, strMessage);
    // Until the status is written last, the result reads as broken off: a run that stops on
    // the way is never taken for a complete one.
    CResultTree tree(hRoot);
    tree.SetStatus(1, kUnfinished, 0, 0);
    const std::vector<const char*> folders = OwnExportFolders(module);
    CExportTree exports = NewExports(hRoot, folders);
    if (bOk) {
        bOk = RunStep([&]() {
            module.WriteResults(tree.Element());
            module.WriteExports(exports.Element());
        }, strMessage);
    }
    if (nFlag == 1)
        WriteOutputDocument(hDoc, module, bOk, strMessage);
    if (!bOk) {
        // A run that broke off, on the way or at its output document, leaves nothing half
        // written: no results and no values for other positions to import.
        tree = CResultTree(hRoot);
        exports = NewExports(hRoot, folders);
    }
    // The test switch's support reactions stand whatever the outcome.
    if (strMode == "exports")
        WriteSupportFixture(exports.Element());
    tree.SetStatus(bOk ? 0 : 1, strMessage, bOk ? module.NodeCount() : 0, bOk ? module.ElementCount() : 0);
    if (bOk && !module.Warning().empty())
        NORVIK_SetInt(tree.Element(), kWarning, 1);
    const std::vector<std::string> notMet = bOk ? module.ProofsNotMet() : std::vector<std::string>();
    if (!notMet.empty())
        NORVIK_SetString(tree.Element(), kNotMet, CReportBlocks::NotShownList(notMet).c_str());
}

void CCalcRoutine::OutputUnguarded(int hDoc, int nFlag, CPileModule& module)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    if (!hRoot)
        return;
    CountCall(hRoot, "testRtfCount");
    const std::string strMode = CCalcElement(hRoot).Text("testCalcMode");
    if (strMode == "throw")
        throw CTestThrow();
    if (strMode == "none")
        return;
    bool bOk = false;
    std::string strMessage = kTestAbbruch;
    if (strMode != "abbruch")
        bOk = RunModule(hRoot, module, strMessage);
    const bool bComputed = bOk;
    WriteOutputDocument(hDoc, module, bOk, strMessage);
    // A document that cannot be written breaks the calculation off as in the calculation
    // routine: its results and exports go with it.
    if (bComputed && !bOk) {
        CResultTree(hRoot).SetStatus(1, strMessage, 0, 0);
        NewExports(hRoot, OwnExportFolders(module));
    }
}

void CCalcRoutine::Calculate(int hDoc, int nFlag, CPileModule& module)
{
    try {
        CalculateUnguarded(hDoc, nFlag, module);
    } catch (const CTestThrow&) {
        throw;
    } catch (...) {
    }
}

void CCalcRoutine::Output(int hDoc, int nFlag, CPileModule& module)
{
    try {
        OutputUnguarded(hDoc, nFlag, module);
    } catch (const CTestThrow&) {
        throw;
    } catch (...) {
    }
}

void CCalcRoutine::WriteSupportFixture(int hExports)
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
    const int hSupport = CExportTree::AddFolder(hExports, kFixtureSupport);
    int hDirection = 0;
    std::string strDirection;
    for (const Folder& f : folders) {
        if (strDirection != f.pszDirection) {
            strDirection = f.pszDirection;
            hDirection = CExportTree::AddFolder(hSupport, strDirection);
        }
        const int hAction = CExportTree::AddFolder(hDirection, f.pszAction);
        for (const Value& v : f.values) {
            const int hValue = NORVIK_AddChildElement(hAction, "value");
            NORVIK_SetString(hValue, "desc", v.pszDesc);
            NORVIK_SetString(hValue, "unit", v.pszUnit);
            NORVIK_SetDouble(hValue, "val", v.dVal);
        }
    }
}

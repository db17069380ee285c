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
const char* const kInternal = "Interner Fehler der Berechnung: ";
const char* const kOutOfMemory = "Nicht genügend Speicher für die Berechnung.";
const char* const kUnknownFault = "Interner Fehler der Berechnung.";
const char* const kUnfinished = "Berechnung nicht beendet.";
const char* const kCannotSave1 = "Das Ergebnisdokument \"";
const char* const kCannotSave2 = "\" kann nicht gespeichert werden.";
const char* const kCannotSave2Why = "\" kann nicht gespeichert werden (";
const char* const kPosition = "Position: ";
const char* const kAborted = "Berechnung abgebrochen";
const char* const kSketches = "Skizzen";
const char* const kVersion = "V ";
const char* const kSheetTooLarge = "Das Ergebnisdokument kann die Variablenliste nicht aufnehmen: sie ist größer als 64 MB.";
// Set on a complete result whose message is a warning.
const char* const kWarning = "warnung";
// On a complete result: the proofs that are not met, named.
const char* const kNotMet = "nicht_erfuellt";
// On a result broken off: the part of the input the refusal is about, where it names one.
const char* const kSource = "abbruch_quelle";
// On a complete result with a warning: the parts of the input the warning is about, named.
const char* const kWarningSource = "warnung_quelle";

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

// Whether the binary attribute holds more than ReadBinText reads.
bool IsBinTextTooLarge(int hElem, const char* pszName)
{
    return hElem != 0 && NORVIK_GetBinDataLength(hElem, pszName) > kMaxRtfBytes;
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

// Runs one step of the routine; false with the message when it fails, and in *pSource (when
// given) the part of the input a refusal is about.
template <class F>
bool RunStep(F step, std::string& strMessage, CCalcError::Source* pSource = nullptr)
{
    try {
        step();
        return true;
    } catch (const CCalcError& e) {
        strMessage = e.what();
        if (pSource)
            *pSource = e.GetSource();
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
bool RunModule(int hRoot, CPileModule& module, std::string& strMessage, CCalcError::Source* pSource = nullptr)
{
    strMessage = kDone;
    return RunStep([&]() {
        module.Compute(hRoot);
        module.CheckResults(CResultCheck());
        const std::string strWarning = module.Warning();
        if (!strWarning.empty())
            strMessage = kDoneWithWarning + strWarning;
    }, strMessage, pSource);
}

// The output document of the position: its chapters, or when the calculation broke off, its
// message; the sketches. May throw.
void BuildOutputDocument(int hDoc, const CPileModule& module, bool bOk, const std::string& strMessage, CRtfDocument& doc)
{
    const std::string strDocPath = NORVIK_GetCompleteFileName(hDoc);
    const CCalcElement root(NORVIK_GetRootElement(hDoc));
    const CCalcElement input = root.Child("input");
    const CCalcElement rtfFiles = root.Child("rtfFiles");
    // A variable sheet beyond what is read (its texts can make it so) is not left out without a
    // word: the document cannot be written whole. The document of the break-off goes without it.
    if (bOk && IsBinTextTooLarge(rtfFiles.Handle(), "vardef"))
        throw CCalcError(kSheetTooLarge);
    CRtfFiles files;
    files.strVarDef = ReadBinText(rtfFiles.Handle(), "vardef");
    files.strGammaPsi = ReadBinText(rtfFiles.Handle(), "lastueberlagerung_gammaPsi");
    files.strKombRegeln = ReadBinText(rtfFiles.Handle(), "lastueberlagerung_kombRegeln");
    for (const CCalcElement& note : rtfFiles.Children("hinweis")) {
        const std::string strNote = note.Text("text");
        if (!strNote.empty())
            files.notes.push_back(strNote);
    }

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

// The export folders the module writes.
std::vector<const char*> OwnExportFolders(const CPileModule& module)
{
    int nFolders = 0;
    const char* const* moduleFolders = module.ExportFolders(nFolders);
    return std::vector<const char*>(moduleFolders, moduleFolders + nFolders);
}

// The calculation's export folders, emptied of an earlier run's.
CExportTree NewExports(int hRoot, const std::vector<const char*>& folders)
{
    return CExportTree(hRoot, folders.data(), static_cast<int>(folders.size()));
}

} // namespace

void CCalcRoutine::CalculateUnguarded(int hDoc, int nFlag, CPileModule& module)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    if (!hRoot)
        return;
    std::string strMessage;
    CCalcError::Source source = CCalcError::sourceUnnamed;
    bool bOk = RunModule(hRoot, module, strMessage, &source);
    const bool bComputed = bOk;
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
    tree.SetStatus(bOk ? 0 : 1, strMessage, bOk ? module.NodeCount() : 0, bOk ? module.ElementCount() : 0);
    // A refusal of the input names the part it is about; a failure after the computation names none.
    const char* const pszSource = CCalcError::SourceName(source);
    if (!bComputed && *pszSource != '\0')
        NORVIK_SetString(tree.Element(), kSource, pszSource);
    if (bOk && !module.Warning().empty()) {
        NORVIK_SetInt(tree.Element(), kWarning, 1);
        // And the parts of the input the warning is about.
        std::string strSources;
        for (CCalcError::Source warned : module.WarningSources()) {
            const std::string strName = CCalcError::SourceName(warned);
            if (!strName.empty())
                strSources += (strSources.empty() ? "" : " ") + strName;
        }
        if (!strSources.empty())
            NORVIK_SetString(tree.Element(), kWarningSource, strSources.c_str());
        // And what it rests on, each cause by its kind.
        for (const WarningCauseRecord& cause : module.WarningCauses())
            AddWarningCause(tree.Element(), cause);
    }
    const std::vector<std::string> notMet = bOk ? module.ProofsNotMet() : std::vector<std::string>();
    if (!notMet.empty())
        NORVIK_SetString(tree.Element(), kNotMet, CReportBlocks::NotShownList(notMet).c_str());
}

void CCalcRoutine::OutputUnguarded(int hDoc, int nFlag, CPileModule& module)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    if (!hRoot)
        return;
    std::string strMessage;
    bool bOk = RunModule(hRoot, module, strMessage);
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
    } catch (...) {
    }
}

void CCalcRoutine::Output(int hDoc, int nFlag, CPileModule& module)
{
    try {
        OutputUnguarded(hDoc, nFlag, module);
    } catch (...) {
    }
}

// CBaseData: the calculation sequence, its fingerprints and the output operations built on it.
#include "CBaseData.h"

#include <afxwin.h>

#include <algorithm>
#include <cstdio>

#include <norvik.h>
#include <tervan.h>

#include "CCalcDLL.h"
#include "CException.h"
#include "CFingerPrint.h"
#include "CLinkUnderName.h"
#include "CPlauCtrlV2.h"
#include "CPlausibilitaetDlg.h"
#include "CProgDB.h"
#include "CRegSettings.h"
#include "CRichTextCtrl.h"
#include "CVistrel2D.h"
#include "FileHelpers.h"
#include "FormulaFunctions.h"
#include "PositionPaths.h"
#include "RefusedResults.h"
#include "ResultFingerprint.h"
#include "SourceResults.h"

namespace
{
// Texts, translation section "BaseData".
const char* const kTrApp     = "TRX Eingabe";
const char* const kTrFile    = "kalvon_i_common";
const char* const kTrSection = "BaseData";
const char* const kMsgUnknownProgram = "Unbekannte Programm-Kennung %s/%s";
const char* const kMsgNoOutputFile   = "\n\nAusgabedatei nicht vorhanden!";
const char* const kMsgCalculating    = "Position wird gerechnet... einen Moment bitte...";
const char* const kMsgNoResults      = "Es liegen keine Rechenergebnisse vor...";
const char* const kMsgKeptValue      = "Mit dem zuletzt übernommenen Wert gerechnet: %s";
const char* const kResultDocument    = "Das Ergebnisdokument";
// The calculation libraries' opening of a result message that ends with a warning.
const char* const kMsgDoneWithWarning = "Berechnung mit Warnung beendet.";

// Document names.
const char* const kInfo      = "info";
const char* const kInput     = "input";
const char* const kResult    = "result";
const char* const kResults   = "results";
const char* const kExports   = "exports";
const char* const kRtfFiles  = "rtfFiles";
const char* const kAbbruch   = "abbruch";
const char* const kWarnung   = "warnung";
const char* const kMessage   = "message";
const char* const kNote      = "hinweis";
const char* const kNoteText  = "text";
const char* const kNoteKind  = "art";
const char* const kInputFingerprint  = "input_fingerprint";
const char* const kOutputFingerprint = "output_fingerprint";

const char* const kSettingSaveAlways = "bSaveAlways";

// Status texts on a 2D graph: title position and size.
const short kStatusTitlePosition = 5;
const short kStatusTitleSize     = 15;

// Results of the structured plausibility dialog.
const INT_PTR kPlauJump  = 1;
const INT_PTR kPlauStart = 3;

// The dialog framework's document output; none until the module installs it.
CBaseData::OUTPUTDOCUMENTFUNC g_pfnOutputDocument = NULL;

CString Translate(const char* pszText)
{
    return CString(TERVAN_Translate(kTrApp, kTrFile, kTrSection, pszText));
}

int GetInfoElement(int hDoc)
{
    return NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), kInfo);
}

// Marks a complete result as resting on a warning: the values the calculation kept because
// their sources gave none, or what the position gave its own input, after what the result warns
// of itself. What the position gave is said once, by the run that gave it: the result keeps it
// ("hinweis" children, with the kind of cause each is, givenKinds, where known) for every result
// document written of it later.
void WarnInResult(int hResult, const CStringArray& kept, const CStringArray& given, const CStringArray& givenKinds)
{
    CString strMessage = NORVIK_GetIntWithDefault(hResult, kWarnung, 0, 0) != 0
                             ? CString(NORVIK_GetString(hResult, kMessage))
                             : Translate(kMsgDoneWithWarning);
    for (INT_PTR i = 0; i < kept.GetSize(); ++i)
        strMessage += " " + kept[i];
    for (INT_PTR i = 0; i < given.GetSize(); ++i) {
        strMessage += " " + given[i];
        const int hNote = NORVIK_AddChildElement(hResult, kNote);
        NORVIK_SetString(hNote, kNoteText, given[i]);
        if (i < givenKinds.GetSize() && !givenKinds[i].IsEmpty())
            NORVIK_SetString(hNote, kNoteKind, givenKinds[i]);
    }
    NORVIK_SetInt(hResult, kWarnung, 1);
    NORVIK_SetString(hResult, kMessage, strMessage);
}

bool Holds(const CStringArray& list, const CString& strText)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        if (list[i] == strText)
            return true;
    }
    return false;
}

// Appends the sentence, and beside it in kinds the kind of its cause, unless the list holds it
// already.
void AddOnce(CStringArray& list, CStringArray& kinds, const CString& strText, const CString& strKind)
{
    if (Holds(list, strText))
        return;
    list.Add(strText);
    kinds.Add(strKind);
}

// Appends each of the texts the list does not hold yet.
void AddEachOnce(CStringArray& list, const CStringArray& texts)
{
    for (INT_PTR i = 0; i < texts.GetSize(); ++i) {
        if (!Holds(list, texts[i]))
            list.Add(texts[i]);
    }
}

// What a complete result's warning adds to the sentences said in a box before: its own warning
// (as the calculation routine wrote it, before WarnInResult), then the values it kept and what
// the position was given, each only where it was not said; what it says into parts. Empty for a
// result without a warning, or one whose every sentence was said.
CString WarningNotSaid(int hResult, const CStringArray& kept, const CStringArray& given, const CStringArray& said,
                       CStringArray& parts)
{
    parts.RemoveAll();
    const CString strOwn = NORVIK_GetIntWithDefault(hResult, kWarnung, 0, 0) != 0 ? CString(NORVIK_GetString(hResult, kMessage))
                                                                                 : CString();
    CString strMore;
    for (const CStringArray* pLines : { &kept, &given }) {
        for (INT_PTR i = 0; i < pLines->GetSize(); ++i) {
            if (!Holds(said, pLines->GetAt(i)) && !Holds(parts, pLines->GetAt(i))) {
                strMore += " " + pLines->GetAt(i);
                parts.Add(pLines->GetAt(i));
            }
        }
    }
    const bool bOwnSaid = strOwn.IsEmpty() || Holds(said, strOwn);
    if (bOwnSaid && strMore.IsEmpty())
        return CString();
    if (!bOwnSaid)
        parts.Add(strOwn);
    return (bOwnSaid ? Translate(kMsgDoneWithWarning) : strOwn) + strMore;
}

// Appends what the root's stored result keeps of what the position was given when it was
// calculated, and the kind of cause of each (empty where the result names none it knows);
// nothing for a result that is not this version's own of that input. A row the reading dropped
// from the load-case table is said by the run that dropped it alone: the input holds it no more.
void AddGivenOfResult(int hRoot, const CFingerPrint& input, CStringArray& given, CStringArray& kinds)
{
    if (!HoldsOwnResult(hRoot, input))
        return;
    const int hResult = NORVIK_FindFirstChild(hRoot, kResult);
    for (int h = NORVIK_FindFirstChild(hResult, kNote); h != 0; h = NORVIK_FindNextChild(h, kNote)) {
        const CString strText = NORVIK_GetString(h, kNoteText);
        if (strText.IsEmpty())
            continue;
        WarningCause cause;
        const bool bKnown = FindWarningCause(NORVIK_GetString(h, kNoteKind), cause);
        if (bKnown && IsCauseOfTheReading(cause))
            continue;
        AddOnce(given, kinds, strText, bKnown ? WarningCauseName(cause) : "");
    }
}

// Records below a complete result what its warnings added by the position rest on, each kind
// once: the values and loads kept, a text or a picture of the sheet the document goes without,
// an angle taken in radians, the actions given.
void RecordCauses(int hResult, const CStringArray& keptValues, const CStringArray& keptLoads, const CString& strLeftOut,
                  const CStringArray& picturesLeftOut, bool bAngleInRadians, const CStringArray& givenKinds)
{
    if (keptValues.GetSize() > 0)
        AddWarningCause(hResult, WarningCause::KeptValue);
    if (keptLoads.GetSize() > 0)
        AddWarningCause(hResult, WarningCause::KeptLoads);
    if (!strLeftOut.IsEmpty())
        AddWarningCause(hResult, WarningCause::TextLeftOut);
    if (picturesLeftOut.GetSize() > 0)
        AddWarningCause(hResult, WarningCause::PictureLeftOut);
    if (bAngleInRadians)
        AddWarningCause(hResult, WarningCause::AngleInRadians);
    for (INT_PTR i = 0; i < givenKinds.GetSize(); ++i) {
        WarningCause cause;
        if (FindWarningCause(givenKinds[i], cause))
            AddWarningCause(hResult, cause);
    }
}

// The sentences, one a line.
CString JoinedLines(const CStringArray& lines)
{
    CString strText;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        strText += (i > 0 ? "\n" : "") + lines[i];
    return strText;
}

// Whether an entry of the check says the sentence.
bool ListsText(const CPlauCtrlV2& messages, const CString& strText)
{
    for (const CPlauCtrlV2::CPlauEntry& entry : messages.m_entries) {
        if (entry.text.Find(strText) >= 0)
            return true;
    }
    return false;
}

// Appends the texts of the check's entries, in their order.
void AddEntryTexts(const CPlauCtrlV2& messages, CStringArray& texts)
{
    for (const CPlauCtrlV2::CPlauEntry& entry : messages.m_entries)
        texts.Add(entry.text);
}

void StoreFingerprint(int hInfo, const char* pszName, const CFingerPrint& fingerprint)
{
    if (hInfo != 0)
        NORVIK_SetBinData(hInfo, pszName, CFingerPrint::SIZE, fingerprint.GetBytes(), 1);
}

bool FileExists(const CString& strPath)
{
    if (strPath.IsEmpty())
        return false;
    const DWORD dwAttr = GetFileAttributesA(strPath);
    return dwAttr != INVALID_FILE_ATTRIBUTES && (dwAttr & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Whether the file can be opened for appending: a viewer that holds it locked may change it
// behind our back, so its fingerprint is not trusted then. A missing file is neither created
// (an empty result document is no result) nor, through a link that leads nowhere, made
// elsewhere.
bool CanAppendTo(const CString& strPath)
{
    if (!FileExists(strPath))
        return false;
    const HANDLE hFile = CreateFileA(strPath, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(hFile);
    return true;
}

// What tells a file written anew from the one found before: which file, its size and last write.
struct FileStamp
{
    bool bExists = false;
    BY_HANDLE_FILE_INFORMATION info = {};

    bool operator==(const FileStamp& other) const
    {
        return bExists == other.bExists &&
               (!bExists || (info.dwVolumeSerialNumber == other.info.dwVolumeSerialNumber &&
                             info.nFileIndexHigh == other.info.nFileIndexHigh &&
                             info.nFileIndexLow == other.info.nFileIndexLow &&
                             info.nFileSizeHigh == other.info.nFileSizeHigh &&
                             info.nFileSizeLow == other.info.nFileSizeLow &&
                             CompareFileTime(&info.ftLastWriteTime, &other.info.ftLastWriteTime) == 0));
    }
};

FileStamp StampOf(const CString& strPath)
{
    FileStamp stamp;
    if (!FileExists(strPath))
        return stamp;
    const HANDLE hFile = CreateFileA(strPath, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return stamp;
    stamp.bExists = GetFileInformationByHandle(hFile, &stamp.info) != FALSE;
    CloseHandle(hFile);
    return stamp;
}

// Saves the document without its `rtfFiles`, which only the output routine of this run reads:
// the file holds the position, not the documents made for the output. They stay in the document.
void SaveWithoutRtfFiles(int hDoc)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const int hRtfFiles = NORVIK_FindFirstChild(hRoot, kRtfFiles);
    if (hRtfFiles == 0) {
        NORVIK_SaveDoc(hDoc);
        return;
    }
    const int hKept = NORVIK_CreateDoc("");
    const int hCopy = NORVIK_AddChildElement(NORVIK_GetRootElement(hKept), kRtfFiles);
    NORVIK_CloneElementTree(hCopy, hRtfFiles);
    NORVIK_DeleteAllElements(hRoot, kRtfFiles);
    NORVIK_SaveDoc(hDoc);
    NORVIK_CloneElementTree(NORVIK_AddChildElement(hRoot, kRtfFiles), hCopy);
    NORVIK_CloseDoc(hKept);
}

int ReadSaveAlways()
{
    int nValue = 0;
    g_RegSettings.GetInt("", kSettingSaveAlways, &nValue, 0);
    return nValue;
}

void ShowStatusText(CVistrel2D* pGraph, const CString& strText)
{
    if (pGraph == NULL)
        return;
    pGraph->Clear();
    pGraph->SetPen(0, 0, 3, FALSE);
    pGraph->SetTitle(strText, kStatusTitlePosition, kStatusTitleSize);
    pGraph->Refresh();
    // Shown by the repaint only: the drawing that follows must not carry it.
    pGraph->SetTitle(" ", kStatusTitlePosition, kStatusTitleSize);
}
}

CBaseData::OUTPUTDOCUMENTFUNC CBaseData::SetOutputDocumentFunc(OUTPUTDOCUMENTFUNC pfn)
{
    const OUTPUTDOCUMENTFUNC pfnOld = g_pfnOutputDocument;
    g_pfnOutputDocument = pfn;
    return pfnOld;
}

CalcResult* CBaseData::Calculate(CalcResult* pOut, BOOL bWithOutput, BOOL bRedraw)
{
    CalcResult result{ 0, 1, 0, 0 };
    if (m_bInCalc) {
        *pOut = result;
        return pOut;
    }
    if (m_hDoc == 0 || m_bReadRefused) {
        m_bInCalc = 0;
        *pOut = result;
        return pOut;
    }
    m_bInCalc = 1;
    try {
        result = RunCalculation(bWithOutput, bRedraw);
    }
    catch (CException* pException) {
        pException->Delete();
        result = CalcResult{ 0, 1, 0, 0 };
    }
    catch (...) {
        result = CalcResult{ 0, 1, 0, 0 };
    }
    m_bInCalc = 0;
    *pOut = result;
    return pOut;
}

CalcResult CBaseData::RunCalculation(BOOL bWithOutput, BOOL bRedraw)
{
    CalcResult result{ 0, 0, 0, 0 };
    const int bSaveAlways = ReadSaveAlways();
    m_nRefusedTab = -1;
    m_strWarningNotSaid.Empty();
    m_warningNotSaidParts.RemoveAll();

    // What the position gives itself is said, with a user at once, and with the result.
    CStringArray given;
    std::vector<WarningCause> givenCauses;
    CompleteInputAndSay(given, &givenCauses);
    // Said in a box, by this run or before while the position is open: a warning of the result
    // does not say it again.
    CStringArray said;
    if (!m_bSilent)
        said.Append(m_saidInBoxes);
    WriteDocument(m_hDoc);

    const CProgDB::CProgEntry* pEntry = g_ProgDB.FindProgram(m_strProgName, m_strModuleName);
    if (pEntry == NULL) {
        CString strText;
        strText.Format(Translate(kMsgUnknownProgram), (LPCSTR)m_strProgName, (LPCSTR)m_strModuleName);
        AfxMessageBox(strText, MB_OK);
        return result;
    }

    const int hRoot = NORVIK_GetRootElement(m_hDoc);
    const int hInfo = NORVIK_FindFirstChild(hRoot, kInfo);

    CFingerPrint storedInput;
    ReadStoredFingerprint(hInfo, kInputFingerprint, storedInput);
    CFingerPrint currentInput;
    GetInputFingerprint(&currentInput);
    BOOL bInputChanged = storedInput != currentInput || !HoldsOwnResult(hRoot, currentInput);
    // A result the calculation broke off at the combinations is calculated again: the reading of
    // the combinations comes first and is quick, and what an earlier version refused there (a
    // proof as engineers write it, say) this one may read, and calculate.
    RefusalSource brokenOffSource = RefusalSource::Loads;
    const int hStoredResult = NORVIK_FindFirstChild(hRoot, kResult);
    const bool bStoredComplete = hStoredResult != 0 && NORVIK_GetIntWithDefault(hStoredResult, kAbbruch, 0, 0) == 0;
    bInputChanged = bInputChanged || (hStoredResult != 0 && !bStoredComplete &&
                                      ReadBrokenOffSource(hStoredResult, brokenOffSource) &&
                                      brokenOffSource == RefusalSource::Combinations);
    // What this run gave the position is said by its result: it is calculated, also where the
    // input written is the one the stored result is of (a row dropped on reading that a hand
    // edit put into a calculated position).
    bInputChanged = bInputChanged || given.GetSize() > 0;
    // What the position was given holds for every result of the input it was given to: a result
    // calculated again, or a document written again, of the same input names it as well; and
    // what the input holds of the program's choosing, until the user sets it, every result.
    CStringArray givenAll;
    CStringArray givenKinds;
    givenAll.Append(given);
    for (INT_PTR i = 0; i < given.GetSize(); ++i)
        givenKinds.Add(i < static_cast<INT_PTR>(givenCauses.size()) ? WarningCauseName(givenCauses[i]) : "");
    CStringArray standing;
    std::vector<WarningCause> standingCauses;
    GetStandingNotes(standing, standingCauses);
    for (INT_PTR i = 0; i < standing.GetSize(); ++i)
        AddOnce(givenAll, givenKinds, standing[i],
                i < static_cast<INT_PTR>(standingCauses.size()) ? WarningCauseName(standingCauses[i]) : "");
    AddGivenOfResult(hRoot, currentInput, givenAll, givenKinds);
    // Values kept because their source gave none are calculated with every time, and said.
    CStringArray keptValues;
    CStringArray keptLoads;
    GetKeptImports(keptValues, keptLoads);
    CStringArray kept;
    kept.Append(keptValues);
    kept.Append(keptLoads);
    // So is a text that the result document goes without.
    const CString strLeftOut = GetTextLeftOutNote();
    if (!strLeftOut.IsEmpty())
        kept.Add(strLeftOut);
    // With a user, a box said each of them where it arose: a value that cannot be refreshed
    // when the position's imports are (CVarDef), a load transfer that keeps its loads when it is
    // calculated (CLUDataObj), a text not read when it is read (CVexaSubData).
    if (!m_bSilent)
        said.Append(kept);
    bInputChanged = bInputChanged || kept.GetSize() > 0;
    // Pictures of the sheet that the result document goes without, which the input decides:
    // said with every result of it, as warnings.
    CStringArray picturesLeftOut;
    GetPicturesLeftOutNotes(picturesLeftOut);
    // A complete result of this input stored without naming them was calculated without saying
    // so (by an earlier version): calculated again, once.
    if (picturesLeftOut.GetSize() > 0 && bStoredComplete) {
        std::vector<RefusalSource> named;
        ReadWarningSources(hStoredResult, named);
        bInputChanged = bInputChanged || std::find(named.begin(), named.end(), RefusalSource::Pictures) == named.end();
    }
    // A formula that took an angle in radians because the setting names no unit, which the
    // input and the setting decide: said with every result of them, once, as a warning. The
    // setting is not part of the input: a complete result stored under another (whose warning
    // names the unit's setting where this one names a unit, or the other way round) is calculated
    // again.
    const CString strAngleNote = GetAngleUnitNote();
    if (bStoredComplete && HoldsWarningCause(hStoredResult, WarningCause::AngleInRadians) != !strAngleNote.IsEmpty())
        bInputChanged = TRUE;
    // So is one whose warning quotes another text of the setting than the one set now.
    if (bStoredComplete && !strAngleNote.IsEmpty() &&
        CString(NORVIK_GetString(hStoredResult, kMessage)).Find(strAngleNote) < 0)
        bInputChanged = TRUE;
    // And one calculated under another unit, where a formula of the input uses it, whose
    // formulas give other values now (also where the values written of them stay, cos(0)), or
    // stored without its unit: the result records it, for the positions that take from it.
    const bool bCallsAngleFunction = InputCallsAngleFunction();
    int nStoredUnit = 0;
    if (bStoredComplete && bCallsAngleFunction &&
        (!ReadResultAngleUnit(hStoredResult, nStoredUnit) || nStoredUnit != GetAngleUnit()))
        bInputChanged = TRUE;
    CStringArray warned;
    warned.Append(kept);
    warned.Append(picturesLeftOut);
    if (!strAngleNote.IsEmpty())
        warned.Add(strAngleNote);

    BOOL bOutputChanged = FALSE;
    CString strOutput;
    CFingerPrint currentOutput;     // of the result document as found; it stands when nothing runs
    if (bWithOutput) {
        GetOutputFileName(&strOutput);
        bOutputChanged = bInputChanged || !FileExists(strOutput);
        if (!bOutputChanged) {
            CFingerPrint storedOutput;
            ReadStoredFingerprint(hInfo, kOutputFingerprint, storedOutput);
            GetOutputFingerprint(&currentOutput);
            bOutputChanged = storedOutput != currentOutput;
        }
    }
    // The document before stays until a new one takes its place: one that cannot be written
    // leaves it whole.
    const FileStamp outputBefore = bOutputChanged ? StampOf(strOutput) : FileStamp();
    // A link under its name gives way to the document: looked at now, said once it did.
    const CLinkUnderName outputLink(bOutputChanged ? strOutput : CString());
    m_bOutputStale = false;

    const bool bHasOutputRoutine = !pEntry->m_strRtfDLLName.IsEmpty() && !pEntry->m_strRtfProcName.IsEmpty();
    // Without an output library and routine the calculation routine writes the output itself.
    if (pEntry->m_strRtfDLLName.IsEmpty() && pEntry->m_strRtfProcName.IsEmpty())
        bInputChanged = bInputChanged || bOutputChanged;

    if (bOutputChanged) {
        m_lkData.StoreProtocols();
        WriteVariableSheetRtf();
        // The text, evaluated for the document, may offer other values than it held (one that is
        // no number any more is withdrawn): the input is written as it is saved, so that the
        // calculation reads it and its fingerprint is that of the input saved.
        const int hInput = NORVIK_FindFirstChild(hRoot, kInput);
        if (hInput != 0) {
            WriteOfferedValues(hRoot, hInput);
            CFingerPrint evaluated;
            GetInputFingerprint(&evaluated);
            if (evaluated != currentInput) {
                currentInput = evaluated;
                bInputChanged = TRUE;
            }
        }
        // The document names every warning the result rests on besides the calculation's own.
        CStringArray notes;
        notes.Append(warned);
        notes.Append(givenAll);
        WriteOutputNotes(notes);
    }

    if (bInputChanged) {
        if (bSaveAlways)
            SaveWithoutRtfFiles(m_hDoc);

        bool bOk = false;
        if (m_bPlauV2) {
            CPlauCtrlV2 messages;
            bOk = CheckPlausibilityV2(&messages, 0);
            const bool bRefused = !bOk;
            // Without a user warnings do not stop the calculation; with one he decides.
            if (!m_bSilent && (!bOk || messages.GetWarningCount() > 0)) {
                CPlauCtrlV2::CPlauDlg dlg(NULL);
                dlg.SetEntries(&messages);
                // The check names the angle unit's setting at the cell that uses it: the
                // result's warning does not say it again.
                if (!strAngleNote.IsEmpty() && ListsText(messages, strAngleNote))
                    said.Add(strAngleNote);
                const INT_PTR nAnswer = dlg.DoModal();
                if (nAnswer == kPlauJump) {
                    messages.JumpToInputField(dlg.GetSelectedEntry());
                    bOk = false;
                }
                else if (nAnswer != kPlauStart) {
                    // Cancel or the close box: nothing is calculated.
                    result.bCancelled = 1;
                    bOk = false;
                }
                ClearInputFingerprint();
            }
            // Errors stop it with a user or without one: the result before is not this input's.
            if (bRefused) {
                CStringArray texts;
                AddEntryTexts(messages, texts);
                texts.Append(given);
                WriteRefusedResult(texts);
                for (const CPlauCtrlV2::CPlauEntry& entry : messages.m_entries) {
                    if (entry.kind == CPlauCtrlV2::KIND_ERROR && entry.tab >= 0) {
                        m_nRefusedTab = entry.tab;
                        break;
                    }
                }
            }
        }
        else {
            CStringArray messages;
            bOk = CheckPlausibility(&messages, 0);
            if (!bOk && !m_bSilent && messages.GetSize() > 0) {
                CPlausibilitaetDlg dlg(NULL);
                dlg.SetMessages(&messages);
                dlg.DoModal();
            }
            if (!bOk) {
                messages.Append(given);
                WriteRefusedResult(messages);
            }
        }

        if (bOk) {
            CCalcDLL routine(pEntry->m_strCalcDLLName, pEntry->m_strCalcProcName);
            NORVIK_DeleteAllElements(hRoot, kResult);
            NORVIK_DeleteAllElements(hRoot, kResults);
            NORVIK_DeleteAllElements(hRoot, kExports);
            routine.Call(m_hDoc, bWithOutput && pEntry->m_strRtfDLLName.IsEmpty() ? 1 : 0);

            int hResult = NORVIK_FindFirstChild(hRoot, kResult);
            if (hResult == 0)
                hResult = NORVIK_FindFirstChild(hRoot, kResults);
            if (hResult == 0)
                result.bNoResult = 1;
            else
                result.bCalculated = NORVIK_GetIntWithDefault(hResult, kAbbruch, 0, 0) == 0 ? 1 : 0;
            if (result.bCalculated)
                m_strWarningNotSaid = WarningNotSaid(hResult, warned, givenAll, said, m_warningNotSaidParts);
            m_bReadingSaid = result.bCalculated &&
                             std::any_of(givenCauses.begin(), givenCauses.end(), IsCauseOfTheReading);
            if (result.bCalculated && bCallsAngleFunction)
                WriteResultAngleUnit(hResult, GetAngleUnit());
            if (result.bCalculated && warned.GetSize() + givenAll.GetSize() > 0) {
                WarnInResult(hResult, warned, givenAll, givenKinds);
                RecordCauses(hResult, keptValues, keptLoads, strLeftOut, picturesLeftOut, !strAngleNote.IsEmpty(),
                             givenKinds);
            }
            // What the warnings added here are about, for where they are mended.
            // What the reading changed (a row dropped from the load-case table, a code replaced) is
            // gone: nothing of it is left there to change.
            bool bGivenToMend = false;
            for (INT_PTR i = 0; i < givenAll.GetSize(); ++i) {
                WarningCause cause;
                bGivenToMend = bGivenToMend || i >= givenKinds.GetSize() || !FindWarningCause(givenKinds[i], cause) ||
                               !IsCauseOfTheReading(cause);
            }
            if (result.bCalculated && bGivenToMend)
                AddWarningSource(hResult, RefusalSource::Combinations);
            if (result.bCalculated && !strLeftOut.IsEmpty())
                AddWarningSource(hResult, RefusalSource::Text);
            if (result.bCalculated && picturesLeftOut.GetSize() > 0)
                AddWarningSource(hResult, RefusalSource::Pictures);
            // The input the routine calculated (a routine does not write into it), and its result.
            StoreFingerprint(GetInfoElement(m_hDoc), kInputFingerprint, currentInput);
            StoreResultFingerprint(hRoot, currentInput);
            // A result resting on kept values is calculated again, when their sources may give them.
            if (kept.GetSize() > 0)
                ClearInputFingerprint();
        }
        else {
            // A refused check renders no output for input it refused, and in a window the
            // document of the result before goes with it. Removed as a name: a link put there
            // goes, and what it leads to stays. Without a window the refusal is not saved: the
            // position keeps that result, and the document stays beside it.
            if (bOutputChanged && !strOutput.IsEmpty() && !m_bSilent)
                RemoveFileEntry(strOutput);
            bOutputChanged = FALSE;
        }
        result.bPlausibilityOk = bOk ? 1 : 0;
    }

    // Nor does a refusal of the calculation's reading, without a window.
    if (m_bSilent && HoldsRefusalOfInput(hRoot))
        bOutputChanged = FALSE;
    if (bOutputChanged && bHasOutputRoutine) {
        const bool bOwnResult = HoldsOwnResult(hRoot, currentInput);
        CCalcDLL routine(pEntry->m_strRtfDLLName, pEntry->m_strRtfProcName);
        routine.Call(m_hDoc, 1);
        // A result document that cannot be written breaks the result off: the result as it now
        // stands is the calculation's, and says why; it is calculated again on the next run.
        if (bOwnResult && !HoldsOwnResult(hRoot, currentInput)) {
            StoreResultFingerprint(hRoot, currentInput);
            ClearInputFingerprint();
        }
    }

    outputLink.TellReplaced(Translate(kResultDocument));

    // A document due that this run did not write is not its own: the one before stands, and
    // the next run writes it again.
    if (bWithOutput && bOutputChanged && outputBefore.bExists && StampOf(strOutput) == outputBefore) {
        m_bOutputStale = true;
        ClearOutputFingerprint();
    }
    else if (bWithOutput && bOutputChanged)
        StoreOutputFingerprint();
    // A document this run left as it found it, this result's, needs no write: whether it could be
    // written (read-only, held by a viewer) changes nothing of what is stored.
    else if (bWithOutput)
        StoreFingerprint(GetInfoElement(m_hDoc), kOutputFingerprint, currentOutput);
    else if (bInputChanged)
        ClearOutputFingerprint();

    ReadResults(m_hDoc);
    if (!bWithOutput && bRedraw)
        Draw2D(NULL);

    NORVIK_DeleteAllElements(NORVIK_GetRootElement(m_hDoc), kRtfFiles);
    // A refusal of the input is not saved: the file keeps what it held (the input the setting
    // saved before the check included).
    if (bSaveAlways && !HoldsRefusalOfInput(hRoot))
        NORVIK_SaveDoc(m_hDoc);
    return result;
}

void CBaseData::CompleteInputAndSay(CStringArray& given, std::vector<WarningCause>* pCauses)
{
    std::vector<WarningCause> causes;
    CompleteInput(given, causes);
    if (pCauses != NULL)
        *pCauses = causes;
    if (given.GetSize() > 0 && !m_bSilent) {
        AfxMessageBox(JoinedLines(given), MB_OK | MB_ICONINFORMATION);
        AddEachOnce(m_saidInBoxes, given);
    }
}

void CBaseData::NoteWarningSaid()
{
    AddEachOnce(m_saidInBoxes, m_warningNotSaidParts);
}

void CBaseData::WriteRefusedResult(const CStringArray& messages)
{
    const int hRoot = NORVIK_GetRootElement(m_hDoc);
    NORVIK_DeleteAllElements(hRoot, kResult);
    NORVIK_DeleteAllElements(hRoot, kResults);
    // The exports of an earlier calculation belong to input that is no longer there: another
    // position would take them from a result that is refused.
    NORVIK_DeleteAllElements(hRoot, kExports);
    const int hResult = NORVIK_AddChildElement(hRoot, kResult);
    NORVIK_SetInt(hResult, kAbbruch, 1);
    NORVIK_SetString(hResult, kMessage, JoinedLines(messages));
    MarkResultRefused(hResult);
    // The refusal is that of the input as it stands (so a host can tell it from one stored
    // before the input was mended); it is checked again on every run all the same.
    CFingerPrint input;
    GetInputFingerprint(&input);
    StoreResultFingerprint(hRoot, input);
    ClearInputFingerprint();
}

int CBaseData::Export()
{
    if (m_bReadRefused)
        return 0;
    // A command without window asks nothing: the dead references stay for the next dialog.
    m_varDef.RefreshImportedValues(!m_bSilent);
    UpdateVariables();
    CalcResult result;
    Calculate(&result, TRUE, TRUE);

    const int hRoot = NORVIK_GetRootElement(m_hDoc);
    const int hInput = NORVIK_FindFirstChild(hRoot, kInput);
    if (hRoot == 0 || hInput == 0)
        return 0;
    return WriteOfferedValues(hRoot, hInput);
}

void CBaseData::ShowOutput(CRichTextCtrl* pRichText)
{
    if (pRichText == NULL || pRichText->GetSafeHwnd() == NULL)
        return;
    CalcResult result;
    Calculate(&result, TRUE, TRUE);
    CString strOutput;
    GetOutputFileName(&strOutput);
    if (!m_bOutputStale && FileExists(strOutput)) {
        try {
            pRichText->ShowRtfFile(strOutput);
            return;
        }
        catch (COleDispatchException* e) {
            // A document the box cannot read (no RTF, locked) shows as none.
            e->Delete();
        }
    }
    pRichText->SetText(Translate(kMsgNoOutputFile));
}

void CBaseData::OpenOutput()
{
    CalcResult result;
    Calculate(&result, TRUE, TRUE);
    CString strOutput;
    GetOutputFileName(&strOutput);
    if (!m_bOutputStale && FileExists(strOutput) && g_pfnOutputDocument != NULL)
        g_pfnOutputDocument(strOutput);
}

void CBaseData::RecalculateAndOpenOutput()
{
    ClearInputFingerprint();
    OpenOutput();
}

CString* CBaseData::GetOutputFileName(CString* pOut)
{
    *pOut = DerivePositionFilePath(NORVIK_GetCompleteFileName(m_hDoc), ".rtf");
    return pOut;
}

void CBaseData::GetOutputFingerprint(CFingerPrint* pOut)
{
    *pOut = CFingerPrint();
    CString strOutput;
    GetOutputFileName(&strOutput);
    if (!strOutput.IsEmpty())
        pOut->FromFile(strOutput);
}

void CBaseData::GetInputFingerprint(CFingerPrint* pOut)
{
    *pOut = CFingerPrint();
    const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(m_hDoc), kInput);
    if (hInput != 0)
        pOut->FromElement(hInput);
}

BOOL CBaseData::IsResultOutdated()
{
    const int hRoot = NORVIK_GetRootElement(m_hDoc);
    CFingerPrint stored;
    ReadStoredFingerprint(NORVIK_FindFirstChild(hRoot, kInfo), kInputFingerprint, stored);
    CFingerPrint current;
    GetInputFingerprint(&current);
    return stored != current || !HoldsOwnResult(hRoot, current);
}

BOOL CBaseData::IsResultBrokenOff()
{
    const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(m_hDoc), kResult);
    return hResult != 0 && NORVIK_GetIntWithDefault(hResult, kAbbruch, 0, 0) != 0 ? TRUE : FALSE;
}

BOOL CBaseData::IsResultRefused()
{
    return HoldsRefusedResult(NORVIK_GetRootElement(m_hDoc)) ? TRUE : FALSE;
}

void CBaseData::GetKeptImports(CStringArray& lines)
{
    CStringArray loads;
    GetKeptImports(lines, loads);
    lines.Append(loads);
}

void CBaseData::GetKeptImports(CStringArray& values, CStringArray& loads)
{
    values.RemoveAll();
    loads.RemoveAll();
    for (int i = 0; i < m_varDef.GetEntryCount(); ++i) {
        const CVarDef::CVarDefEntry* pEntry = m_varDef.m_entries[i];
        if (pEntry != NULL && !pEntry->GetImportMessage().IsEmpty()) {
            CString strLine;
            strLine.Format(Translate(kMsgKeptValue), (LPCSTR)pEntry->GetImportMessage());
            values.Add(strLine);
        }
    }
    for (INT_PTR k = 0; k < m_loadTransfers.GetSize(); ++k) {
        if (m_loadTransfers[k].aktiv && m_loadTransfers[k].IsSourceRefused())
            loads.Add(m_loadTransfers[k].GetSourceRefusal());
    }
}

void CBaseData::GetRefusalSources(std::vector<RefusalSource>& sources)
{
    sources.clear();
    const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(m_hDoc), kResult);
    if (hResult == 0)
        return;
    if (NORVIK_GetIntWithDefault(hResult, kAbbruch, 0, 0) != 0) {
        RefusalSource source = RefusalSource::Combinations;
        if (ReadBrokenOffSource(hResult, source))
            sources.push_back(source);
        return;
    }
    ReadWarningSources(hResult, sources);
    CStringArray values;
    CStringArray loads;
    GetKeptImports(values, loads);
    if (values.GetSize() > 0)
        sources.push_back(RefusalSource::ImportedValues);
    if (loads.GetSize() > 0)
        sources.push_back(RefusalSource::TransferredLoads);
    std::sort(sources.begin(), sources.end());
    sources.erase(std::unique(sources.begin(), sources.end()), sources.end());
}

BOOL CBaseData::IsResultWarned()
{
    return IsWarned(NORVIK_FindFirstChild(NORVIK_GetRootElement(m_hDoc), kResult)) ? TRUE : FALSE;
}

bool CBaseData::IsWarned(int hResult) const
{
    if (hResult == 0 || NORVIK_GetIntWithDefault(hResult, kAbbruch, 0, 0) != 0 ||
        NORVIK_GetIntWithDefault(hResult, kWarnung, 0, 0) == 0)
        return false;
    // What the reading changed (rows dropped from the load-case table, a code replaced) is said by
    // the calculation that read the file so: a result stored with such warnings alone answers with
    // its proofs.
    return m_bReadingSaid || !HoldsOnlyCausesOfTheReading(hResult);
}

void CBaseData::ClearInputFingerprint()
{
    StoreFingerprint(GetInfoElement(m_hDoc), kInputFingerprint, CFingerPrint());
}

void CBaseData::ClearInputFingerprintIfEdited()
{
    CFingerPrint stored;
    ReadStoredFingerprint(GetInfoElement(m_hDoc), kInputFingerprint, stored);
    CFingerPrint current;
    GetInputFingerprint(&current);
    if (stored != CFingerPrint() && stored != current)
        ClearInputFingerprint();
}

void CBaseData::ClearOutputFingerprint()
{
    StoreFingerprint(GetInfoElement(m_hDoc), kOutputFingerprint, CFingerPrint());
}

void CBaseData::StoreInputFingerprint()
{
    CFingerPrint fingerprint;
    GetInputFingerprint(&fingerprint);
    StoreFingerprint(GetInfoElement(m_hDoc), kInputFingerprint, fingerprint);
}

void CBaseData::StoreOutputFingerprint()
{
    CString strOutput;
    GetOutputFileName(&strOutput);
    CFingerPrint fingerprint;
    if (FileExists(strOutput) && CanAppendTo(strOutput))
        GetOutputFingerprint(&fingerprint);
    StoreFingerprint(GetInfoElement(m_hDoc), kOutputFingerprint, fingerprint);
}

BOOL CBaseData::CompareOutputFingerprint()
{
    CFingerPrint stored;
    ReadStoredFingerprint(GetInfoElement(m_hDoc), kOutputFingerprint, stored);
    CFingerPrint current;
    GetOutputFingerprint(&current);
    return stored != current;
}

void CBaseData::ShowCalculatingText(CVistrel2D* pGraph, const CString& strStatus)
{
    ShowStatusText(pGraph, strStatus.IsEmpty() ? Translate(kMsgCalculating) : strStatus);
}

void CBaseData::ShowNoResultsText(CVistrel2D* pGraph)
{
    ShowStatusText(pGraph, Translate(kMsgNoResults));
}

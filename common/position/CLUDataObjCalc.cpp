// CLUDataObj: the steps of recalculating a transfer and reading the source's support reactions.
#include "CLUDataObj.h"

#include <stdlib.h>
#include <string.h>

#include <norvik.h>
#include <tervan.h>

#include "BadNumberMessage.h"
#include "CBaseData.h"
#include "CSourceJudgements.h"
#include "RefusedResults.h"
#include "SourceResults.h"

namespace
{
// Texts, translation section "LUDlg".
const char* const kTrApp     = "TRX Eingabe";
const char* const kTrFile    = "kalvon_i_common";
const char* const kTrSection = "LUDlg";
// Formatted with the support name first and the position second. Shown when no export folder of
// the source carries the support's description.
const char* const kMsgNoSupport = "Lastübernahme: Auflagerung %s wurde nicht in Pos. %s gefunden";
// Each refusal text takes the position and the source path as its first two arguments. The texts
// for Refused, BrokenOff and OtherAngleUnit take a third argument: the reason read from the source
// root.
const char* const kMsgSourceEarlierResult =
    "Lastübernahme: Die Lasten von Pos. %s werden nicht übernommen: die Datei '%s' ist mit einer früheren "
    "Programmversion berechnet und neu zu berechnen. Die zuletzt übernommenen Lasten bleiben.";
const char* const kMsgSourceLaterResult =
    "Lastübernahme: Die Lasten von Pos. %s werden nicht übernommen: die Datei '%s' ist mit einer anderen "
    "Programmversion berechnet und neu zu berechnen. Die zuletzt übernommenen Lasten bleiben.";
const char* const kMsgSourceRefused =
    "Lastübernahme: Die Lasten von Pos. %s werden nicht übernommen: die Datei '%s' ist nicht berechnet, die "
    "Eingabeprüfung hat ihre Eingabe abgelehnt (%s). Die zuletzt übernommenen Lasten bleiben.";
const char* const kMsgSourceBrokenOff =
    "Lastübernahme: Die Lasten von Pos. %s werden nicht übernommen: die Datei '%s' ist nicht berechnet, ihre "
    "Berechnung wurde abgebrochen (%s). Die zuletzt übernommenen Lasten bleiben.";
const char* const kMsgSourceChanged =
    "Lastübernahme: Die Lasten von Pos. %s werden nicht übernommen: das Ergebnis der Datei '%s' wurde nach der "
    "Berechnung geändert, die Position ist neu zu berechnen. Die zuletzt übernommenen Lasten bleiben.";
const char* const kMsgSourceOtherInput =
    "Lastübernahme: Die Lasten von Pos. %s werden nicht übernommen: die Datei '%s' ist für ihre Eingabe nicht "
    "berechnet, die Eingabe wurde nach der Berechnung geändert, die Position ist neu zu berechnen. Die zuletzt "
    "übernommenen Lasten bleiben.";
const char* const kMsgSourceOtherAngleUnit =
    "Lastübernahme: Die Lasten von Pos. %s werden nicht übernommen: die Datei '%s' ist unter einer anderen "
    "Winkeleinheit berechnet (%s), die Position ist neu zu berechnen. Die zuletzt übernommenen Lasten bleiben.";
// Six arguments: position, source path, element, attribute, the offending text, and a note that is
// appended directly after "keine Zahl".
const char* const kMsgSourceNoNumber =
    "Lastübernahme: Die Lasten von Pos. %s werden nicht übernommen: in der Datei '%s' ist im Element \"%s\" das "
    "Attribut \"%s\" mit dem Text \"%s\" keine Zahl%s. Die zuletzt übernommenen Lasten bleiben.";
// Five arguments: position, source path, the value's description, the element path and the
// attribute name.
const char* const kMsgSourceNoValue =
    "Lastübernahme: Die Lasten von Pos. %s werden nicht übernommen: in der Datei '%s' hat der Wert \"%s\" keine "
    "Zahl (im Element \"%s\" fehlt das Attribut \"%s\"). Die zuletzt übernommenen Lasten bleiben.";
// Developer text, not translated.
const char* const kMsgNoActions =
    "LUData: Lasten von Pos. %s können nicht übernommen werden, da in Pos. %s keine Einwirkungen definiert sind";
// Descriptions of the loads.
const char* const kExtremal = "extremal";

// Document names.
const char* const kInput          = "input";
const char* const kExports        = "exports";
const char* const kFolder         = "folder";
const char* const kValue          = "value";
const char* const kDesc           = "desc";
const char* const kUnit           = "unit";
const char* const kVal            = "val";
const char* const kExportEinw     = "export_einw";
const char* const kEinwirkungen   = "Einwirkungen";
const char* const kBauZustand     = "BauZustand";
const char* const kLastUeberlagerung = "lastUeberlagerung";
const char* const kLkNorm         = "lknorm";
// GetBeamSpacing reads the spacing attribute "e" below this path of the source, and only for the
// program codes it lists.
const char* const kQuerPath       = "input\\quer";
const char* const kSpacing        = "e";

// Nesting of the source's folders followed at most.
const int kMaxFolderDepth = 64;
}

// Exact, case-sensitive comparison. "mufys1" matches only "mufys1" and not "mufys10", unlike
// HasPrefix. An empty list gives false.
bool CLUDataObj::IsAnyOf(const CString& str, std::initializer_list<const char*> codes)
{
    for (const char* pszCode : codes) {
        if (str == pszCode)
            return true;
    }
    return false;
}

// Looks the text up in section "LUDlg" of the translation file and returns the result as a
// CString.
CString CLUDataObj::Translate(const char* pszText)
{
    return CString(TERVAN_Translate(kTrApp, kTrFile, kTrSection, pszText));
}

// Requires m_pOwner to be set. The callers that may run without an owner test it before calling.
CLKData& CLUDataObj::TargetLk() const
{
    return m_pOwner->m_lkData;
}

// The early exits, the refusal paths and the normal end all leave through FinishCalc. That is what
// closes the log and the source document on every path.
void CLUDataObj::Calc(CSourceJudgements* pJudgements)
{
    ++m_nCalcCount;
    m_hTargetDoc = m_pOwner != NULL ? m_pOwner->m_hDoc : 0;
    const CString strSource = GetSourcePath();
    // A transfer without a position opens nothing. It then leaves with the handle 0 and fails the
    // root check below.
    m_hSourceDoc = strSource.IsEmpty() ? 0 : NORVIK_OpenDoc(strSource);
    // A number of the source that is no number is never taken as 0: the transfer is refused.
    NORVIK_WatchNumbers(m_hSourceDoc, 1);
    // Cleared before any check, so IsSourceRefused reports only this calculation.
    m_strSourceRefusal.Empty();
    const int hSourceRoot = NORVIK_GetRootElement(m_hSourceDoc);
    // Missing source, target or position: the loads are kept, except those whose action the target
    // no longer has.
    if (hSourceRoot == 0 || NORVIK_GetRootElement(m_hTargetDoc) == 0 || position.IsEmpty()) {
        DropLoadsOfMissingActions();
        FinishCalc();
        return;
    }

    // Saved because GetBeamSpacing and the xl reset below overwrite both values before the
    // bad-number check. RefuseSource writes them back.
    const double dSpacingBefore = e;
    const CDouble xlBefore = xl;
    // No reactions are taken from a source whose stored result gives none, as no imported value
    // is: the message names the source and why.
    const SourceResult judged =
        pJudgements != NULL ? pJudgements->Judge(strSource, hSourceRoot) : JudgeSourceResult(hSourceRoot);
    // Every result except Given formats a message. Given leaves the refusal empty, and the
    // calculation goes on.
    switch (judged) {
    case SourceResult::EarlierForm:
    case SourceResult::LaterForm:
        m_strSourceRefusal.Format(
            Translate(judged == SourceResult::LaterForm ? kMsgSourceLaterResult : kMsgSourceEarlierResult),
            (LPCSTR)position, (LPCSTR)GetSourcePath());
        break;
    case SourceResult::Refused:
        m_strSourceRefusal.Format(Translate(kMsgSourceRefused), (LPCSTR)position, (LPCSTR)GetSourcePath(),
                                  (LPCSTR)RefusedResultText(hSourceRoot));
        break;
    case SourceResult::Changed:
        m_strSourceRefusal.Format(Translate(kMsgSourceChanged), (LPCSTR)position, (LPCSTR)GetSourcePath());
        break;
    case SourceResult::OtherInput:
        m_strSourceRefusal.Format(Translate(kMsgSourceOtherInput), (LPCSTR)position, (LPCSTR)GetSourcePath());
        break;
    case SourceResult::OtherAngleUnit:
        m_strSourceRefusal.Format(Translate(kMsgSourceOtherAngleUnit), (LPCSTR)position, (LPCSTR)GetSourcePath(),
                                  OtherAngleUnitText(hSourceRoot).c_str());
        break;
    case SourceResult::BrokenOff:
        m_strSourceRefusal.Format(Translate(kMsgSourceBrokenOff), (LPCSTR)position, (LPCSTR)GetSourcePath(),
                                  (LPCSTR)BrokenOffResultText(hSourceRoot));
        break;
    case SourceResult::Given:
        break;
    }
    if (!m_strSourceRefusal.IsEmpty()) {
        RefuseSource(dSpacingBefore, xlBefore);
        return;
    }
    // FinishCalc empties m_lastSourcePosition, so each calculation reads the codes and actions
    // again. They must be read before the spacing and load kind, which depend on progModul.
    ReadSourcePosition();
    e = GetBeamSpacing();
    // A transfer that gives no line load has length 0.
    if (!GivesLineLoad())
        xl = 0.0;
    // Also catches a bad number that ReadSourcePosition noted while reading the actions, since a
    // non-empty refusal makes this return true.
    if (NoteUnreadableSource(m_hSourceDoc)) {
        RefuseSource(dSpacingBefore, xlBefore);
        return;
    }
    if (m_lkSource.einwirkungen.GetSize() == 0) {
        CString strText;
        strText.Format(kMsgNoActions, (LPCSTR)position, (LPCSTR)position);
        AfxMessageBox(strText, MB_OK);
        DropLoadsOfMissingActions();
        FinishCalc();
        return;
    }
    // Maps einwModus 2 to 1 and 3 to 2; everything else becomes 0. For example, einwModus 3 gives
    // einwKatModus 2.
    einwKatModus = einwModus == 2 ? 1 : (einwModus == 3 ? 2 : 0);

    const int hExports = NORVIK_FindFirstChild(hSourceRoot, kExports);
    OpenLog();
    LogTransfer("Calc() Anfang");

    std::vector<int> supports;
    // Support folders are matched case-insensitively by their description. Several folders with
    // the same description are all read, in document order.
    for (int h = NORVIK_FindFirstChild(hExports, kFolder); h != 0; h = NORVIK_FindNextChild(h, kFolder)) {
        const CString strDesc = NORVIK_GetString(h, kDesc);
        if (!strDesc.IsEmpty() && strDesc.CompareNoCase(auflager) == 0)
            supports.push_back(h);
    }
    if (supports.empty()) {
        CString strText;
        strText.Format(Translate(kMsgNoSupport), (LPCSTR)auflager, (LPCSTR)position);
        AfxMessageBox(strText, MB_OK);
        DropLoadsOfMissingActions();
        FinishCalc();
        return;
    }

    // A snapshot is taken so that a bad number met while reading the folders restores the earlier
    // reactions and loads before the refusal.
    const std::vector<LastDef> lastDefBefore = m_lastDef;
    CArray<CLoad, const CLoad&> loadsBefore;
    loadsBefore.Copy(m_load);
    m_lastDef.clear();
    m_load.RemoveAll();
    // Resetting here keeps the direction, action and type of the previous calculation out of the
    // first reaction.
    m_curLastDef = LastDef();
    for (int hSupport : supports)
        ReadSupportFolder(hSupport, 0);
    if (NoteUnreadableSource(m_hSourceDoc)) {
        m_lastDef = lastDefBefore;
        m_load.Copy(loadsBefore);
        RefuseSource(dSpacingBefore, xlBefore);
        return;
    }
    WriteReactionLog("Lasten.log", "Lasten angelesen\n");
    SeparateMoments();
    WriteReactionLog("LastenGetrenntt.log", "Lasten angelesen und getrennt\n");

    // Every reaction takes the transfer's start and length. The direction case and load kind then
    // adjust it.
    for (LastDef& reaction : m_lastDef) {
        reaction.xa = xa;
        reaction.xl = xl;
        ApplyDirectionCase(reaction);
        SetLoadKind(reaction);
    }

    // Must come after the folders are read, because MapGaxoActionCode counts by the original group
    // indices. Index 2 becomes 1, for "gaxob3" with alternative group -1. The flag then stays
    // false until the source is read again.
    if (m_iEinwModusHHHH) {
        for (INT_PTR i = 0; i < m_lkSource.einwirkungen.GetSize(); ++i) {
            CLKData::LK_EinwType& action = m_lkSource.einwirkungen[i];
            if (action.indexGruppeHHHH != 2)
                continue;
            action.indexGruppeHHHH = 1;
            if (progModul == "gaxob3")
                action.alternativgruppe = -1;
        }
        m_iEinwModusHHHH = false;
    }

    // The envelopes and action maps must exist before BuildLoads. Sorting comes before the factor,
    // and the factor is applied last, to every value. For example, Faktor 1.5 turns 10 into 15.
    BuildGroupEnvelopes();
    MapActions();
    for (const LastDef& reaction : m_lastDef)
        BuildLoads(reaction);
    BuildGroupLoads();
    SortLoads();
    for (INT_PTR i = 0; i < m_load.GetSize(); ++i) {
        for (int k = 0; k < CLoad::NUM_VALUES; ++k)
            m_load[i].Val(k) = m_load[i].Val(k).GetValue() * Faktor;
    }

    // A group created during this calculation that ends up with fewer than two target actions is
    // dissolved. Its single member, if any, gets alternative group 0.
    CLKData& lk = TargetLk();
    for (int nGroup : m_createdGroups) {
        int nUsers = 0;
        for (INT_PTR i = 0; i < lk.einwirkungen.GetSize(); ++i)
            nUsers += lk.einwirkungen[i].alternativgruppe == nGroup ? 1 : 0;
        if (nUsers >= 2)
            continue;
        for (INT_PTR i = 0; i < lk.einwirkungen.GetSize(); ++i) {
            if (lk.einwirkungen[i].alternativgruppe == nGroup)
                lk.einwirkungen[i].alternativgruppe = 0;
        }
    }
    LogTransfer("Calc() Ende");
    FinishCalc();
}

// Only the first message is kept. Once a refusal text exists, no new one is formatted, but the
// call still returns true.
bool CLUDataObj::NoteUnreadableSource(int hSourceDoc)
{
    const char* pszElement = "";
    const char* pszAttr = "";
    const char* pszText = "";
    if (m_strSourceRefusal.IsEmpty() && NORVIK_GetBadNumber(hSourceDoc, &pszElement, &pszAttr, &pszText)) {
        const CString strElement(pszElement), strAttr(pszAttr), strText(pszText);
        const CString strNote = DecimalCommaNote(strText);
        m_strSourceRefusal.Format(Translate(kMsgSourceNoNumber), (LPCSTR)position, (LPCSTR)GetSourcePath(),
                                  (LPCSTR)strElement, (LPCSTR)strAttr, (LPCSTR)strText, (LPCSTR)strNote);
    }
    return !m_strSourceRefusal.IsEmpty();
}

// Restores only the spacing and the length. Calc restores the reactions and loads itself where it
// had already cleared them.
void CLUDataObj::RefuseSource(double dSpacingBefore, const CDouble& xlBefore)
{
    e = dSpacingBefore;
    xl = xlBefore;
    AfxMessageBox(m_strSourceRefusal, MB_OK);
    // The list gives the transfer its actions back; loads of other actions that are gone go.
    FinishCalc();
}

// Emptying m_lastSourcePosition forces ReadSourcePosition to read the source afresh at the next
// calculation.
void CLUDataObj::FinishCalc()
{
    if (m_pLogFile != NULL) {
        fclose(m_pLogFile);
        m_pLogFile = NULL;
    }
    NORVIK_CloseDoc(m_hSourceDoc);
    m_hSourceDoc = 0;
    m_lastSourcePosition.Empty();
}

// Without an owner there is no target action list to check against, so nothing is dropped.
void CLUDataObj::DropLoadsOfMissingActions()
{
    if (m_pOwner == NULL)
        return;
    const CLKData& lk = TargetLk();
    // Walks backwards, so RemoveAt does not shift the loads still to be visited.
    for (INT_PTR i = m_load.GetSize() - 1; i >= 0; --i) {
        bool bFound = false;
        for (INT_PTR k = 0; k < lk.einwirkungen.GetSize() && !bFound; ++k)
            bFound = lk.einwirkungen[k].einw == m_load[i].lc;
        if (bFound)
            continue;
        OpenLog();
        // The note is written only when the log could be opened.
        if (m_pLogFile != NULL)
            fprintf(m_pLogFile, "Last der entfernten Einwirkung %d verworfen (Pos. %s, Auflager %s)\n", m_load[i].lc,
                    (LPCSTR)position, (LPCSTR)auflager);
        m_load.RemoveAt(i);
    }
}

// Opens its own handle to the source and closes it at the end. The handle Calc holds is
// unaffected.
void CLUDataObj::ReadSourcePosition()
{
    if (position == m_lastSourcePosition)
        return;
    const int hTargetRoot = NORVIK_GetRootElement(m_pOwner != NULL ? m_pOwner->m_hDoc : 0);
    const CString strSource = GetSourcePath();
    const int hSource = strSource.IsEmpty() ? 0 : NORVIK_OpenDoc(strSource);
    NORVIK_WatchNumbers(hSource, 1);
    const int hSourceRoot = NORVIK_GetRootElement(hSource);
    if (hSourceRoot != 0 && hTargetRoot != 0) {
        // Set only when both roots exist, so a failed read is tried again on the next call.
        m_lastSourcePosition = position;
        progModul = GetProgramCode(hSourceRoot);
        ProgModulDest = GetProgramCode(hTargetRoot);
        m_nSourceKind = GetSourceKind();
        m_iEinwModusHHHH = IsGroupKindProgram(progModul);

        // Where the actions live depends on the program code: "input" by default, "export_einw"
        // for the listed prefixes, and input/Einwirkungen/BauZustand for "gaxob3".
        int hNode = NORVIK_FindFirstChild(hSourceRoot, kInput);
        if (HasPrefix(progModul, { "kepz", "mufyh4", "mufyh5", "mufyh6", "mufyh7", "mufyh8" }))
            hNode = NORVIK_FindFirstChild(hSourceRoot, kExportEinw);
        else if (HasPrefix(progModul, { "gaxob3" }))
            hNode = NORVIK_FindFirstChild(NORVIK_FindFirstChild(hNode, kEinwirkungen), kBauZustand);
        // A source without the element has no actions.
        m_lkSource.einwirkungen.RemoveAll();
        m_lkSource.ReadXml(hNode);
        const int hTargetInput = NORVIK_FindFirstChild(hTargetRoot, kInput);
        // The source's actions take the target's superposition norm.
        m_lkSource.SetNorm(NORVIK_GetInt(NORVIK_FindFirstChild(hTargetInput, kLastUeberlagerung), kLkNorm));
        // The target's own actions are read again only when the action maps are not valid.
        if (!m_bEinwIsOK && m_pOwner != NULL)
            TargetLk().ReadXml(hTargetInput);
        // The result is not used here. Calc's own NoteUnreadableSource check returns true once the
        // refusal text is set.
        NoteUnreadableSource(hSource);
    }
    NORVIK_CloseDoc(hSource);
}

// The first list that matches wins. For example, "zuve1" gives 2, "bixus1" gives 3, and "mufyh4"
// gives 1 through the prefix "mufyh".
int CLUDataObj::GetSourceKind() const
{
    if (HasPrefix(progModul, { "kepz", "mufyh", "mufyb", "gaxoh", "lojub", "mufys1", "mufys2", "mufys3",
                                   "mufys4", "gaxob1", "gaxob2", "gaxob3", "gaxob4", "gaxob5", "gaxos1",
                                   "gaxos2", "mufylw", "gaxolw" }))
        return 1;
    if (HasPrefix(progModul, { "zuve" }))
        return 2;
    if (HasPrefix(progModul, { "bixu" }))
        return 3;
    return 0;
}

bool CLUDataObj::IsGroupKindProgram(const CString& strCode)
{
    return HasPrefix(strCode, { "zuve", "mufys2", "gaxob3", "gaxos2", "mufys3", "mufys4", "bixus1", "bixus2" });
}

// A spacing set by the user is returned unchanged.
double CLUDataObj::GetBeamSpacing()
{
    if (eModByUser)
        return e;
    double dSpacing = 1.0;
    if (HasPrefix(progModul, { "kepz", "mufyh4", "mufyh5", "mufyh6", "mufyh7", "mufyh8" })) {
        // A source without a sound spacing keeps 1 m, as a document read with "e" 0 does.
        const double dRead = NORVIK_GetDoubleByPath(m_hSourceDoc, kQuerPath, kSpacing, 0.0);
        // A spacing below 0.001 counts as none. For example, a read 0.0 keeps 1.0, while 0.625 is
        // taken as it is.
        if (dRead >= 0.001)
            dSpacing = dRead;
    }
    return dSpacing;
}

// Compares only the first four characters of each code. For example, source "kepz2" with target
// "mufyh4" and einzelLast 0 gives a line load. A target without a code always does.
bool CLUDataObj::GivesLineLoad() const
{
    const CString strSource = progModul.Left(4);
    const CString strTarget = ProgModulDest.Left(4);
    if (ProgModulDest.IsEmpty())
        return true;
    if (strSource == "kepz" && (strTarget == "mufy" || strTarget == "loju") && !einzelLast)
        return true;
    if (strSource == "mufy" && strTarget == "mufy" && streckenLast)
        return true;
    if (strSource == "loju" && strTarget == "kepz")
        return true;
    // From "loju" to "mufy", only direction cases 0 and 2 give a line load.
    return strSource == "loju" && strTarget == "mufy" && (richtung == 0 || richtung == 2);
}

// Depth-first traversal. The folder's own values are read first and then stored as one reaction.
// The direction and action set by the subfolders stay on m_curLastDef for later siblings, because
// ResetValues clears only the values and eccentricities. Folders nested more than 64 levels below
// the support folder are skipped.
void CLUDataObj::ReadSupportFolder(int hFolder, int nDepth)
{
    if (nDepth > kMaxFolderDepth)
        return;
    for (int h = NORVIK_FindFirstChild(hFolder, kValue); h != 0; h = NORVIK_FindNextChild(h, kValue))
        ReadSupportValue(h);
    // A reaction without values, or with action -1, is not stored; its values then carry over into
    // the next folder.
    if (m_curLastDef.HasValues() && m_curLastDef.iEinw >= 0) {
        m_lastDef.push_back(m_curLastDef);
        m_curLastDef.ResetValues();
    }
    for (int h = NORVIK_FindFirstChild(hFolder, kFolder); h != 0; h = NORVIK_FindNextChild(h, kFolder)) {
        ReadFolderDirection(h);
        ReadFolderAction(h);
        ReadSupportFolder(h, nDepth + 1);
    }
}

void CLUDataObj::ReadFolderDirection(int hFolder)
{
    // For these four codes, every folder sets direction 2. A folder description of "x-x", "y-y" or
    // "z-z" can still override it.
    if (IsAnyOf(progModul, { "mufyb1", "mufyb2", "mufyb3", "mufys1" }))
        m_curLastDef.iRichtg = 2;
    if (m_nSourceKind != 1)
        return;
    const CString strDesc = NORVIK_GetString(hFolder, kDesc);
    if (strDesc == "x-x")
        m_curLastDef.iRichtg = 0;
    else if (strDesc == "y-y")
        m_curLastDef.iRichtg = 1;
    else if (strDesc == "z-z")
        m_curLastDef.iRichtg = 2;
}

void CLUDataObj::ReadSupportValue(int hValue)
{
    CString strDesc = NORVIK_GetString(hValue, kDesc);
    // An unknown unit leaves the load type set by an earlier value.
    if (strcmp(NORVIK_GetElementName(hValue), kValue) != 0 || strDesc.IsEmpty())
        return;
    const CString strUnit = NORVIK_GetString(hValue, kUnit);
    bool bMoment = false;
    if (strUnit == "kN") {
        m_curLastDef.iLastTyp = CLoad::EINZELLAST_MOMENT;
    } else if (strUnit == "kNm") {
        m_curLastDef.iLastTyp = CLoad::EINZELLAST_MOMENT;
        bMoment = true;
    } else if (strUnit == "kN/m") {
        m_curLastDef.iLastTyp = CLoad::GLEICHLAST;
    } else if (strUnit == "kNm/m") {
        m_curLastDef.iLastTyp = CLoad::LINIENLAST_MOMENT;
        bMoment = true;
    }
    // Only member sources (kind 1) give numbers.
    if (m_nSourceKind != 1)
        return;

    // A value the source offers without a number (it was not finite when the source was saved)
    // is no load of 0: the transfer is refused by the value's name.
    double dOffered = 0.0;
    // The refusal names the first value without a number. Later ones do not replace it.
    if (NORVIK_ReadDouble(hValue, kVal, &dOffered) == 0) {
        if (m_strSourceRefusal.IsEmpty()) {
            const CString strElement(NORVIK_GetElementPath(hValue));
            m_strSourceRefusal.Format(Translate(kMsgSourceNoValue), (LPCSTR)position, (LPCSTR)GetSourcePath(),
                                      (LPCSTR)strDesc, (LPCSTR)strElement, kVal);
        }
        return;
    }
    const double dValue = NORVIK_GetDouble(hValue, kVal);
    LastDef& r = m_curLastDef;
    CDouble& max = bMoment ? r.Mmax : r.Amax;
    // For "mufys3" and "mufys4", every value goes to the maximum whatever its description says; a
    // later matching description may also set another field.
    if (progModul.Find("mufys3") >= 0 || progModul.Find("mufys4") >= 0)
        max = dValue;
    // The tests are not exclusive. For example, "Min (min-g)" in kN with -3 sets both Amin and
    // AminG to -3.
    strDesc.MakeLower();
    if (HasPrefix(strDesc, { "max" }))
        max = dValue;
    if (HasPrefix(strDesc, { "min" }))
        (bMoment ? r.Mmin : r.Amin) = dValue;
    if (strDesc.Find("(g)") >= 0)
        (bMoment ? r.Mg : r.Ag) = dValue;
    if (strDesc.Find("(max-g)") >= 0)
        (bMoment ? r.MmaxG : r.AmaxG) = dValue;
    if (strDesc.Find("(min-g)") >= 0)
        (bMoment ? r.MminG : r.AminG) = dValue;
}

void CLUDataObj::ReadFolderAction(int hFolder)
{
    const CString strDesc = NORVIK_GetString(hFolder, kDesc);
    if (m_nSourceKind != 1 || strDesc.IsEmpty())
        return;
    CString strLower(strDesc);
    strLower.MakeLower();
    // "extremal" anywhere in the description marks the envelope, action 0.
    if (strLower.Find(kExtremal) >= 0) {
        m_curLastDef.iEinw = 0;
        m_curLastDef.EinwDesc = strLower;
        return;
    }
    CString strNumber;
    // For "mufys3" and "mufys4", the action starts as -1. The number follows "ew"; for example,
    // "lf 1 ew3" gives 3.
    if (progModul == "mufys3" || progModul == "mufys4") {
        m_curLastDef.iEinw = -1;
        m_curLastDef.EinwDesc = strLower;
        const int nEw = strLower.Find("ew");
        if (nEw >= 0)
            strNumber = strLower.Mid(nEw + 2);
    } else {
        // Otherwise the number precedes the colon; for example, "2: wind" gives 2. Without a colon
        // atoi gives 0, and the earlier action stays.
        const int nColon = strLower.Find(':');
        if (nColon >= 0)
            strNumber = strLower.Left(nColon);
    }
    int n = atoi(strNumber);
    if (n <= 0)
        return;
    // "gaxob3" codes other than 1 are translated into source action numbers, which may give -1.
    if (progModul == "gaxob3" && n != 1)
        n = MapGaxoActionCode(n);
    // Action numbers beyond the limit come from no sound source: their reactions make no load.
    m_curLastDef.iEinw = n <= MAX_SOURCE_ACTION ? n : -1;
    // Keeps the original case here. The extremal and "ew" branches store the lower-case text.
    m_curLastDef.EinwDesc = strDesc;
}

// Walks the source actions in order, counting them in j and k. With the group-kind flag, index 1
// counts in j and index 2 in k. Without it, index-1 actions count in k when their alternative
// group is -1, and in j otherwise. Codes 2 to 6 return the action at which j reaches n-1. Codes 7
// to 13 return the action at which k reaches n-6; for example, 8 returns where k becomes 2. Code
// 14 returns the first action with index 3. Any other result is -1.
int CLUDataObj::MapGaxoActionCode(int n) const
{
    int j = 0;
    int k = 0;
    for (INT_PTR i = 0; i < m_lkSource.einwirkungen.GetSize(); ++i) {
        const CLKData::LK_EinwType& action = m_lkSource.einwirkungen[i];
        if (m_iEinwModusHHHH) {
            if (action.indexGruppeHHHH == 1)
                ++j;
            else if (action.indexGruppeHHHH == 2)
                ++k;
        } else if (action.indexGruppeHHHH == 1) {
            if (action.alternativgruppe == -1)
                ++k;
            else
                ++j;
        }
        if (action.indexGruppeHHHH == 3 && n == 14)
            return action.einw;
        if ((n < 7 && j == n - 1) || (n >= 7 && n <= 13 && k == n - 6))
            return action.einw;
    }
    return -1;
}

#include "CPileData.h"

#include <norvik.h>

#include <set>

#include "CDrawContext.h"
#include "CPilePreview.h"
#include "CPlauCtrlV2.h"
#include "CPlugInInputDlg.h"
#include "CVistrel2D.h"
#include "CVistrel3D.h"
#include "GridNumbers.h"
#include "ResultBarDiagram.h"
#include "ResultFingerprint.h"

namespace
{
const char* const kInput  = "input";
const char* const kGeom   = "geom";
const char* const kBome   = "bome";
const char* const kLayer  = "bomegruppe";
const char* const kLast   = "last";
const char* const kResult = "result";

// Texts of the input check.
const char* const kLoadCaseHead = "LAST Lastfallnummer der ";
const char* const kLoadCaseTail = ". Last";
const char* const kLoadCaseRow = "LAST Lastfall";
const char* const kNoAction = "hat keine Einwirkung (die vereinfachten Kombinationsregeln haben die Einwirkungen "
                              "1 bis 3): ihm in der Lastfalltabelle eine zuordnen";
const char* const kUndefinedAction1 = "ist die Einwirkung";
const char* const kUndefinedAction2 = "zugeordnet, die nicht definiert ist (\"Einwirkungen definieren\")";
const char* const kTwoActionsTail = "ihm in der Lastfalltabelle die eine zuordnen, die gelten soll";
const char* const kMsgFormula = "%s Die Formel '%s' ist nicht berechenbar: %s";

// The title of an empty 2D sketch: centred at the top, size 25.
const short kTitlePosition = 36;
const int kTitleSize = 25;

// Restore colour of a highlighted sketch object.
const COLORREF kHighlightRestore = RGB(64, 64, 192);
}

CPileData::CPileData(const CModuleRules& rules)
    : m_pMainDlg(NULL), m_pGraph2D(NULL), m_pGraphResult(NULL), m_pGraph3D(NULL), m_rules(rules)
{
    // One annotation per tab of the main dialog, named as in the document's "annotations".
    SetAnnotationList({ MakeAnnotation(0, "var", ""), MakeAnnotation(1, "steu", ""), MakeAnnotation(2, "geom", ""),
                        MakeAnnotation(3, "bome", ""), MakeAnnotation(4, "last", ""), MakeAnnotation(5, "resu", "") });
}

CPileData::~CPileData()
{
}

void CPileData::ResetInput()
{
    CBaseData::ResetInput();
    m_strComment.Empty();
    m_strOwner.Empty();
    m_strCreationDate.Empty();
    m_strLastUser.Empty();
    m_nErrors = 0;
    m_nMaterialGroup = 0;
    m_nNorm = 0;
    m_nLaenderCode = 0;
    // The combinations of the Eurocode, as the control page gives them to it: a new position
    // holds no code that a read would take as contradicting.
    m_nLkNorm = PileLkNormOfNorm(m_nNorm);
    m_bIsTemplate = 0;
    m_bWendrix = false;

    m_view.Reset();
    m_steu.Reset();
    m_geom.Reset();
    m_bome.clear();
    m_last.Reset();
    m_ausg.Reset();
    m_user.Reset();
    m_droppedRows.RemoveAll();
    m_strNormTaken.Empty();
    m_strLkNormTaken.Empty();
    ResetResultSummary();
}

void CPileData::CopyPileInput(const CPileData& other)
{
    m_strComment = other.m_strComment;
    m_strOwner = other.m_strOwner;
    m_strCreationDate = other.m_strCreationDate;
    m_strLastUser = other.m_strLastUser;
    m_nErrors = other.m_nErrors;
    m_nMaterialGroup = other.m_nMaterialGroup;
    m_nNorm = other.m_nNorm;
    m_nLaenderCode = other.m_nLaenderCode;
    m_nLkNorm = other.m_nLkNorm;
    m_bIsTemplate = other.m_bIsTemplate;
    m_view = other.m_view;
    m_steu = other.m_steu;
    m_geom = other.m_geom;
    m_bome = other.m_bome;
    m_last = other.m_last;
    m_ausg = other.m_ausg;
    m_user = other.m_user;
    m_droppedRows.Copy(other.m_droppedRows);
    m_strNormTaken = other.m_strNormTaken;
    m_strLkNormTaken = other.m_strLkNormTaken;
}

void CPileData::UpdateVariables()
{
    CBaseData::UpdateVariables();
    LinkValues();
}

void CPileData::LinkValues()
{
    m_geom.Link(&m_parser);
    for (CBomeGruppe& layer : m_bome)
        layer.Link(&m_parser);
    m_last.Link(&m_parser, m_rules.bLinkBlockValues);
}

void CPileData::ConfigureLoadCombinations()
{
    // The setting as the calculation reads it: any stored value but the temporary one is the
    // persistent one, so that the generated proofs name the setting they are designed with.
    ConfigurePileLoadCombinations(m_lkData, m_nLkNorm, m_view.lastfall == 1 ? 1 : 0, m_last.gebrauch_nachweis_v != 0,
                                  *m_rules.pProofTable);
}

void CPileData::ReadModuleInput(int)
{
}

void CPileData::WriteModuleInput(int)
{
}

void CPileData::OnInputRead()
{
    if (CPilePreview* pPreview = GetPreview())
        pPreview->RestorePerspective();
}

void CPileData::ReadDocument(int hDoc)
{
    ResetInput();
    CBaseData::ReadDocument(hDoc);
    const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), kInput);
    if (hInput == 0)
        return;

    const int hSteu = NORVIK_FindFirstChild(hInput, m_view.m_strElementName);
    if (hSteu != 0) {
        m_view.ReadXml(hSteu);
        m_steu.ReadXml(hSteu);
    }
    const int hGeom = NORVIK_FindFirstChild(hInput, kGeom);
    if (hGeom != 0)
        m_geom.ReadXml(hGeom);
    ReadModuleInput(hInput);
    const int hBome = NORVIK_FindFirstChild(hInput, kBome);
    if (hBome != 0) {
        m_bome.clear();
        for (int hLayer = NORVIK_FindFirstChild(hBome, kLayer); hLayer != 0;
             hLayer = NORVIK_FindNextChild(hLayer, kLayer)) {
            CBomeGruppe layer;
            layer.ReadXml(hLayer);
            m_bome.push_back(layer);
        }
    }
    const int hLast = NORVIK_FindFirstChild(hInput, kLast);
    if (hLast != 0)
        m_last.ReadXml(hLast);
    ReadPileOutputSwitches(hInput, m_ausg, m_user);
    // A third design situation is no longer offered.
    if (m_view.lastfall == 2)
        m_view.lastfall = 0;

    // A row of the load-case table naming no load case adds no load: it goes, said once, by the
    // next calculation or save.
    DropRowsWithoutLoadCase(m_lkData, m_droppedRows);

    UpdateVariables();
    // Both modules number their codes alike: DIN 1, EC 0, SIA 12, ECNA 30; the combinations of
    // the Eurocode with its national annex follow the Eurocode's rules (3).
    ApplyDefaultNorm(1, 0, 12, 30);
    ApplyDefaultLkNorm(0, 3, 2, 3);
    // The design code forms the combinations on every route, as the control page sets them in
    // the window: a file naming others is read so, and says it once; a design code the page does
    // not offer is read as the one it shows.
    m_strNormTaken = TakeOfferedNorm(m_nNorm, m_nLkNorm);
    m_strLkNormTaken = TakeLkNormOfNorm(m_nNorm, m_nLkNorm);
    ConfigureLoadCombinations();
    OnInputRead();
}

void CPileData::CompleteInput(CStringArray& notes, std::vector<WarningCause>& causes)
{
    notes.Append(m_droppedRows);
    causes.insert(causes.end(), static_cast<size_t>(m_droppedRows.GetSize()), WarningCause::RowDropped);
    m_droppedRows.RemoveAll();
    if (!m_strNormTaken.IsEmpty()) {
        notes.Add(m_strNormTaken);
        causes.push_back(WarningCause::NormOfControlPage);
        m_strNormTaken.Empty();
    }
    if (!m_strLkNormTaken.IsEmpty()) {
        notes.Add(m_strLkNormTaken);
        causes.push_back(WarningCause::LkNormOfDesignCode);
        m_strLkNormTaken.Empty();
    }
    // Generated rules are formed from the load-case table as the user set it; a load case of the
    // loads that it gives no action would be left out of them.
    if (m_steu.lkmanuell != 0 || !CompleteLoadCases(m_lkData, m_last.loads, notes, &causes))
        return;
    if (m_pMainDlg != NULL)
        m_pMainDlg->RefillLoadCases();
}

void CPileData::GetStandingNotes(CStringArray& notes, std::vector<WarningCause>& causes)
{
    GivenLoadCaseNotes(m_lkData, m_last.loads, notes, &causes);
    // Own rules take a load case without an action as they name it: said, as the generated
    // ones give it one.
    if (m_steu.lkmanuell != 0)
        LoadCasesWithoutActionNotes(m_lkData, m_last.loads, notes, &causes);
}

void CPileData::WriteDocument(int hDoc)
{
    // An action no load case had is not made here: made with every field 0 it would be a
    // permanent one nobody chose (the input check names the load case). A table that gives a
    // load case two actions is written as it was read, the actions' lists of their load cases
    // and the combinations included: the input check refuses it, and nothing is chosen for it.
    if (m_lkData.FindContradictions().empty()) {
        m_lkData.SyncEinwirkungen(FALSE);
        if (m_steu.lkmanuell == 0)
            m_lkData.Generate();
    }

    // The module's input is written anew: what it no longer holds leaves the document.
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_DeleteAllElements(hRoot, kInput);
    CBaseData::WriteDocument(hDoc);
    const int hInput = FindOrAddChild(hRoot, kInput);
    if (hInput == 0)
        return;

    const int hSteu = FindOrAddChild(hInput, m_view.m_strElementName);
    m_view.WriteXml(hSteu, m_rules.bFixTextScale);
    m_steu.WriteXml(hSteu);
    m_geom.WriteXml(FindOrAddChild(hInput, kGeom));
    WriteModuleInput(hInput);
    const int hBome = FindOrAddChild(hInput, kBome);
    NORVIK_DeleteAllElements(hBome, kLayer);
    for (const CBomeGruppe& layer : m_bome)
        layer.WriteXml(NORVIK_AddChildElement(hBome, kLayer));
    m_last.WriteXml(FindOrAddChild(hInput, kLast));
    WritePileOutputSwitches(hInput, m_ausg, m_user);
}

void CPileData::ReadResults(int hDoc)
{
    CBaseData::ReadResults(hDoc);
    ResetResultSummary();
    const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), kResult);
    if (hResult != 0)
        ReadResultSummary(hResult);
}

void CPileData::BindPreview(CPilePreview* pPreview, CVistrel2D* pGraph2D, CVistrel2D* pGraphResult,
                            CVistrel3D* pGraph3D)
{
    SetPreview(pPreview);
    m_pGraph2D = pGraph2D;
    m_pGraphResult = pGraphResult;
    m_pGraph3D = pGraph3D;
}

void CPileData::ReleasePreview(const CPilePreview* pPreview)
{
    if (pPreview == NULL || GetPreview() != pPreview)
        return;
    BindPreview(NULL, NULL, NULL, NULL);
}

void CPileData::ShowResultSketch(int)
{
}

void CPileData::ClearSketch2D(CVistrel2D* pGraph)
{
    if (pGraph == NULL)
        return;
    pGraph->Clear();
    pGraph->SetTitle("", kTitlePosition, kTitleSize);
    pGraph->Refresh();
}

void CPileData::ClearSketch3D(CVistrel3D* pGraph)
{
    // An update with nothing built shows an empty scene.
    CDrawContext().UpdateScene3D(pGraph);
}

void CPileData::RefreshPreview(int)
{
    CPilePreview* const pPreview = GetPreview();
    if (pPreview == NULL)
        return;
    if (!HasSketch()) {
        // What the controls show belongs to an earlier position.
        ClearSketch2D(m_pGraph2D);
        ClearSketch3D(m_pGraph3D);
        return;
    }
    RefreshColorScheme();
    switch (pPreview->GetCurrentPage()) {
    case CPilePreview::PAGE_3D:
        Draw3D(NULL);
        break;
    case CPilePreview::PAGE_2D:
        Draw2D(NULL);
        break;
    case CPilePreview::PAGE_RESULTS:
        ShowResultSketch(m_nSelResult);
        break;
    default:
        break;
    }
    if (m_pGraph2D != NULL && ::IsWindow(m_pGraph2D->GetSafeHwnd())) {
        for (CWnd* pGraph : { static_cast<CWnd*>(m_pGraph2D), static_cast<CWnd*>(m_pGraph3D),
                              static_cast<CWnd*>(m_pGraphResult) }) {
            if (pGraph != NULL && ::IsWindow(pGraph->GetSafeHwnd()))
                pGraph->Invalidate(TRUE);
        }
    }
}

void CPileData::PreparePreviewForResults()
{
    m_view.skizze2d_datei.Empty();
    m_view.skizze3d_datei.Empty();
    CPilePreview* const pPreview = GetPreview();
    if (pPreview == NULL)
        return;
    // Each sketch is saved from its page, shown, so that the control has its size.
    if (m_view.skizze2d) {
        pPreview->SelectPage(CPilePreview::PAGE_2D, FALSE);
        Export2DPicture(&m_view.skizze2d_datei, m_pGraph2D, TRUE);
    }
    if (m_view.skizze3d) {
        pPreview->SelectPage(CPilePreview::PAGE_3D, FALSE);
        Export3DPicture(&m_view.skizze3d_datei, m_pGraph3D, TRUE);
    }
    pPreview->SelectPage(CPilePreview::PAGE_RESULTS, FALSE);
    ShowCalculatingText(m_pGraphResult, StoredResultStatus(NORVIK_GetRootElement(m_hDoc)));
}

void CPileData::ReturnPreviewFromResults()
{
    if (CPilePreview* pPreview = GetPreview())
        pPreview->SelectPage(pPreview->GetLastPage(), TRUE);
}

void CPileData::DrawResultDiagram(const CString& strTitle, double dReference, const DiagramBarVector& bars,
                                  const CString& strNote)
{
    if (m_pGraphResult == NULL)
        return;
    BeginResultDiagram(m_pGraphResult);
    DrawResultBarDiagram(m_pGraphResult, 4.0 * m_view.schriftgrad2d, strTitle, dReference, bars, strNote);
}

bool CPileData::CheckPlausibility(CStringArray*, int)
{
    return true;
}

void CPileData::CheckLoadCaseNumber(CPlauCtrlV2* pMessages, CString (*pfnTranslate)(const char*), size_t nLoad,
                                    int nTab, CTRXGridCtrl* pLoads, int nColumn) const
{
    const int nNumber = m_last.loads[nLoad].lf;
    if (nNumber >= 1 && nNumber <= PileLoad::MaxLoadCase)
        return;
    // The numbers are written here, never through a translated format.
    CString strValues;
    strValues.Format(" = %d: %s 1 %s %d", nNumber, (LPCSTR)pfnTranslate("erlaubt sind"), (LPCSTR)pfnTranslate("bis"),
                     static_cast<int>(PileLoad::MaxLoadCase));
    pMessages->AddMessage(CPlauCtrlV2::KIND_ERROR,
                          CPlauCtrlV2::NumberedText(pfnTranslate, kLoadCaseHead, nLoad, kLoadCaseTail) + strValues, nTab,
                          pLoads, static_cast<int>(nLoad) + 1, nColumn);
}

void CPileData::CheckLoadCaseActions(CPlauCtrlV2* pMessages, CString (*pfnTranslate)(const char*), int nTab,
                                     CTRXGridCtrl* pLoadCases) const
{
    // The grid's row of a load case is its number.
    const auto error = [&](int nLf, const CString& strTail) {
        CString strText;
        strText.Format("%s %d %s", (LPCSTR)pfnTranslate(kLoadCaseRow), nLf, (LPCSTR)strTail);
        const bool bShown = nLf >= 1 && nLf <= PileLoad::MaxLoadCase;
        pMessages->AddMessage(CPlauCtrlV2::KIND_ERROR, strText, nTab, bShown ? pLoadCases : NULL, bShown ? nLf : -1,
                              bShown ? 2 : -1);
    };
    const CArray<CLKData::LK_LastfallType, const CLKData::LK_LastfallType&>& rows = m_lkData.lastfaelle;
    if (m_steu.lkmanuell == 0) {
        std::set<int> assigned;
        for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
            if (rows[i].einw > 0)
                assigned.insert(rows[i].lf);
        }
        // One the position gives an action before it is calculated (CompleteInput) is none.
        std::set<int> named;
        CLKData::LK_EinwType simplified;
        for (const PileLoad& load : m_last.loads) {
            if (load.lf >= 1 && load.lf <= PileLoad::MaxLoadCase && assigned.count(load.lf) == 0 &&
                !m_lkData.HasEinwirkung(load.lf) && !CLKData::GetSimplifiedEinwirkung(load.lf, simplified) &&
                named.insert(load.lf).second)
                error(load.lf, pfnTranslate(kNoAction));
        }
    }
    // A load case the table gives two actions is none of either: no route chooses for the user.
    for (const auto& contradiction : m_lkData.FindContradictions()) {
        CString strText;
        strText.Format("LAST %s: %s", (LPCSTR)CLKData::ContradictionText(contradiction.first, contradiction.second),
                       (LPCSTR)pfnTranslate(kTwoActionsTail));
        const int nLf = contradiction.first;
        const bool bShown = nLf >= 1 && nLf <= PileLoad::MaxLoadCase;
        pMessages->AddMessage(CPlauCtrlV2::KIND_ERROR, strText, nTab, bShown ? pLoadCases : NULL, bShown ? nLf : -1,
                              bShown ? 2 : -1);
    }
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        if (rows[i].einw <= 0 || m_lkData.HasEinwirkung(rows[i].einw))
            continue;
        CString strTail;
        strTail.Format("%s %d %s", (LPCSTR)pfnTranslate(kUndefinedAction1), rows[i].einw,
                       (LPCSTR)pfnTranslate(kUndefinedAction2));
        error(rows[i].lf, strTail);
    }
}

bool CPileData::FormulaErrorText(const char* pszPrefix, const CDouble& value, CString& strText)
{
    CString strWhy;
    if (GridCheckValue(value, strWhy))
        return false;
    strWhy.Replace("\n", "; ");
    strText.Format(kMsgFormula, pszPrefix, static_cast<LPCSTR>(value.m_strText), static_cast<LPCSTR>(strWhy));
    return true;
}

void CPileData::GetInputValues(std::vector<const CDouble*>& values) const
{
    m_geom.Values(values);
    for (const CBomeGruppe& layer : m_bome)
        layer.Values(values);
    m_last.Values(values);
}

void CPileData::AddFormulaErrors(CPlauCtrlV2* pMessages) const
{
    std::vector<const CDouble*> geometry, soil, loads;
    m_geom.Values(geometry);
    for (const CBomeGruppe& layer : m_bome)
        layer.Values(soil);
    m_last.Values(loads);
    const struct
    {
        const char* pszPrefix;
        const std::vector<const CDouble*>& values;
    } pages[] = { { "GEOM", geometry }, { "BOME", soil }, { "LAST", loads } };
    for (const auto& page : pages) {
        for (const CDouble* pValue : page.values) {
            CString strText;
            if (pValue->m_bIsNumber || !FormulaErrorText(page.pszPrefix, *pValue, strText))
                continue;
            // The input dialog's check has named it already, leading to its cell.
            bool bListed = false;
            for (const CPlauCtrlV2::CPlauEntry& entry : pMessages->m_entries)
                bListed = bListed || entry.text == strText;
            if (!bListed)
                pMessages->AddMessage(CPlauCtrlV2::KIND_ERROR, strText, -1, static_cast<CTRXGridCtrl*>(NULL), -1, -1);
        }
    }
}

void CPileData::SetViewMode(CVistrel2D*, int nObjectId)
{
    HighlightGraphObject(m_pGraph2D, nObjectId, false, kHighlightRestore);
    CInputCell cell;
    if (m_pMainDlg != NULL && FindInputCell(nObjectId, cell))
        m_pMainDlg->ShowInputCell(cell.tab, cell.gridId, cell.row, cell.column);
}

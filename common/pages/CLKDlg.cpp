#include "CLKDlg.h"

#include <math.h>

#include <algorithm>

#include "CDouble.h"
#include "CLKResultDlg.h"
#include "CTranslationSection.h"
#include "EditShortcuts.h"
#include "GridNumbers.h"
#include "HelpFiles.h"

namespace
{
// Texts, translation section "LKDlg".
const char* const kTrFile = "kalvon_i_common";
const char* const kTrSection = "LKDlg";
const char* const kEinwCaptions[] = { "", "Einw", "Lastfälle", "Lastgruppe", "Lastkategorie", "KLED",
                                      "Last nicht feldweise aufteilen", "Alternativgruppe", "Beiwerte" };
const int kEinwWeights[] = { 0, 5, 10, 15, 15, 15, 22, 17, 15 };
const char* const kNoAlternative = "keine";
const char* const kAlternative = "Alternativgruppe %d";
const int kMaxAlternatives = 9;
const char* const kButtonFactors = "ansehen";
const char* const kMenuDelete = "Einwirkung löschen";
const char* const kWaitingForFactors = "warten auf HHHH";      // never translated
const char* const kLastfallCaptions[] = { "", "Lastfall", "Einwirkung" };
const int kLastfallWeights[] = { 0, 10, 15 };
const char* const kSimplifiedActions[] = { "ständige Last", "Verkehr additiv" };
const char* const kHelpFile = "help\\Einwirkungen definieren.pdf";
const char* const kAltitude = "Höhe über NN";
const char* const kAskKeepChanges = "Die Einwirkungen wurden geändert. Sollen die Änderungen übernommen werden?";
const char* const kTwoActionsTail = "ihm in der Lastfalltabelle die eine zuordnen, die gelten soll.";

const int kEinwRowsAtSetup = 15;
const int kLastfallRowsAtSetup = 11;
// The altitude is shown in whole metres.
const char* const kAltitudeFormat = "%8.0lf";
// Factor of the permanent actions when they are proven with gamma_G,sup = 1.5 (10/9).
const double kGInfFactorSup = 1.111111111111111;
const int kCodeSia = 2;

const CTranslationSection& Texts()
{
    static CTranslationSection texts;
    if (texts.GetSection().IsEmpty())
        texts.Set(kTrFile, kTrSection);
    return texts;
}

CString Translate(const char* pszText)
{
    return Texts().Translate(pszText);
}

void TranslateAll(const CStringArray& texts, CStringArray& translated)
{
    translated.RemoveAll();
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
        translated.Add(Translate(texts[i]));
}

typedef CArray<CLKData::LK_LastfallType, const CLKData::LK_LastfallType&> LastfallArray;

// The load-case table by number: the rows of load case 1, then 2, up to nCount (-1: the highest
// number of an entry, at most nMax), each load case with the rows that give it an action in
// their order, one row (i, 0) where none does; in a table that gives no load case two actions,
// rows that repeat one are one row, the program's only where each of them was. Entries numbered
// above nMax, and those below 1 with an action, follow as they are. A table read from a file
// lacks the load cases without an action: the rows are their numbers, not their places.
void LayOutLastfaelle(LastfallArray& table, int nCount, int nMax, bool bSound)
{
    if (nCount < 0) {
        nCount = 0;
        for (INT_PTR i = 0; i < table.GetSize(); ++i) {
            if (table[i].lf <= nMax)
                nCount = std::max(nCount, table[i].lf);
        }
    }
    LastfallArray laidOut;
    for (int nLf = 1; nLf <= nCount; ++nLf) {
        const INT_PTR nFirst = laidOut.GetSize();
        for (INT_PTR i = 0; i < table.GetSize(); ++i) {
            const CLKData::LK_LastfallType& lastfall = table[i];
            if (lastfall.lf != nLf || lastfall.einw <= 0)
                continue;
            if (bSound && laidOut.GetSize() > nFirst)
                laidOut[nFirst].bByProgram = laidOut[nFirst].bByProgram && lastfall.bByProgram;
            else
                laidOut.Add(lastfall);
        }
        if (laidOut.GetSize() == nFirst)
            laidOut.Add(CLKData::LK_LastfallType{ nLf, 0 });
    }
    for (INT_PTR i = 0; i < table.GetSize(); ++i) {
        if (table[i].lf > nMax || (table[i].lf < 1 && table[i].einw > 0))
            laidOut.Add(table[i]);
    }
    table.Copy(laidOut);
}

void SetCaptions(CTRXGridCtrl& grid, const char* const* ppszCaptions, const int* pWeights, int nCount)
{
    for (int c = 0; c < nCount; ++c) {
        grid.SetColumnWeight(c, pWeights[c]);
        if (*ppszCaptions[c] != '\0')
            grid.SetCenteredText(0, c, Translate(ppszCaptions[c]));
    }
}
}  // namespace

// ---------------------------------------------------------------------------------------
// The action grid

CLKDlg::CLKEinwGrid::CLKEinwGrid() : m_pLKData(NULL), m_bEdited(false), m_bLoading(false), m_bInExchange(false)
{
}

CLKDlg::CLKEinwGrid::~CLKEinwGrid()
{
}

void CLKDlg::CLKEinwGrid::SetupGrid()
{
    m_gruppen.RemoveAll();
    m_gruppenRaw.RemoveAll();
    m_kategorien.RemoveAll();
    if (m_pLKData != NULL) {
        m_pLKData->GetLastGruppen(m_gruppenRaw);
        TranslateAll(m_gruppenRaw, m_gruppen);
        if (m_gruppenRaw.GetSize() > 0) {
            CStringArray kategorien;
            m_pLKData->GetLastKategorien(m_gruppenRaw[0], kategorien);
            TranslateAll(kategorien, m_kategorien);
        }
    }
    CStringArray kled;
    CLKData::GetKLEDTexts(kled);
    TranslateAll(kled, m_kled);
    m_alternativ.RemoveAll();
    m_alternativ.Add(Translate(kNoAlternative));
    const int nAlternatives = m_pLKData != NULL ? m_pLKData->nAlternativgruppen : kMaxAlternatives;
    for (int i = 1; i <= kMaxAlternatives && i <= nAlternatives; ++i) {
        CString strText;
        strText.Format(Translate(kAlternative), i);
        m_alternativ.Add(strText);
    }

    Init(kEinwRowsAtSetup, ColCount, 1, 1);
    SetCaptions(*this, kEinwCaptions, kEinwWeights, ColCount);
    if (m_pLKData != NULL) {
        ShowColumn(ColLastfaelle, m_pLKData->bWithLastfaelle, FALSE);
        ShowColumn(ColKLED, m_pLKData->bShowKLED, FALSE);
        ShowColumn(ColNichtAufteilen, m_pLKData->bShowNichtAufteilen, FALSE);
        ShowColumn(ColKategorie, m_pLKData->bShowKategorie, FALSE);
        ShowColumn(ColAlternativ, m_pLKData->mitAlternativGruppen, FALSE);
    }
    ShowColumn(ColBeiwerte, FALSE, FALSE);
    RecalcLayout();
}

void CLKDlg::CLKEinwGrid::InitRow(int nRow)
{
    SetCellType(nRow, ColEinw, CellInt);
    SetCellType(nRow, ColLastfaelle, CellText);
    SetCellReadOnly(nRow, ColLastfaelle, TRUE);
    SetCellType(nRow, ColGruppe, CellComboList);
    SetComboItems(nRow, ColGruppe, &m_gruppen);
    SetCellType(nRow, ColKategorie, CellComboList);
    SetComboItems(nRow, ColKategorie, &m_kategorien);
    SetCellType(nRow, ColKLED, CellComboList);
    SetComboItems(nRow, ColKLED, &m_kled);
    SetCellType(nRow, ColNichtAufteilen, CellCheck);
    SetCellReadOnly(nRow, ColNichtAufteilen, FALSE);
    SetCellType(nRow, ColAlternativ, CellComboList);
    SetComboItems(nRow, ColAlternativ, &m_alternativ);
    SetCellType(nRow, ColBeiwerte, CellButton);
    SetButtonText(nRow, ColBeiwerte, Translate(kButtonFactors));
}

int CLKDlg::CLKEinwGrid::ShownComboIndex(int nRow, int nCol)
{
    CStringArray items;
    GetComboItems(nRow, nCol, &items);
    const CString strText = GetItemText(nRow, nCol);
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        if (items[i] == strText)
            return static_cast<int>(i);
    }
    return -1;
}

CLKData::LK_EinwType& CLKDlg::CLKEinwGrid::ActionOfRow(int nRow)
{
    CArray<CLKData::LK_EinwType, const CLKData::LK_EinwType&>& actions = m_pLKData->einwirkungen;
    while (actions.GetSize() < nRow)
        actions.Add(CLKData::LK_EinwType());
    return actions[nRow - 1];
}

void CLKDlg::CLKEinwGrid::ExchangeData(BOOL bSave)
{
    if (m_bInExchange || m_pLKData == NULL)
        return;
    m_bInExchange = true;
    CArray<CLKData::LK_EinwType, const CLKData::LK_EinwType&>& actions = m_pLKData->einwirkungen;
    if (bSave) {
        // A row keeps what the grid does not show of the action that stood at its place (its
        // transfer, lock, titles); rows without an action number are dropped.
        CArray<CLKData::LK_EinwType, const CLKData::LK_EinwType&> saved;
        for (int r = 1; r < GetRowCount(); ++r) {
            CLKData::LK_EinwType action = r - 1 < actions.GetSize() ? actions[r - 1] : CLKData::LK_EinwType();
            action.einw = GetInt(r, ColEinw);
            action.lastfaelle = GetText(r, ColLastfaelle);
            action.indexGruppe = GetComboIndex(r, ColGruppe);
            action.indexKategorie = GetComboIndex(r, ColKategorie);
            action.indexKLED = GetComboIndex(r, ColKLED);
            action.einwNichtAufteilen = GetCheck(r, ColNichtAufteilen);
            action.alternativgruppe = GetComboIndex(r, ColAlternativ);
            action.indexGruppeHHHH = m_pLKData->ListIndexToGruppe(action.indexGruppe);
            if (action.einw > 0)
                saved.Add(action);
        }
        actions.Copy(saved);
    } else {
        if (m_pLKData->bWithLastfaelle)
            m_pLKData->SyncEinwirkungen();
        SetRows(1);
        SetRows(static_cast<int>(actions.GetSize()) + 2);
        for (int r = 1; r <= actions.GetSize(); ++r) {
            const CLKData::LK_EinwType action = actions[r - 1];
            m_bLoading = true;
            OnComboSelChanged(r, ColGruppe, action.indexGruppe);
            m_bLoading = false;
            SetInt(r, ColEinw, action.einw);
            SetText(r, ColLastfaelle, action.lastfaelle);
            SetComboIndex(r, ColGruppe, action.indexGruppe);
            SetComboIndex(r, ColKategorie, action.indexKategorie);
            SetComboIndex(r, ColKLED, action.indexKLED);
            SetCheck(r, ColNichtAufteilen, action.einwNichtAufteilen);
            SetComboIndex(r, ColAlternativ, action.alternativgruppe);
            for (int c = ColEinw; c <= ColGruppe; ++c)
                SetCellReadOnly(r, c, action.readonly || c == ColLastfaelle);
            for (int c = ColKategorie; c <= ColAlternativ; ++c)
                SetCellReadOnly(r, c, action.readonly || action.indexGruppeHHHH == 0);
        }
        RemoveAllMenuItems();
        if (actions.GetSize() > 0)
            AddMenuItem(CCellBlock(1, 0, static_cast<int>(actions.GetSize()), ColCount - 1), Translate(kMenuDelete),
                        MenuDelete);
        InvalidateAll();
    }
    m_bInExchange = false;
}

void CLKDlg::CLKEinwGrid::OnComboSelChanged(int nRow, int nCol, int nIndex)
{
    if (m_pLKData == NULL)
        return;
    // A list closed on the item the cell had (Escape, a click beside it, the same item) changes
    // nothing: the row keeps its own settings.
    if (!m_bLoading && m_editCell == CCellID(nRow, nCol) && GetItemText(nRow, nCol) == m_strTextBeforeEdit)
        return;
    m_bEdited = m_bEdited || !m_bLoading;
    if (nCol == ColGruppe) {
        const int nGruppe = m_pLKData->ListIndexToGruppe(nIndex);
        CStringArray kategorien;
        if (nIndex >= 0 && nIndex < m_gruppenRaw.GetSize())
            m_pLKData->GetLastKategorien(m_gruppenRaw[nIndex], kategorien);
        CStringArray translated;
        TranslateAll(kategorien, translated);
        SetComboItems(nRow, ColKategorie, &translated);
        for (int c = ColKategorie; c <= ColAlternativ; ++c)
            SetCellReadOnly(nRow, c, nGruppe == 0);
        if (m_bLoading)
            return;
        if (nGruppe == 1 || nGruppe == 2) {
            const int nKategorie = ShownComboIndex(nRow, ColKategorie);
            SetComboIndex(nRow, ColKategorie, nKategorie < 0 ? 0 : nKategorie);
            SetComboIndex(nRow, ColKLED, m_pLKData->GetDefaultKLED(nGruppe, 1));
        } else {
            SetComboIndex(nRow, ColKategorie, 0);
            SetComboIndex(nRow, ColKLED, m_pLKData->GetDefaultKLED(nGruppe, 0));
        }
        // Setting a cell ends the list's edit, whose change the data took before these
        // defaults: they are taken too.
        ExchangeData(TRUE);
        InvalidateAll();
    } else if (nCol == ColKategorie) {
        const int nListIndex = ShownComboIndex(nRow, ColGruppe);
        if (nListIndex >= 0 && nListIndex < m_gruppenRaw.GetSize()) {
            // The defaults depend on the categories of the row's group.
            CStringArray kategorien;
            m_pLKData->GetLastKategorien(m_gruppenRaw[nListIndex], kategorien);
        }
        SetComboIndex(nRow, ColKLED, m_pLKData->GetDefaultKLED(m_pLKData->ListIndexToGruppe(nListIndex), nIndex));
        SetCheck(nRow, ColNichtAufteilen, m_pLKData->GetDefaultNichtAufteilen(nIndex));
        ExchangeData(TRUE);
        InvalidateAll();
    }
}

void CLKDlg::CLKEinwGrid::OnCellChanged(int nRow, int nCol, int nCellType)
{
    if (m_bInExchange || m_pLKData == NULL)
        return;
    m_bEdited = true;
    // A number typed as 0 becomes 1; an empty cell (an edit given up) stays empty.
    CString strEinw = nCol == ColEinw ? GetItemText(nRow, nCol) : CString();
    strEinw.Trim();
    if (!strEinw.IsEmpty() && GetInt(nRow, nCol) == 0)
        SetInt(nRow, nCol, 1);
    if (nRow == GetRowCount() - 1) {
        const bool bInput = (nCol == ColEinw && GetInt(nRow, nCol) != 0) ||
                            (nCol == ColAlternativ && GetComboIndex(nRow, nCol) > 0) ||
                            (nCol == ColLastfaelle && !GetText(nRow, nCol).IsEmpty()) ||
                            (nCol >= ColGruppe && nCol <= ColKLED && GetComboIndex(nRow, nCol) >= 0) ||
                            nCol == ColNichtAufteilen;
        if (bInput) {
            AppendRow();
            ActionOfRow(nRow);
        }
    }
    const int nEinw = nCol == ColEinw ? GetInt(nRow, ColEinw) : 0;
    if (nEinw != 0) {
        const CString strLastfaelle = m_pLKData->GetLastfallText(nEinw);
        bool bExists = false;
        for (INT_PTR i = 0; i < m_pLKData->einwirkungen.GetSize(); ++i)
            bExists = bExists || m_pLKData->einwirkungen[i].einw == nEinw;
        if (bExists) {
            ExchangeData(TRUE);
            if (nRow - 1 < m_pLKData->einwirkungen.GetSize())
                m_pLKData->einwirkungen[nRow - 1].lastfaelle = strLastfaelle;
        } else {
            // A new action keeps what the row's other cells were given before its number,
            // whatever their order; what the user left alone gets the defaults.
            CLKData::LK_EinwType action = CLKData::LK_EinwType();
            action.einw = nEinw;
            action.lastfaelle = strLastfaelle;
            TakeRowChoices(nRow, action);
            ActionOfRow(nRow) = action;
        }
        ExchangeData(FALSE);
    }
    ExchangeData(TRUE);
}

void CLKDlg::CLKEinwGrid::TakeRowChoices(int nRow, CLKData::LK_EinwType& action)
{
    const int nGruppe = ShownComboIndex(nRow, ColGruppe);
    if (nGruppe >= 0) {
        action.indexGruppe = nGruppe;
        action.indexGruppeHHHH = m_pLKData->ListIndexToGruppe(nGruppe);
    }
    const struct { int nCol; int* pIndex; } lists[] = {
        { ColKategorie, &action.indexKategorie },
        { ColKLED, &action.indexKLED },
        { ColAlternativ, &action.alternativgruppe },
    };
    for (const auto& list : lists) {
        const int nIndex = ShownComboIndex(nRow, list.nCol);
        if (nIndex >= 0)
            *list.pIndex = nIndex;
    }
    action.einwNichtAufteilen = GetCheck(nRow, ColNichtAufteilen);
}

void CLKDlg::CLKEinwGrid::OnMenuCommand(int nRow, int nCol, UINT nID)
{
    if (m_pLKData == NULL || nID != MenuDelete || GetInt(nRow, ColEinw) < 1)
        return;
    ExchangeData(TRUE);
    if (nRow - 1 < m_pLKData->einwirkungen.GetSize())
        m_pLKData->einwirkungen.RemoveAt(nRow - 1);
    m_bEdited = true;
    ExchangeData(FALSE);
}

void CLKDlg::CLKEinwGrid::OnButtonClicked(int nRow, int nCol)
{
    if (nCol == ColBeiwerte)
        AfxMessageBox(kWaitingForFactors, MB_OK);
}

// ---------------------------------------------------------------------------------------
// The load-case grid

CLKDlg::CLKLastfallGrid::CLKLastfallGrid() : m_pLKData(NULL), m_bInExchange(false)
{
}

void CLKDlg::CLKLastfallGrid::SetupGrid()
{
    Init(kLastfallRowsAtSetup, ColCount, 1, 1);
    SetCaptions(*this, kLastfallCaptions, kLastfallWeights, ColCount);
    RecalcLayout();
}

void CLKDlg::CLKLastfallGrid::InitRow(int nRow)
{
    SetCellType(nRow, ColLastfall, CellInt);
    SetCellReadOnly(nRow, ColLastfall, TRUE);
    if (m_pLKData != NULL && m_pLKData->modus == 1) {
        CStringArray items;
        for (const char* pszText : kSimplifiedActions)
            items.Add(Translate(pszText));
        SetCellType(nRow, ColEinw, CellComboList);
        SetComboItems(nRow, ColEinw, &items);
    } else {
        SetCellType(nRow, ColEinw, CellInt);
    }
}

void CLKDlg::CLKLastfallGrid::OnCellChanged(int nRow, int nCol, int)
{
    // The user set the row's action, the same one again too: it is his from now on. An editor
    // left without a key typed sets nothing.
    if (nCol == ColEinw && !EditEndedUntyped())
        m_setByUser.insert(nRow);
}

void CLKDlg::CLKLastfallGrid::ExchangeData(BOOL bSave)
{
    if (m_bInExchange || m_pLKData == NULL)
        return;
    m_bInExchange = true;
    LastfallArray& lastfaelle = m_pLKData->lastfaelle;
    const bool bSimplified = m_pLKData->modus == 1;
    if (bSave) {
        // The rows are load cases 1 to n. A row the user did not set keeps the entries the data
        // holds of its load case as they are (two actions, an action the program gave); one he
        // set is his action alone. An entry of the data no row shows stays.
        const int nRows = GetRowCount() - 1;
        LastfallArray saved;
        for (int r = 1; r <= nRows; ++r) {
            CLKData::LK_LastfallType lastfall;
            lastfall.lf = GetInt(r, ColLastfall);
            lastfall.einw = bSimplified ? GetComboIndex(r, ColEinw) + 1 : GetInt(r, ColEinw);
            const bool bSet = m_setByUser.count(r) != 0 || static_cast<size_t>(r) >= m_shown.size() ||
                              GetItemText(r, ColEinw) != m_shown[r];
            const INT_PTR nBefore = saved.GetSize();
            for (INT_PTR i = 0; i < lastfaelle.GetSize() && !bSet; ++i) {
                if (lastfaelle[i].lf == lastfall.lf)
                    saved.Add(lastfaelle[i]);
            }
            if (saved.GetSize() == nBefore)
                saved.Add(lastfall);
            if (bSet && static_cast<size_t>(r) < m_shown.size())
                m_shown[r] = GetItemText(r, ColEinw);
        }
        for (INT_PTR i = 0; i < lastfaelle.GetSize(); ++i) {
            if (lastfaelle[i].lf > nRows || lastfaelle[i].lf < 1)
                saved.Add(lastfaelle[i]);
        }
        lastfaelle.Copy(saved);
        m_setByUser.clear();
    } else {
        LayOutLastfaelle(lastfaelle, -1, MaxCount, m_pLKData->FindContradictions().empty());
        int nShown = 0;
        for (INT_PTR i = 0; i < lastfaelle.GetSize(); ++i) {
            if (lastfaelle[i].lf <= MaxCount)
                nShown = std::max(nShown, lastfaelle[i].lf);
        }
        SetRows(1);
        SetRows(nShown + 1);
        m_shown.assign(static_cast<size_t>(nShown) + 1, CString());
        m_setByUser.clear();
        for (int r = 1; r <= nShown; ++r) {
            // The action of the load case; none where its rows give it two: the user chooses.
            int nEinw = 0;
            bool bTwo = false;
            for (INT_PTR i = 0; i < lastfaelle.GetSize(); ++i) {
                if (lastfaelle[i].lf != r || lastfaelle[i].einw <= 0)
                    continue;
                bTwo = bTwo || (nEinw > 0 && nEinw != lastfaelle[i].einw);
                nEinw = lastfaelle[i].einw;
            }
            SetInt(r, ColLastfall, r);
            if (bTwo)
                SetItemText(r, ColEinw, "");
            else if (bSimplified)
                SetComboIndex(r, ColEinw, nEinw - 1);
            else
                SetInt(r, ColEinw, nEinw);
            m_shown[r] = GetItemText(r, ColEinw);
        }
        InvalidateAll();
    }
    m_bInExchange = false;
}

void CLKDlg::CLKLastfallGrid::SetLastfallCount(int nCount)
{
    if (m_pLKData == NULL || nCount < 0)
        return;
    // A number beyond the calculation's limit (a position from elsewhere) grows no table.
    nCount = std::min(nCount, MaxCount);
    ExchangeData(TRUE);
    LayOutLastfaelle(m_pLKData->lastfaelle, nCount, MaxCount, m_pLKData->FindContradictions().empty());
    ExchangeData(FALSE);
}

void CLKDlg::CLKLastfallGrid::FollowLoadCases(int nHighest)
{
    if (m_pLKData == NULL)
        return;
    // A load case the user gave an action stays while its loads are away: set up before
    // them, or kept for loads to come.
    ExchangeData(TRUE);
    for (INT_PTR i = 0; i < m_pLKData->lastfaelle.GetSize(); ++i) {
        const CLKData::LK_LastfallType& lastfall = m_pLKData->lastfaelle[i];
        if (lastfall.einw > 0 && lastfall.lf <= MaxCount)
            nHighest = std::max(nHighest, lastfall.lf);
    }
    SetLastfallCount(nHighest);
}

// ---------------------------------------------------------------------------------------
// The dialog

IMPLEMENT_DYNAMIC(CLKDlg, CDialog)

CLKDlg::CLKDlg(CWnd* pParent)
    : CDialog(IDD, pParent),
      m_strHoehe(" "),
      m_bGammaSup(FALSE),
      m_pLKData(NULL),
      m_pLKDataCopy(new CLKData),
      bGenerated(FALSE),
      bShowGenerate(FALSE),
      m_bGammaInf(TRUE),
      m_nLastfall(-1),
      m_dGInfFactorBefore(1.0)
{
}

CLKDlg::~CLKDlg()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
    delete m_pLKDataCopy;
}

void CLKDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LKDLG_GRID,     m_grid);
    DDX_Check  (pDX, IDC_LKDLG_GAMMAINF, m_bGammaInf);
    DDX_Text   (pDX, IDC_LKDLG_ALTITUDE, m_strHoehe);
    DDX_Check  (pDX, IDC_LKDLG_GAMMASUP, m_bGammaSup);
}

BEGIN_MESSAGE_MAP(CLKDlg, CDialog)
    ON_BN_CLICKED(IDC_LKDLG_VIEWRULES, OnViewRules)
    ON_BN_CLICKED(IDC_LKDLG_GENERATE, OnGenerateRules)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

BOOL CLKDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    Texts().TranslateWindow(m_hWnd);
    if (m_pLKData == NULL)
        return TRUE;
    m_dGInfFactorBefore = m_pLKData->GInfFactor;
    m_bGammaInf = m_pLKData->nachweisMitGammaInf;
    m_bGammaSup = fabs(m_pLKData->GInfFactor - 1.0) > 1e-4;
    m_strHoehe.Format(kAltitudeFormat, m_pLKData->schneeHoehe);
    UpdateData(FALSE);
    GetDlgItem(IDC_LKDLG_GAMMAINF)->ShowWindow(m_pLKData->bShowGammaInfOption ? SW_SHOW : SW_HIDE);
    m_grid.m_pLKData = m_pLKData;
    m_grid.SetupGrid();
    m_grid.ExchangeData(FALSE);
    GetDlgItem(IDC_LKDLG_VIEWRULES)->ShowWindow(m_pLKData->bShowViewRules ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_LKDLG_GENERATE)->ShowWindow(bShowGenerate ? SW_SHOW : SW_HIDE);
    const int nShowAltitude = m_pLKData->lknorm == kCodeSia ? SW_SHOW : SW_HIDE;
    GetDlgItem(IDC_LKDLG_ALTITUDE_LABEL)->ShowWindow(nShowAltitude);
    GetDlgItem(IDC_LKDLG_ALTITUDE)->ShowWindow(nShowAltitude);
    return TRUE;
}

bool CLKDlg::ReadAltitude(double& dHoehe)
{
    // An empty altitude is 0; a mistyped one is refused, not cut to the number it starts with.
    CString strHoehe = m_strHoehe;
    strHoehe.Trim();
    dHoehe = 0.0;
    if (strHoehe.IsEmpty() || ReadTypedNumber(strHoehe, dHoehe))
        return true;
    // The words of the number cells, after the field's name.
    const CString strMessage = Translate(kAltitude) + ": " + GridNumberMessage(strHoehe);
    AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
    if (CWnd* pField = GetDlgItem(IDC_LKDLG_ALTITUDE)) {
        GotoDlgCtrl(pField);
        pField->SendMessage(EM_SETSEL, 0, -1);
    }
    return false;
}

void CLKDlg::TakeSettings(double dHoehe)
{
    m_pLKData->nachweisMitGammaInf = m_bGammaInf ? 1 : 0;
    m_pLKData->schneeHoehe = dHoehe;
    m_pLKData->GInfFactor = m_bGammaSup ? kGInfFactorSup : 1.0;
}

void CLKDlg::ShowRules(BOOL bGenerateFirst)
{
    if (m_pLKData == NULL)
        return;
    UpdateData(TRUE);
    double dHoehe = 0.0;
    if (!ReadAltitude(dHoehe))
        return;
    // The rules of a load case of two actions are generated by no choice of the program's.
    if ((bGenerateFirst || !bShowGenerate) && SayContradictions())
        return;
    if (bGenerateFirst)
        m_pLKData->Generate();
    TakeSettings(dHoehe);
    if (!bShowGenerate && !m_pLKData->Generate())
        return;
    bGenerated = TRUE;
    CLKResultDlg dlg(NULL);
    dlg.m_grid.m_pLKData = m_pLKData;
    dlg.m_grid.m_nLastfall = m_nLastfall;
    dlg.DoModal();
}

bool CLKDlg::SayContradictions()
{
    CString strText;
    for (const auto& contradiction : m_pLKData->FindContradictions()) {
        if (!strText.IsEmpty())
            strText += "\n";
        strText += CLKData::ContradictionText(contradiction.first, contradiction.second) + ": " +
                   Translate(kTwoActionsTail);
    }
    if (strText.IsEmpty())
        return false;
    AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
    return true;
}

void CLKDlg::OnViewRules()
{
    ShowRules(FALSE);
}

void CLKDlg::OnGenerateRules()
{
    ShowRules(TRUE);
}

void CLKDlg::OnOK()
{
    if (m_pLKData == NULL) {
        CDialog::OnOK();
        return;
    }
    UpdateData(TRUE);
    double dHoehe = 0.0;
    if (!ReadAltitude(dHoehe))
        return;
    m_grid.ExchangeData(TRUE);
    TakeSettings(dHoehe);
    if (!m_pLKData->CheckEinwirkungNumbers())
        return;
    // Confirmed: what the program gave the load cases and made of the actions is the user's.
    m_pLKData->TakeAsUsers();
    if (!bShowGenerate && !bGenerated)
        m_pLKData->Generate();
    CDialog::OnOK();
}

void CLKDlg::OnCancel()
{
    // The position's data goes back to what it was, the factor the copy leaves out included.
    if (m_pLKData != NULL) {
        *m_pLKData = *m_pLKDataCopy;
        m_pLKData->GInfFactor = m_dGInfFactorBefore;
    }
    CDialog::OnCancel();
}

BOOL CLKDlg::PreTranslateMessage(MSG* pMsg)
{
    if (HandleEditShortcut(pMsg))
        return TRUE;
    if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_ESCAPE || !::IsWindow(m_grid.GetSafeHwnd()))
        return CDialog::PreTranslateMessage(pMsg);
    // An open editor of a cell takes the key itself and gives the grid the focus back.
    if (::IsChild(m_grid.m_hWnd, pMsg->hwnd))
        return CDialog::PreTranslateMessage(pMsg);
    if (pMsg->hwnd == m_grid.m_hWnd)
        return TRUE;
    if (!m_grid.m_bEdited) {
        OnCancel();
        return TRUE;
    }
    switch (AfxMessageBox(Translate(kAskKeepChanges), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        OnOK();
        break;
    case IDNO:
        OnCancel();
        break;
    default:
        break;
    }
    return TRUE;
}

BOOL CLKDlg::OnHelpInfo(HELPINFO* pHelpInfo)
{
    OpenInInstallDir(kHelpFile);
    return CDialog::OnHelpInfo(pHelpInfo);
}

// CBaseData: graph menus, sketch pictures, highlighting, default design codes and the
// preparation of the variable sheet for the result document.
#include "CBaseData.h"

#include <afxwin.h>

#include <norvik.h>
#include <tervan.h>

#include "CLinkUnderName.h"
#include "CRegSettings.h"
#include "CVistrel2D.h"
#include "CVistrel3D.h"
#include "FileHelpers.h"
#include "FormulaFunctions.h"
#include "NormNames.h"
#include "PositionPaths.h"
#include "SubDocumentOutput.h"

namespace
{
// Texts, translation section "BaseData".
const char* const kTrApp     = "TRX Eingabe";
const char* const kTrFile    = "kalvon_i_common";
const char* const kTrSection = "BaseData";
// A text-scale entry is this prefix, the current percentage with its closing bracket, and one of
// the three texts below.
const char* const kTextScalePrefix  = "Schriftgröße (";
const char* const kTextScaleLarger  = "\\(+) erhöhen";
const char* const kTextScaleReset   = "\\zurücksetzen";
const char* const kTextScaleSmaller = "\\(-) verringern";
const char* const kRememberPerspective = "Perspektive merken";
const char* const kRestorePerspective  = "Perspektive wiederherstellen";
const char* const kVexaTabTitle     = "Vexa Vortext";
const char* const kVarDefTabTitle   = "Vortexttabelle";
const char* const kMsgTextLeftOut   = "Das Ergebnisdokument enthält den Text der Position nicht. %s";
const char* const kSketchForDocument = "Die Skizze für das Ergebnisdokument";

// A menu separator.
const char* const kSeparatorText = "-------";
// Separators are added with this id and disabled.
const long kSeparatorId = 2048;

// Request index of the text-scale entries; the indexes that are followed by a separator.
const int kTextScaleIndex = 1;
// A single separator is added when any of these indexes is requested.
const int kSeparatorIndexes[] = { 2, 3, 4, 5, 10, 11, 12, 13 };

// Document names.
const char* const kRtfFiles = "rtfFiles";
const char* const kVarDef   = "vardef";
const char* const kVexa     = "Vexa";
// What the summary of the result document names besides the calculation's own warnings.
const char* const kNote     = "hinweis";
const char* const kNoteText = "text";

// Program codes whose first tab is not the variable sheet's.
const char* const kVexaProgram = "Vexa";
const char* const kEbzuProgram = "EBZU";

const char* const kSettingVexa = "bVexa";

// Highlighting of a picked sketch object.
const COLORREF kHighlightColour = RGB(192, 64, 64);
const long kFillSolid = 0;
const long kFillNone  = 3;

// Formulas of the sub-document that are calculated for the result document.
const COLORREF kFormulaColour = RGB(7, 13, 255);

// Picture names beside the result document.
const char* const kPicture2D = "2D.emf";
const char* const kPicture3D = "3D.bmp";

CString Translate(const char* pszText)
{
    return CString(TERVAN_Translate(kTrApp, kTrFile, kTrSection, pszText));
}

// When the setting is not stored, 0 is used, which means the variable sheet rather than the text.
int ReadVexaSetting()
{
    int nValue = 0;
    g_RegSettings.GetInt("", kSettingVexa, &nValue, 0);
    return nValue;
}

bool IsRequested(const SketchMenuRequest& request, int nIndex)
{
    // An index outside the request's entries counts as not requested instead of reading past the
    // array.
    return nIndex >= 0 && nIndex < SketchMenuRequest::COUNT && request.entries[nIndex];
}

// Adds the sketch entries to a 2D or 3D menu; a separator follows the text-scale entries when a
// later sketch entry of the separated group is asked for.
template <typename TGraph>
void AddSketchEntries(TGraph* pGraph, const ViewOptions& options, const SketchMenuRequest& request,
                      int ViewOptions::*ViewOptions::SketchSwitch::*pSwitch, double ViewOptions::*pScale)
{
    // Switch row 0 is placed before the text-scale entries; the other rows follow the separator.
    const ViewOptions::SketchSwitch& dimension = ViewOptions::kSketchSwitches[0];
    if (IsRequested(request, dimension.nIndex))
        pGraph->AddMenuItem(Translate(dimension.pszText), dimension.nId, TRUE, options.*(dimension.*pSwitch) != 0);
    if (IsRequested(request, kTextScaleIndex)) {
        CString strPercent;
        // For example, a scale of 1.25 gives "125%)". The doubled percent sign writes one literal
        // percent sign.
        strPercent.Format("%.0lf%%)", options.*pScale * 100.0);
        const CString strPrefix = Translate(kTextScalePrefix) + strPercent;
        pGraph->AddMenuItem(strPrefix + Translate(kTextScaleLarger), ViewOptions::ID_TEXT_LARGER, TRUE, FALSE);
        pGraph->AddMenuItem(strPrefix + Translate(kTextScaleReset), ViewOptions::ID_TEXT_RESET, TRUE, FALSE);
        pGraph->AddMenuItem(strPrefix + Translate(kTextScaleSmaller), ViewOptions::ID_TEXT_SMALLER, TRUE, FALSE);
    }
    // The break keeps the number of separators to at most one.
    for (int nIndex : kSeparatorIndexes) {
        if (IsRequested(request, nIndex)) {
            pGraph->AddMenuItem(kSeparatorText, kSeparatorId, FALSE, FALSE);
            break;
        }
    }
    // This starts at 1 because row 0 was already added above.
    for (int i = 1; i < ViewOptions::SKETCH_SWITCHES; ++i) {
        const ViewOptions::SketchSwitch& row = ViewOptions::kSketchSwitches[i];
        if (IsRequested(request, row.nIndex))
            pGraph->AddMenuItem(Translate(row.pszText), row.nId, TRUE, options.*(row.*pSwitch) != 0);
    }
}

// "<folder>\<result document's name up to its first dot><suffix>": beside the result document;
// empty without one.
CString PicturePath(const CString& strOutput, const char* pszSuffix)
{
    if (strOutput.IsEmpty())
        return CString();
    // Without a backslash, ReverseFind returns -1, so the folder is empty and the whole text is
    // the name. For example, "C:\pos\a.b.rtf" with "2D.emf" gives "C:\pos\a2D.emf".
    const int nSlash = strOutput.ReverseFind('\\');
    const CString strFolder = strOutput.Left(nSlash + 1);
    CString strName = strOutput.Mid(nSlash + 1);
    const int nDot = strName.Find('.');
    if (nDot >= 0)
        strName = strName.Left(nDot);
    // A name that begins with a dot leaves an empty stem, and then no path is made.
    if (strName.IsEmpty())
        return CString();
    return strFolder + strName + pszSuffix;
}
}

void CBaseData::FillGraphMenu2D(CVistrel2D* pGraph, const ViewOptions* pOptions, SketchMenuRequest request)
{
    if (pGraph == NULL || pOptions == NULL)
        return;
    // The member pointers select the 2D switch of each row and the 2D text scale.
    AddSketchEntries(pGraph, *pOptions, request, &ViewOptions::SketchSwitch::p2D, &ViewOptions::schriftgrad2d);
}

void CBaseData::FillGraphMenu3D(CVistrel3D* pGraph, const ViewOptions* pOptions, SketchMenuRequest request)
{
    if (pGraph == NULL || pOptions == NULL)
        return;
    // The 3D menu starts with the two perspective entries and a separator before the shared sketch
    // entries.
    pGraph->AddMenuItem(Translate(kRememberPerspective), ViewOptions::ID_REMEMBER_PERSPECTIVE, TRUE, FALSE);
    pGraph->AddMenuItem(Translate(kRestorePerspective), ViewOptions::ID_RESTORE_PERSPECTIVE, TRUE, FALSE);
    pGraph->AddMenuItem(kSeparatorText, kSeparatorId, FALSE, FALSE);
    AddSketchEntries(pGraph, *pOptions, request, &ViewOptions::SketchSwitch::p3D, &ViewOptions::schriftgrad3d);
}

void CBaseData::FillResultGraphicsMenu(CVistrel2D* pGraph, const ViewOptions* pOptions,
                                       SketchMenuRequest request)
{
    if (pGraph == NULL || pOptions == NULL)
        return;
    FillGraphMenu2D(pGraph, pOptions, request);
    // Result switch i uses request index FIRST_RESULT_INDEX + i and menu id FIRST_RESULT_ID + i,
    // after the whole 2D menu.
    for (int i = 0; i < ViewOptions::RESULT_SWITCHES; ++i) {
        const ViewOptions::ResultSwitch& row = ViewOptions::kResultSwitches[i];
        if (IsRequested(request, ViewOptions::FIRST_RESULT_INDEX + i))
            pGraph->AddMenuItem(Translate(row.pszText), ViewOptions::FIRST_RESULT_ID + i, TRUE,
                                pOptions->*(row.pSwitch) != 0);
    }
}

void CBaseData::BeginResultDiagram(CVistrel2D* pGraph)
{
}

CString* CBaseData::Export2DPicture(CString* pOut, CVistrel2D* pGraph, BOOL bWanted)
{
    CString strOutput;
    *pOut = bWanted ? PicturePath(*GetOutputFileName(&strOutput), kPicture2D) : CString();
    if (!pOut->IsEmpty()) {
        // The sketch is drawn without a control before HasSketch is asked.
        Draw2D(NULL);
        // Without a control nothing is saved, and a picture left by an earlier run must not
        // be named.
        if (!HasSketch() || pGraph == NULL) {
            pOut->Empty();
        } else {
            // A link under its name gives way to the picture, as under the document's.
            const CLinkUnderName link(*pOut);
            pGraph->SaveAsEmf(*pOut);
            link.TellReplaced(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kSketchForDocument));
        }
    }
    // pOut is returned so the caller can use it in place; it is empty whenever no picture was
    // saved.
    return pOut;
}

CString* CBaseData::Export3DPicture(CString* pOut, CVistrel3D* pGraph, BOOL bWanted)
{
    CString strOutput;
    *pOut = bWanted ? PicturePath(*GetOutputFileName(&strOutput), kPicture3D) : CString();
    if (!pOut->IsEmpty()) {
        Draw3D(NULL);
        // As for the 2D picture.
        if (!HasSketch() || pGraph == NULL) {
            pOut->Empty();
        } else {
            const CLinkUnderName link(*pOut);
            pGraph->SaveAsBitmap(*pOut);
            link.TellReplaced(TERVAN_Translate(kTrApp, kTrFile, kTrSection, kSketchForDocument));
        }
    }
    return pOut;
}

void CBaseData::HighlightGraphObject(CVistrel2D* pGraph, long nObjectId, bool bFilled, COLORREF crColour)
{
    if (pGraph == NULL)
        return;
    // The object highlighted before gets back the colour and fill that were remembered when it was
    // highlighted.
    if (m_nHighlightId != 0)
        pGraph->SetObjectColor(m_nHighlightId, static_cast<long>(m_crHighlightColour), 0,
                               m_bHighlightFilled ? kFillSolid : kFillNone);
    // An id of 0 only restores the previous object and keeps its id remembered, so a later call
    // restores it again.
    if (nObjectId != 0) {
        pGraph->SetObjectColor(nObjectId, static_cast<long>(kHighlightColour), 1, bFilled ? kFillSolid : kFillNone);
        m_nHighlightId = nObjectId;
        m_bHighlightFilled = bFilled;
        // crColour is the object's own colour, kept so that the next call can restore it; it is
        // not the highlight colour.
        m_crHighlightColour = crColour;
    }
}

bool CBaseData::ApplyDefaultCode(int& nCode, int nCodeDin, int nCodeEc, int nCodeSia, int nCodeEcna)
{
    // Only a template takes the default norm.
    if (!m_bIsTemplate)
        return false;
    const CString& strNorm = g_RegSettings.m_strDefaultNorm;
    const int nOld = nCode;
    // The comparison ignores case, and an unknown norm name leaves nCode as it was. For example,
    // "ec" when nCode already equals nCodeEc returns false, because nothing changed.
    if (strNorm.CompareNoCase("DIN") == 0)
        nCode = nCodeDin;
    else if (strNorm.CompareNoCase("EC") == 0)
        nCode = nCodeEc;
    else if (strNorm.CompareNoCase("SIA") == 0)
        nCode = nCodeSia;
    else if (strNorm.CompareNoCase("ECNA") == 0)
        nCode = nCodeEcna;
    return nCode != nOld;
}

bool CBaseData::ApplyDefaultNorm(int nCodeDin, int nCodeEc, int nCodeSia, int nCodeEcna)
{
    return ApplyDefaultCode(m_nNorm, nCodeDin, nCodeEc, nCodeSia, nCodeEcna);
}

bool CBaseData::ApplyDefaultLkNorm(int nCodeDin, int nCodeEc, int nCodeSia, int nCodeEcna)
{
    return ApplyDefaultCode(m_nLkNorm, nCodeDin, nCodeEc, nCodeSia, nCodeEcna);
}

const char* CBaseData::GetVortextTabTitle()
{
    // The tab title follows the same setting that chooses between the text and the variable sheet.
    return TERVAN_Translate(kTrApp, kTrFile, kTrSection, ReadVexaSetting() ? kVexaTabTitle : kVarDefTabTitle);
}

void CBaseData::WriteVariableSheetRtf()
{
    // A Vexa position writes no sheet here.
    if (m_strProgName == kVexaProgram)
        return;
    // Never the position file itself, whatever its name.
    const CString strTemp = DerivePositionFilePath(NORVIK_GetCompleteFileName(m_hDoc), ".tmp.rtf");
    if (strTemp.IsEmpty())
        return;
    // The text document, where it takes the sheet's place.
    if (!OutputHoldsVariableSheet()) {
        if (!OutputHoldsText())
            return;
        // The text's formulas are calculated, marked in kFormulaColour, before its RTF is written.
        CalculateOwnSubDocument(kFormulaColour, &m_subDoc);
        WriteSubDocumentRtf(strTemp, 1, m_nPage, NULL, m_subDoc.m_rtfText);
    }
    else {
        m_varDef.WriteRtf(strTemp, FALSE);
    }
    // The temporary file is stored in the document under rtfFiles/vardef and then removed.
    const int hRtfFiles = FindOrAddChild(NORVIK_GetRootElement(m_hDoc), kRtfFiles);
    NORVIK_StoreFileInAttr(hRtfFiles, kVarDef, strTemp, 1);
    RemoveFileEntry(strTemp);
}

bool CBaseData::OutputHoldsVariableSheet()
{
    if (m_strProgName == kVexaProgram || m_varDef.GetEntryCount() == 0)
        return false;
    // A position read without the editor page (a calculation without dialog) has its sheet
    // but no document: the sheet's output is not dropped then. Neither is it for the sheet shown
    // as a text and not edited, which the position does not store.
    const bool bHasText = m_subDoc.m_rtfText.GetCount() == 1 && !m_subDoc.m_bFromSheet;
    // The sheet goes to the output when the setting is off, for EBZU, or when there is no stored
    // text. For example, a sheet shown as text and never edited gives bHasText false, so the sheet
    // is output.
    return !ReadVexaSetting() || m_strProgName == kEbzuProgram || !bHasText;
}

bool CBaseData::OutputHoldsText()
{
    const bool bHasText = m_subDoc.m_rtfText.GetCount() == 1 && !m_subDoc.m_bFromSheet;
    // This requires the negation of OutputHoldsVariableSheet, so at most one of the two holds at a
    // time.
    return m_strProgName != kVexaProgram && !OutputHoldsVariableSheet() && ReadVexaSetting() &&
           m_strProgName != kEbzuProgram && !m_subDoc.m_bEmpty && bHasText;
}

void CBaseData::GetPicturesLeftOutNotes(CStringArray& notes)
{
    // The list is cleared even when no sheet is output, so stale notes never remain.
    notes.RemoveAll();
    if (OutputHoldsVariableSheet())
        m_varDef.GetPicturesLeftOut(notes);
}

CString CBaseData::GetTextLeftOutNote()
{
    // The note is given only when the setting chooses the text and the text was left unread. The
    // reason comes from the sub-document.
    if (m_strProgName == kVexaProgram || m_strProgName == kEbzuProgram || !ReadVexaSetting() ||
        !m_subDoc.HoldsUnreadText())
        return CString();
    CString strNote;
    strNote.Format(Translate(kMsgTextLeftOut), (LPCSTR)m_subDoc.GetUnreadReason());
    return strNote;
}

CString CBaseData::GetAngleUnitNote()
{
    // Nothing is evaluated while the setting names a unit.
    const std::string& strWarning = GetAngleUnitWarning();
    // An empty warning ends the check before any formula is looked at.
    if (strWarning.empty())
        return CString();
    std::vector<const CDouble*> values;
    GetFormulaValues(values);
    // The loop stops at the first value that uses the unnamed angle unit.
    bool bUsed = m_varDef.UsesUnnamedAngleUnit();
    for (size_t i = 0; i < values.size() && !bUsed; ++i)
        bUsed = values[i]->UsesUnnamedAngleUnit();
    // The text document's formulas, where the result document holds it.
    if (!bUsed && OutputHoldsText())
        bUsed = m_subDoc.UsesUnnamedAngleUnit();
    return bUsed ? CString(strWarning.c_str()) : CString();
}

void CBaseData::GetFormulaValues(std::vector<const CDouble*>& values) const
{
    // The load transfers' formula values are appended after the input values.
    GetInputValues(values);
    for (INT_PTR i = 0; i < m_loadTransfers.GetSize(); ++i)
        m_loadTransfers[i].FormulaValues(values);
}

bool CBaseData::InputCallsAngleFunction() const
{
    std::vector<const CDouble*> values;
    GetFormulaValues(values);
    for (const CDouble* pValue : values) {
        if (pValue->CallsAngleFunction())
            return true;
    }
    // The sheet and the text are asked even when the text does not go to the output.
    return m_varDef.CallsAngleFunction() || m_subDoc.CallsAngleFunction();
}

void CBaseData::WriteOutputNotes(const CStringArray& notes)
{
    const int hRoot = NORVIK_GetRootElement(m_hDoc);
    // With no notes, no rtfFiles element is created.
    if (hRoot == 0 || notes.GetSize() == 0)
        return;
    const int hRtfFiles = FindOrAddChild(hRoot, kRtfFiles);
    // Each note gets its own new element. Notes already present in the document are kept.
    for (INT_PTR i = 0; i < notes.GetSize(); ++i)
        NORVIK_SetString(NORVIK_AddChildElement(hRtfFiles, kNote), kNoteText, notes[i]);
}

void CBaseData::CopyVarDefAndSubDocument(int hSource, int hTarget)
{
    // Only the elements the source has replace the target's. A target element whose name the
    // source lacks stays as it is.
    for (const char* pszName : { kVarDef, kVexa }) {
        const int hFrom = NORVIK_FindFirstChild(hSource, pszName);
        if (hFrom == 0)
            continue;
        // All of the target's elements of that name go before the clone, so it ends up with
        // exactly one.
        NORVIK_DeleteAllElements(hTarget, pszName);
        NORVIK_CloneElementTree(NORVIK_AddChildElement(hTarget, pszName), hFrom);
    }
}

bool CBaseData::HasPageContent()
{
    // With the setting on, a non-empty text counts as content. Otherwise at least one sheet entry
    // is needed.
    if (ReadVexaSetting())
        return !m_subDoc.m_bEmpty;
    return m_varDef.GetEntryCount() > 0;
}

CString CBaseData::NormTextOf(int nNorm)
{
    // The second argument is always 0 here.
    return GetNormText(nNorm, 0);
}

/*
 * Holds the base behaviour of a position's data object. The constructor wires the variable sheet,
 * sub-document and load-combination data back to this object. A static table of free functions
 * lets the sub-document reach its owner's sheet, parser, document handle and window state. The
 * object keeps the parser's variables in step with the sheet, stores tab annotations as attributes
 * of an "annotations" element, and remembers the last tab shown per document handle. Most
 * overridables do nothing here or return a fixed answer.
 */
#include "CBaseData.h"

#include <algorithm>
#include <cfloat>

#include <norvik.h>

#include "CRegSettings.h"

namespace
{
// Settings.
const char* const kSettingVexa         = "bVexa";
const char* const kSettingAlwaysVexaTab = "bAlwaysVexaTab";

// Document names.
const char* const kAnnotations = "annotations";
const char* const kJustLoaded  = "bJustLoaded";

// Size of the hash table of the tab memory.
const UINT kTabMapHashSize = 17;

// nValue starts at 0, so a setting that is not stored or cannot be read counts as off.
int ReadIntSetting(const char* pszName)
{
    int nValue = 0;
    g_RegSettings.GetInt("", pszName, &nValue, 0);
    return nValue;
}

// What the sub-document asks of its position.
void AddOlderImportedValue(CBaseData* pOwner, int hElement)
{
    // The entry gets format 0, two digits and text height 0 before its value is read from the
    // element, then joins the sheet's entries.
    CVarDef::CVarDefImpVal* pEntry = new CVarDef::CVarDefImpVal;
    pEntry->format = 0;
    pEntry->digits = 2;
    pEntry->textHeight = 0;
    pEntry->impVal.ReadXml(hElement);
    pOwner->m_varDef.m_entries.Add(pEntry);
}

// Each under its source's group: the path up to its last backslash, then its name here.
void DefineImportedValues(CBaseData* pOwner)
{
    CArray<CImportData::ImpVal, const CImportData::ImpVal&> values;
    pOwner->m_varDef.GetImportedValues(values);
    for (INT_PTR i = 0; i < values.GetSize(); ++i) {
        const CImportData::ImpVal& value = values[i];
        // The source's group is kept and only the last segment is replaced: varPath "A\B\x" with
        // varName "y" gives "A\B\y"; a path without a backslash gives just "y".
        const int nSlash = value.varPath.ReverseFind('\\');
        const CString strName = (nSlash >= 0 ? value.varPath.Left(nSlash + 1) : CString()) + value.varName;
        pOwner->m_parser.SetVariable(strName, value.desc, value.unit, value.value);
    }
}

void RefreshImportedValues(CBaseData* pOwner)
{
    pOwner->m_varDef.RefreshImportedValues();
}

int GetDocument(const CBaseData* pOwner)
{
    return pOwner->m_hDoc;
}

CTRXParser* GetParser(CBaseData* pOwner)
{
    return &pOwner->m_parser;
}

BOOL IsInWindow(const CBaseData* pOwner)
{
    return pOwner->m_bInWindow ? TRUE : FALSE;
}

// The functions are in the order of CVexaSubData::OwnerFunctions' fields. Every constructed
// CBaseData installs this same table through the static SetOwnerFunctions.
const CVexaSubData::OwnerFunctions kSubDocumentOwner = { &AddOlderImportedValue, &DefineImportedValues,
                                                         &RefreshImportedValues, &GetDocument, &GetParser,
                                                         &IsInWindow };
}

// m_fRangeMin at FLT_MAX and m_fRangeMax at -FLT_MAX make the range empty (min > max), so the
// first UpdateRange sets both ends to its value.
CBaseData::CBaseData()
    : m_nSelResult(-1), m_bInCalc(0), m_hDoc(0), m_bWithLk(1), m_tabByDoc(10), m_dVersion(0.0),
      m_nErrors(0), m_nMaterialGroup(0), m_nNorm(0), m_nLaenderCode(0), m_nLkNorm(0),
      m_bIsTemplate(0), m_bWendrix(false), m_nPage(1), m_bDickeLinie(false), m_graphs2D(10),
      m_graphs3D(10), m_nHighlightId(0), m_bHighlightFilled(false), m_crHighlightColour(0),
      m_nShownDiagram(-1), m_bPlauV2(false), m_bSilent(false), m_bInWindow(false), m_bReadRefused(false), m_nRefusedTab(-1), m_bOutputStale(false), m_bReadingSaid(false), m_fRangeMin(FLT_MAX), m_fRangeMax(-FLT_MAX)
{
    // The hash size is set before any entry is added to the tab map.
    m_tabByDoc.InitHashTable(kTabMapHashSize);
    // The sheet, sub-document and load-combination data point back into this object, which is why
    // copying is deleted.
    m_varDef.m_pSubDoc = &m_subDoc;
    CVexaSubData::SetOwnerFunctions(&kSubDocumentOwner);
    m_subDoc.m_pOwner = this;
    m_lkData.m_pOwner = this;
    // The colour scheme is loaded at construction, so drawing colours are set before the first
    // sketch.
    RefreshColorScheme();
}

CBaseData::~CBaseData()
{
}

void CBaseData::UpdateVariables()
{
    // The parser is cleared first, so variables deleted from the sheet do not linger.
    m_parser.Clear();
    const int bVexa = ReadIntSetting(kSettingVexa);

    CStringArray names;
    CStringArray descriptions;
    CStringArray units;
    CArray<double, double> values;
    // The four arrays are filled in parallel, with entry i of each describing the same variable.
    m_varDef.GetVariables(names, descriptions, units, values, FALSE);
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        m_parser.SetVariable(names[i], descriptions[i], units[i], values[i]);

    // With the setting "bVexa", the sub-document's imported values are applied after the sheet's
    // variables are defined.
    if (bVexa)
        m_subDoc.ApplyImportedValues(FALSE);
}

void CBaseData::ResetInput()
{
    m_nSelResult = -1;
    m_strMessage.Empty();
    m_parser.Clear();
    // Clear is followed by relinking the parser to g_DefaultParser.
    m_parser.m_pLinkedParser = &g_DefaultParser;
    m_varDef.RemoveAll();
    m_subDoc.Clear();
    m_nPage = 1;
    m_freeText.Empty();
}

void CBaseData::RefreshPreview(int nFlags)
{
}

void CBaseData::Draw2D(CVistrel2D* pGraph)
{
}

void CBaseData::Draw3D(CVistrel3D* pGraph)
{
}

bool CBaseData::HasSketch()
{
    // The base assumes there is always something to sketch.
    return true;
}

void CBaseData::CompleteInput(CStringArray&, std::vector<WarningCause>&)
{
}

void CBaseData::GetStandingNotes(CStringArray&, std::vector<WarningCause>&)
{
}

void CBaseData::GetInputValues(std::vector<const CDouble*>&) const
{
}

void CBaseData::ReservedHook1(int n)
{
}

void CBaseData::ReservedHook2(int n)
{
}

int CBaseData::ReservedQuery(int n1, int n2)
{
    return 0;
}

void CBaseData::SetViewMode(CVistrel2D* pGraph, int nObjectId)
{
}

void CBaseData::ReservedHook3(int n1, int n2, int n3, int n4, int n5, int n6, int n7, int n8, int n9)
{
}

void CBaseData::ReservedHook4(int n)
{
}

void CBaseData::ReservedHook5(int n1, int n2)
{
}

void CBaseData::PrepareOutput()
{
}

bool CBaseData::CheckPlausibilityV2(CPlauCtrlV2* pMessages, int nFlags)
{
    return true;
}

CBaseData::CAnnotation CBaseData::MakeAnnotation(int nId, const char* pszName, const char* pszText)
{
    return CAnnotation{ nId, CString(pszName), CString(pszText) };
}

void CBaseData::SetAnnotationList(std::initializer_list<CAnnotation> entries)
{
    m_annotations.assign(entries.begin(), entries.end());
}

void CBaseData::GetAnnotation(int nId, CString* pText) const
{
    // A null pText is ignored. Otherwise the text is emptied first, so an unknown id leaves it
    // empty.
    if (pText == NULL)
        return;
    pText->Empty();
    for (const CAnnotation& annotation : m_annotations) {
        if (annotation.m_nId == nId) {
            *pText = annotation.m_strText;
            return;
        }
    }
}

void CBaseData::SetAnnotation(int nId, CString strText)
{
    for (CAnnotation& annotation : m_annotations) {
        if (annotation.m_nId == nId) {
            annotation.m_strText = strText;
            return;
        }
    }
}

int CBaseData::WriteAnnotations(int hInput)
{
    // An empty list writes nothing and adds no "annotations" element.
    if (m_annotations.empty())
        return 0;
    const int hAnnotations = FindOrAddChild(hInput, kAnnotations);
    for (const CAnnotation& annotation : m_annotations)
        NORVIK_SetString(hAnnotations, annotation.m_strName, annotation.m_strText);
    return static_cast<int>(m_annotations.size());
}

int CBaseData::ReadAnnotations(int hInput)
{
    // Without the element every annotation keeps its current text and 0 is returned.
    const int hAnnotations = NORVIK_FindFirstChild(hInput, kAnnotations);
    if (hAnnotations == 0)
        return 0;
    for (CAnnotation& annotation : m_annotations)
        annotation.m_strText = NORVIK_GetString(hAnnotations, annotation.m_strName);
    return static_cast<int>(m_annotations.size());
}

int CBaseData::GetStartTab(int nDefaultTab)
{
    const int hRoot = NORVIK_GetRootElement(m_hDoc);
    // The flag is read before the "bAlwaysVexaTab" check. With that setting it is not deleted, so
    // it still applies once the setting is off.
    const int bJustLoaded = NORVIK_GetInt(hRoot, kJustLoaded);
    if (ReadIntSetting(kSettingAlwaysVexaTab))
        return 0;
    if (bJustLoaded) {
        // Deleting the flag makes later calls for this document return its remembered tab.
        NORVIK_DeleteAttr(hRoot, kJustLoaded);
        return nDefaultTab;
    }
    int nTab = nDefaultTab;
    // Lookup leaves nTab at nDefaultTab when no tab was stored for this handle.
    m_tabByDoc.Lookup(m_hDoc, nTab);
    return nTab;
}

void CBaseData::SetLastTab(int nTab)
{
    // operator[] adds the handle or overwrites its earlier tab.
    m_tabByDoc[m_hDoc] = nTab;
}

void CBaseData::RefreshColorScheme()
{
    m_drawColors.Load();
    // Exactly SLOT_COUNT colours are copied into the global DrawColorTable used for drawing.
    std::copy(m_drawColors.m_colors, m_drawColors.m_colors + CDrawColors::SLOT_COUNT, DrawColorTable);
}

int CBaseData::FindOrAddChild(int hParent, const char* pszName)
{
    // A zero parent gives 0 without calling the document library.
    if (hParent == 0)
        return 0;
    const int hChild = NORVIK_FindFirstChild(hParent, pszName);
    return hChild != 0 ? hChild : NORVIK_AddChildElement(hParent, pszName);
}

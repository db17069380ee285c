// CBaseData: reading and writing the common part of the position document.
#include "CBaseData.h"

#include <afxwin.h>

#include <algorithm>
#include <vector>

#include <norvik.h>
#include <tervan.h>

#include "CProgDB.h"
#include "DebugUser.h"
#include "CRegSettings.h"

namespace
{
// Texts, translation section "BaseData".
const char* const kTrApp     = "TRX Eingabe";
const char* const kTrFile    = "kalvon_i_common";
const char* const kTrSection = "BaseData";
const char* const kMsgNewerFile =
    "Die einzulesende Datei ist mit der Version %.2lf\ndes Programms TR-%s erstellt worden.\n"
    "Das Programm liegt jedoch in Version %.2lf vor.\n\n"
    "Es wird versucht, die Datei einzulesen, Sie sollten jedoch alle\n"
    "anderen geöffneten Positionen sichern und die Eingaben dieser\n"
    "Position überprüfen!";

// Document names: root attributes and children.
const char* const kProgName   = "progname";
const char* const kModuleName = "modulename";
const char* const kVersion    = "version";
const char* const kInfo       = "info";
const char* const kInput      = "input";
const char* const kExports    = "exports";
const char* const kValue      = "value";
const char* const kVexa       = "Vexa";
const char* const kColors     = "colors";
// "info"
const char* const kComment       = "comment";
const char* const kOwner         = "owner";
const char* const kCreationDate  = "creationdate";
const char* const kLastUser      = "lastuser";
const char* const kErrors        = "errors";
const char* const kMaterialGroup = "materialgroup";
const char* const kNorm          = "norm";
const char* const kLaenderCode   = "laendercode";
const char* const kLkNorm        = "lknorm";
const char* const kModularisieren = "bModularisieren";
const char* const kIsTemplate    = "bIsTemplate";
const char* const kWendrix       = "Wendrix";
const char* const kProgDesc      = "progDesc";
// "input"
const char* const kPage       = "nPage";
const char* const kFreeText   = "freeText";
const char* const kPosDesc    = "posDesc";
const char* const kDickeLinie = "dickeLinie";

// Program codes whose documents are the document editor's own.
const char* const kVexaProgram = "Vexa";
const char* const kEbzuProgram = "EBZU";

// A staircase file of version 12.0 is one of version 7.0.
const char* const kXamuProgram = "XAMU";
const double kXamuWrongVersion = 12.0;
const double kXamuVersion = 7.0;

const char* const kSettingVexa = "bVexa";

// The user colours a document's "colors" element may carry, and their slots of the colour table.
struct ColourSlot
{
    const char* pszName;
    int nSlot;
};
const ColourSlot kDocumentColours[] = {
    { "rgb4", 10 }, { "rgb5", 8 }, { "rgb6", 1 }, { "rgb7", 5 }, { "rgb8", 11 }, { "rgb9", 7 },
};

CString Translate(const char* pszText)
{
    return CString(TERVAN_Translate(kTrApp, kTrFile, kTrSection, pszText));
}
}

void CBaseData::ReadDocument(int hDoc)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    if (hRoot == 0)
        return;
    m_bReadingSaid = false;

    m_strProgName = NORVIK_GetString(hRoot, kProgName);
    m_strModuleName = NORVIK_GetString(hRoot, kModuleName);
    m_dVersion = NORVIK_GetDouble(hRoot, kVersion);
    if (m_strProgName == kXamuProgram && m_dVersion == kXamuWrongVersion)
        m_dVersion = kXamuVersion;

    const CProgDB::CProgEntry* pEntry = g_ProgDB.FindProgram(m_strProgName, m_strModuleName);
    if (pEntry != NULL && m_dVersion > pEntry->m_dProgVersion) {
        CString strText;
        strText.Format(Translate(kMsgNewerFile), m_dVersion, (LPCSTR)m_strProgName,
                       pEntry->m_dProgVersion);
        AfxMessageBox(strText, MB_OK);
    }

    const int hInfo = NORVIK_FindFirstChild(hRoot, kInfo);
    if (hInfo == 0)
        return;

    const int hInput = NORVIK_FindFirstChild(hRoot, kInput);
    if (hInput != 0) {
        m_nPage = NORVIK_GetInt(hInput, kPage);
        m_freeText = NORVIK_GetString(hInput, kFreeText);
        m_strPosDesc = NORVIK_GetString(hInput, kPosDesc);
        m_bDickeLinie = NORVIK_GetInt(hInput, kDickeLinie) != 0;
    }

    m_strComment = NORVIK_GetString(hInfo, kComment);
    m_strOwner = NORVIK_GetString(hInfo, kOwner);
    m_strCreationDate = NORVIK_GetString(hInfo, kCreationDate);
    m_strLastUser = NORVIK_GetString(hInfo, kLastUser);
    m_nErrors = NORVIK_GetInt(hInfo, kErrors);
    m_nMaterialGroup = NORVIK_GetInt(hInfo, kMaterialGroup);
    m_nNorm = NORVIK_GetInt(hInfo, kNorm);
    m_nLaenderCode = NORVIK_GetInt(hInfo, kLaenderCode);
    m_nLkNorm = NORVIK_GetInt(hInfo, kLkNorm);
    m_bIsTemplate = NORVIK_GetInt(hInfo, kIsTemplate);
    m_bWendrix = NORVIK_GetInt(hInfo, kWendrix) != 0;

    m_varDef.ReadXml(hInput);

    const int hVexa = NORVIK_FindFirstChild(hInput, kVexa);
    if (hVexa != 0) {
        // Without a window the text goes to the result document alone: no control lays it out.
        m_subDoc.SetReadWithoutControl(m_bSilent ? TRUE : FALSE);
        m_subDoc.ReadXml(hVexa);
    }

    ConvertVarDefToSubDocument();

    if (m_bWithLk) {
        m_lkData.ReadXml(hInput);
        m_lkData.SetNorm(m_nLkNorm);
    }

    m_loadTransfers.ReadLoadTransfers(hInput);
    m_loadTransfers.m_pOwner = this;
    m_loadTransfers.m_bDiagnostics = IsDebugUser();
    m_loadTransfers.RecalcLoadTransfers();

    // The stored result is no input: a number of it that is no number refuses nothing. Such a
    // result no longer matches what its calculation stored and is calculated again.
    const bool bInputRefused = NORVIK_GetBadNumber(hDoc, NULL, NULL, NULL) != 0;
    ReadResults(hDoc);
    if (!bInputRefused)
        NORVIK_ClearBadNumber(hDoc);

    if (hInput != 0)
        ReadAnnotations(hInput);

    const int hColors = NORVIK_FindFirstChild(hRoot, kColors);
    if (hColors != 0) {
        for (const ColourSlot& colour : kDocumentColours)
            DrawColorTable[colour.nSlot] = static_cast<COLORREF>(NORVIK_GetInt(hColors, colour.pszName));
    }
}

int CBaseData::WriteSubDocument(int hInput, int hExports, std::vector<int>* pOffered)
{
    // A text that was not read stays in the file as it is, and its last values stay offered:
    // nothing is written in its place.
    if (m_subDoc.HoldsUnreadText())
        return m_subDoc.WriteUnread(FindOrAddChild(hInput, kVexa), hExports, pOffered);
    // The sheet shown as a text is no input of the user's until he edits it: the position stays
    // as it was stored, and its calculation with it.
    if (m_subDoc.m_bFromSheet)
        return m_subDoc.m_rtfText.GetCount();
    if (m_subDoc.m_rtfText.GetCount() == 1)
        return m_subDoc.WriteXml(FindOrAddChild(hInput, kVexa), hExports, pOffered);
    return m_subDoc.m_rtfText.GetCount();
}

int CBaseData::WriteOfferedValues(int hRoot, int hInput)
{
    const int hExports = FindOrAddChild(hRoot, kExports);
    std::vector<int> offered;
    m_varDef.WriteExports(hExports, &offered);
    const int nResult = WriteSubDocument(hInput, hExports, &offered);
    // A row deleted, unticked or renamed, a value taken out of the text's list or whose formula
    // is gone: what an earlier write offered of it goes. Each value is written in place, so the
    // values kept stay where they were.
    std::sort(offered.begin(), offered.end());
    std::vector<int> gone;
    for (int h = NORVIK_FindFirstChild(hExports, kValue); h != 0; h = NORVIK_FindNextChild(h, kValue)) {
        if (!std::binary_search(offered.begin(), offered.end(), h))
            gone.push_back(h);
    }
    for (const int h : gone)
        NORVIK_DeleteElement(h);
    return nResult;
}

bool CBaseData::ConvertVarDefToSubDocument()
{
    int bVexa = 0;
    g_RegSettings.GetInt("", kSettingVexa, &bVexa, 0);
    if (m_strProgName == kVexaProgram || m_strProgName == kEbzuProgram || !bVexa || m_varDef.GetEntryCount() == 0 ||
        !m_subDoc.m_bEmpty || m_subDoc.HoldsUnreadText() || m_subDoc.m_pEditorPage == NULL)
        return false;
    m_varDef.ConvertToSubDocument(m_subDoc);
    return !m_subDoc.m_bEmpty;
}

void CBaseData::WriteDocument(int hDoc)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    if (hRoot == 0)
        return;

    NORVIK_SetString(hRoot, kProgName, m_strProgName);
    NORVIK_SetString(hRoot, kModuleName, m_strModuleName);

    const CProgDB::CProgEntry* pEntry = g_ProgDB.FindProgram(m_strProgName, m_strModuleName);
    if (pEntry != NULL)
        m_dVersion = pEntry->m_dProgVersion;
    CString strVersion;
    strVersion.Format("%.2lf", m_dVersion);
    NORVIK_SetString(hRoot, kVersion, strVersion);

    const int hInfo = FindOrAddChild(hRoot, kInfo);
    NORVIK_SetString(hInfo, kComment, m_strComment);
    NORVIK_SetString(hInfo, kOwner, m_strOwner);
    NORVIK_SetString(hInfo, kCreationDate, m_strCreationDate);
    NORVIK_SetString(hInfo, kLastUser, m_strLastUser);
    NORVIK_SetInt(hInfo, kErrors, m_nErrors);
    NORVIK_SetInt(hInfo, kMaterialGroup, m_nMaterialGroup);
    NORVIK_SetInt(hInfo, kNorm, m_nNorm);
    NORVIK_SetInt(hInfo, kLaenderCode, m_nLaenderCode);
    NORVIK_SetInt(hInfo, kLkNorm, m_nLkNorm);
    // The suite runs in modular mode; a catalogued program says so itself.
    NORVIK_SetInt(hInfo, kModularisieren, pEntry == NULL || pEntry->m_bModularisieren ? 1 : 0);
    NORVIK_SetInt(hInfo, kIsTemplate, 0);
    NORVIK_SetInt(hInfo, kWendrix, 0);
    m_bWendrix = false;
    if (pEntry != NULL)
        NORVIK_SetString(hInfo, kProgDesc, pEntry->m_strRawProgName);

    const int hInput = FindOrAddChild(hRoot, kInput);
    m_varDef.WriteXml(hInput);

    WriteOfferedValues(hRoot, hInput);

    NORVIK_SetInt(hInput, kPage, m_nPage);
    NORVIK_SetString(hInput, kFreeText, m_freeText);
    NORVIK_SetString(hInput, kPosDesc, m_strPosDesc);
    NORVIK_SetInt(hInput, kDickeLinie, m_bDickeLinie ? 1 : 0);

    if (m_bWithLk)
        m_lkData.WriteXml(hInput);
    m_loadTransfers.WriteLoadTransfers(hInput);
    WriteAnnotations(hInput);
}

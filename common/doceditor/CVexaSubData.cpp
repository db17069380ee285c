/*
 * Stores one position's text document in a NORVIK element, runs its macros in a MAKREL script
 * session and offers its export values to other positions. ReadXml takes the binary RTF text,
 * script, dialog settings and value lists, or keeps a clone of the whole element when the text
 * cannot be read; WriteXml writes them back, and WriteUnread writes the kept clone instead. Every
 * instance reaches its owning position only through the function table shared in
 * g_pOwnerFunctions. DecideOwnScript, which runs during reading, decides whether LoadMacros hands
 * the document's own script to the session, and ApplyImportedValues reuses m_evaluation while the
 * text and the parser's variables are unchanged.
 */
#include "CVexaSubData.h"

#include <afxwin.h>

#include <cmath>
#include <limits>
#include <vector>

#include <makrel.h>
#include <norvik.h>

#include "CDocumentScriptTrust.h"
#include "CFingerPrint.h"
#include "CRegSettings.h"
#include "EditMacroFile.h"
#include "FormulaEvaluation.h"
#include "FormulaFunctions.h"
#include "FormulaRecognition.h"
#include "NormalizeFormula.h"
#include "RtfForControl.h"
#include "SystemFolders.h"
#include "WriteExportValue.h"

namespace
{
// Attributes and children of the "Vexa" element.
const char* const kPage = "iPage";
const char* const kRtfData = "rtfData";
const char* const kScript = "VBScript";
const char* const kIsEmpty = "isEmpty";
const char* const kTableProp = "tableProp";
const char* const kSearch = "searchReplaceSettings";
const char* const kSearchStr = "searchStr";
const char* const kReplaceStr = "replaceStr";
const char* const kWord = "bWord";
const char* const kCase = "bCase";
const char* const kDirection = "bDirection";
const char* const kImport = "matImportSettings";
const char* const kLastPath = "lastPath";
const char* const kLastObj = "lastObj";
const char* const kPathCheck = "pathCheck";
const char* const kPath = "path";
const char* const kCheck = "check";
const char* const kExportValues = "exportValues";
const char* const kExportValue = "exportValue";
const char* const kInputValues = "inputValues";
const char* const kInputValue = "inputValue";
const char* const kImportValues = "importValues";
const char* const kImportValue = "importValue";
// "exportValue", "inputValue"
const char* const kDesc = "desc";
const char* const kVarName = "varName";
const char* const kVal = "val";
const char* const kUnit = "unit";

// Settings, section "Vexa".
const char* const kSection = "Vexa";
const char* const kTrxMacroFile = "trxMacroFile";
const char* const kUserMacroFile = "userMacroFile";

// Sizes of m_pathChecks: the hash table size (set before any insertion) and the map's allocation
// block size.
const int kPathCheckHashSize = 513;
const int kPathCheckBlockSize = 10;

// Shown once after a read; %s is the comma-separated list of refused value names.
const char* const kMsgRefusedValues =
    "Gespeicherte Werte des Textdokuments sind keine Zahlen (\"nan\", \"inf\") und wurden nicht übernommen: %s. "
    "Sie gelten als 0, bis das Dokument sie neu berechnet.";
const char* const kMsgDamagedText = "Der Text der Position ist beschädigt und kann nicht gelesen werden.";
// Appended to the reason when ReadXml keeps the element unread; the reason without it goes to
// m_strUnreadReason.
const char* const kMsgTextNotRead =
    "\nDie Position wird ohne ihren Text geöffnet; in der Datei bleibt er unverändert."
    "\nSeine Werte werden nicht neu berechnet: es gelten die zuletzt gespeicherten.";

// One table for all instances, set by SetOwnerFunctions; while NULL, every owner call is skipped.
const CVexaSubData::OwnerFunctions* g_pOwnerFunctions = NULL;

// Indexed by hook kind minus one, so HOOK_INIT_DOCUMENT (1) calls "OnInitDocument"; the order must
// follow the enum.
const char* const kHookNames[] = { "OnInitDocument", "OnExitDocument", "OnStartCalculation", "OnEndCalculation" };

// A binary attribute whole; FALSE when it is there but cannot be read as binary data.
BOOL ReadBinary(int hElement, const char* pszName, std::vector<char>& bytes)
{
    bytes.clear();
    // With no binary length, the attribute counts as read (and empty) only when its string form is
    // empty too; anything else there is not binary data.
    const int nLength = NORVIK_GetBinDataLength(hElement, pszName);
    if (nLength <= 0)
        return *NORVIK_GetString(hElement, pszName) == '\0';
    bytes.resize(static_cast<size_t>(nLength));
    // Succeeds only when all nLength bytes were copied.
    return NORVIK_GetBinDataN(hElement, pszName, bytes.data(), nLength) == nLength;
}

// Empties an element: no attribute, no child.
void EmptyElement(int hElement)
{
    // Each pass fetches the first child again, because deleting one moves the next into first
    // place.
    while (const int hChild = NORVIK_GetFirstChild(hElement))
        NORVIK_DeleteElement(hChild);
    // The loop stops when a delete fails; otherwise the same attribute would come back first
    // forever.
    while (const int hAttr = NORVIK_GetFirstAttrHandle(hElement)) {
        if (!NORVIK_DeleteAttr(hElement, CString(NORVIK_GetAttrNameByHandle(hAttr))))
            break;
    }
}

// Removes a child and adds it anew, empty.
int ReplaceChild(int hParent, const char* pszName)
{
    // Deleting every child of that name first keeps repeated writes from piling up duplicates.
    NORVIK_DeleteAllElements(hParent, pszName);
    return NORVIK_AddChildElement(hParent, pszName);
}

// strRefused collects the names of values whose stored number was refused.
void ReadValues(int hParent, const char* pszList, const char* pszItem,
                CArray<CVexaSubData::CVariableDef, const CVexaSubData::CVariableDef&>& values, CString& strRefused)
{
    const int hList = NORVIK_FindFirstChild(hParent, pszList);
    // hList is checked in the condition, so a missing list reads as no values.
    for (int h = NORVIK_FindFirstChild(hList, pszItem); hList != 0 && h != 0; h = NORVIK_FindNextChild(h, pszItem)) {
        CVexaSubData::CVariableDef value;
        // A refused value is still added, with the 0.0 of its constructor: "nan" stored for x adds
        // x as 0 and strRefused becomes "x"; a second refused y makes it "x, y".
        if (!value.ReadXml(h))
            strRefused += (strRefused.IsEmpty() ? "" : ", ") + value.varName;
        values.Add(value);
    }
}

void WriteValues(int hParent, const char* pszList, const char* pszItem,
                 const CArray<CVexaSubData::CVariableDef, const CVexaSubData::CVariableDef&>& values)
{
    // The list is rebuilt whole, so items from an earlier write that are no longer in values
    // disappear.
    const int hList = ReplaceChild(hParent, pszList);
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
        values[i].WriteXml(NORVIK_AddChildElement(hList, pszItem));
}

// Offers the values to other positions under the exports element, each by its description
// (its name when it has none); what an earlier write offered of the withdrawn ones goes. The
// elements written are appended to pOffered when given.
void OfferExportValues(int hExports, const CArray<CVexaSubData::CVariableDef, const CVexaSubData::CVariableDef&>& values,
                       const CArray<CVexaSubData::CVariableDef, const CVexaSubData::CVariableDef&>& withdrawn,
                       std::vector<int>* pOffered)
{
    // Withdrawals run before the writes below, so a value written by the second loop comes after
    // any withdrawal at the same path.
    for (INT_PTR i = 0; i < withdrawn.GetSize(); ++i) {
        const CVexaSubData::CVariableDef& value = withdrawn[i];
        WithdrawExportValue(hExports, CString(NORVIK_MakeValidElementName(value.desc)),
                            value.desc.IsEmpty() ? value.varName : value.desc, value.varName);
    }
    for (INT_PTR i = 0; i < values.GetSize(); ++i) {
        const CVexaSubData::CVariableDef& value = values[i];
        // The element path comes from the description; the label falls back to the variable name
        // when the description is empty.
        const CString strPath(NORVIK_MakeValidElementName(value.desc));
        const int hValue = WriteExportValue(hExports, strPath, value.desc.IsEmpty() ? value.varName : value.desc,
                                            value.varName, value.val, value.unit);
        // A zero handle means nothing was written, so it is not recorded.
        if (pOffered != NULL && hValue != 0)
            pOffered->push_back(hValue);
    }
}

// The variables the text's formulas assign (their names as written), in text order.
std::vector<CString> AssignedVariables(const CRtfStreamBuffer& text)
{
    std::vector<CString> names;
    // Only a text of exactly one chunk is searched; with none, SplitByFormulas counts every export
    // value as unassigned.
    if (text.GetCount() != 1)
        return names;
    CFormulaList formulas;
    FindFormulas(text, formulas, kVexaFormulaColour);
    for (INT_PTR i = 0; i < formulas.GetSize(); ++i) {
        // Only assignments and named results give a name; every other formula kind is skipped.
        const int nKind = ParseFormula(formulas[i]);
        if (nKind == CVexaRichEditText::CFormula::KIND_ASSIGNMENT ||
            nKind == CVexaRichEditText::CFormula::KIND_NAMED_RESULT)
            names.push_back(formulas[i].m_strName);
    }
    return names;
}

// A hook argument inside double quotation marks.
CString QuotedArgument(const CString& strText)
{
    // Doubles each quotation mark (a"b becomes a""b), so the text stays one string literal in the
    // statement RunDocumentHook builds.
    CString strQuoted(strText);
    strQuoted.Replace("\"", "\"\"");
    return strQuoted;
}
}

CVexaSubData::CVariableDef::CVariableDef() : val(0.0)
{
}

bool CVexaSubData::CVariableDef::ReadXml(int hElement)
{
    desc = NORVIK_GetString(hElement, kDesc);
    varName = NORVIK_GetString(hElement, kVarName);
    unit = NORVIK_GetString(hElement, kUnit);
    // "nan", "inf" or "" in a file would be passed on to every position that takes the value
    // over. Such a text is also read the library's way, so that a position whose numbers are
    // watched while the module reads it is refused as a whole.
    double dStored = val;
    // dStored starts as val, so a read that stores nothing leaves it unchanged. A negative result
    // means refused, zero means no number and a positive one means read.
    const int nRead = NORVIK_ReadDouble(hElement, kVal, &dStored);
    if (nRead < 0) {
        NORVIK_GetDouble(hElement, kVal);
        return false;
    }
    // Written without its number (it was not finite): none, never 0, is offered again.
    val = nRead > 0 ? dStored : std::numeric_limits<double>::quiet_NaN();
    return true;
}

void CVexaSubData::CVariableDef::WriteXml(int hElement) const
{
    NORVIK_SetString(hElement, kDesc, desc);
    NORVIK_SetString(hElement, kVarName, varName);
    // The counterpart of ReadXml: a non-finite value loses its attribute and reads back as NaN.
    if (std::isfinite(val))
        NORVIK_SetDouble(hElement, kVal, val);
    else
        NORVIK_DeleteAttr(hElement, kVal);
    NORVIK_SetString(hElement, kUnit, unit);
}

CVexaSubData::CWarning::CWarning() : m_n1(0), m_n2(0)
{
}

void CVexaSubData::SetOwnerFunctions(const OwnerFunctions* pFunctions)
{
    // The pointer itself is kept, so the table must stay valid while any instance uses it.
    g_pOwnerFunctions = pFunctions;
}

CVexaSubData::CVexaSubData()
    : m_bWord(0), m_bCase(0), m_nDirection(1), m_pathChecks(kPathCheckBlockSize), m_nFirstPage(1), m_bEmpty(1),
      m_bConverted(0), m_bFromSheet(0), m_pEditorPage(NULL), m_pOwner(NULL), m_hScript(0), m_bScriptAllowed(FALSE), m_hUnread(0), m_bWithoutControl(FALSE)
{
    // The hash size must be set before the map holds anything; ReadXml is the first to insert.
    m_pathChecks.InitHashTable(kPathCheckHashSize);
    // The session lives as long as the object; the destructor ends it.
    m_hScript = MAKREL_StartSession();
}

CVexaSubData::~CVexaSubData()
{
    ForgetUnread();
    // The withheld mark tied to this session handle is cleared before the session ends.
    CDocumentScriptTrust::SetWithheld(m_hScript, FALSE);
    if (m_hScript != 0)
        MAKREL_EndSession(m_hScript);
}

void CVexaSubData::Clear()
{
    m_exportValues.RemoveAll();
    m_withdrawnValues.RemoveAll();
    m_inputValues.RemoveAll();
    m_rtfText.RemoveAll();
    m_bEmpty = 1;
    m_bFromSheet = 0;
    m_strScript.Empty();
    m_nFirstPage = 1;
    // Drops the cached evaluation, so the next text is evaluated from scratch instead of matched
    // against the old one.
    m_evaluation.Forget();
    ForgetUnread();
}

void CVexaSubData::ReadXml(int hElement)
{
    if (hElement == 0)
        return;
    std::vector<char> text;
    std::vector<char> script;
    CString strNotRead;
    // Both the text and the script must read as binary; either failure counts as a damaged text.
    if (!ReadBinary(hElement, kRtfData, text) || !ReadBinary(hElement, kScript, script))
        strNotRead = kMsgDamagedText;
    else
        strNotRead = ExceededRtfTextBound(text.data(), static_cast<int>(text.size()), !m_bWithoutControl);
    if (!strNotRead.IsEmpty()) {
        // Nothing of the element is taken; it is kept as it is, for the position to write back.
        KeepUnread(hElement, strNotRead + kMsgTextNotRead);
        m_strUnreadReason = strNotRead;
        AfxMessageBox(m_strUnread, MB_OK | MB_ICONWARNING);
        return;
    }

    // A missing page attribute gives 1.
    m_nFirstPage = NORVIK_GetIntWithDefault(hElement, kPage, 1, 0);
    // Appended as a new chunk, so a caller that did not Clear first ends up with more than one
    // chunk, and the one-chunk checks elsewhere then skip the text.
    m_rtfText.AppendCopy(text.data(), static_cast<int>(text.size()));
    // An empty script leaves m_strScript as it was.
    if (!script.empty())
        m_strScript = CString(script.data(), static_cast<int>(script.size()));
    m_bEmpty = NORVIK_GetInt(hElement, kIsEmpty);

    const int hTableProp = NORVIK_FindFirstChild(hElement, kTableProp);
    // Without this child, the table properties stay as they are.
    if (hTableProp != 0)
        m_tableProp.ReadXml(hTableProp);

    const int hSearch = NORVIK_FindFirstChild(hElement, kSearch);
    if (hSearch != 0) {
        m_strSearch = NORVIK_GetString(hSearch, kSearchStr);
        m_strReplace = NORVIK_GetString(hSearch, kReplaceStr);
        m_bWord = NORVIK_GetInt(hSearch, kWord);
        m_bCase = NORVIK_GetInt(hSearch, kCase);
        m_nDirection = NORVIK_GetInt(hSearch, kDirection);
    }

    const int hImport = NORVIK_FindFirstChild(hElement, kImport);
    if (hImport != 0) {
        m_strLastPath = NORVIK_GetString(hImport, kLastPath);
        m_strLastObj = NORVIK_GetString(hImport, kLastObj);
        // Each pathCheck child becomes one map entry holding an int in the pointer; for a repeated
        // path, SetAt keeps the later check.
        for (int h = NORVIK_FindFirstChild(hImport, kPathCheck); h != 0; h = NORVIK_FindNextChild(h, kPathCheck)) {
            const INT_PTR nCheck = NORVIK_GetInt(h, kCheck);
            m_pathChecks.SetAt(NORVIK_GetString(h, kPath), reinterpret_cast<void*>(nCheck));
        }
    }

    // A single list collects refusals from both the export and the input values, so the user gets
    // one message.
    CString strRefused;
    ReadValues(hElement, kExportValues, kExportValue, m_exportValues, strRefused);

    // Imported values of the older layout belong to the position's variable sheet.
    const int hImportValues = NORVIK_FindFirstChild(hElement, kImportValues);
    // Older-layout imports are taken only with an owner; without one they are ignored here, and
    // WriteXml then leaves the element in place.
    if (hImportValues != 0 && m_pOwner != NULL && g_pOwnerFunctions != NULL) {
        for (int h = NORVIK_FindFirstChild(hImportValues, kImportValue); h != 0;
             h = NORVIK_FindNextChild(h, kImportValue))
            g_pOwnerFunctions->pfnAddOlderImportedValue(m_pOwner, h);
    }

    ReadValues(hElement, kInputValues, kInputValue, m_inputValues, strRefused);
    if (!strRefused.IsEmpty()) {
        CString strText;
        strText.Format(kMsgRefusedValues, (LPCSTR)strRefused);
        AfxMessageBox(strText, MB_OK | MB_ICONWARNING);
    }

    // Must run before LoadMacros, which reads m_bScriptAllowed.
    DecideOwnScript();
    if (m_pOwner == NULL) {
        // A document read for a preview or an import runs nothing, not even the macro files.
        MAKREL_ClearSession(m_hScript);
        // Marks the session as withheld only when there is a script to withhold.
        CDocumentScriptTrust::SetWithheld(m_hScript, !m_strScript.IsEmpty());
        return;
    }
    // A silent load never stops at an error, so the init hook always runs afterwards.
    LoadMacros(TRUE);
    RunDocumentHook(HOOK_INIT_DOCUMENT);
}

CString CVexaSubData::OwnerPath() const
{
    // Empty without an owner; DecideOwnScript and RunDocumentHook use this path.
    if (m_pOwner == NULL || g_pOwnerFunctions == NULL)
        return CString();
    return CString(NORVIK_GetCompleteFileName(g_pOwnerFunctions->pfnGetDocument(m_pOwner)));
}

void CVexaSubData::DecideOwnScript()
{
    if (m_pOwner == NULL || g_pOwnerFunctions == NULL) {
        m_bScriptAllowed = FALSE;
        return;
    }
    // pfnIsInWindow is optional; when NULL, the user is treated as not in a window.
    const BOOL bWindow = g_pOwnerFunctions->pfnIsInWindow != NULL && g_pOwnerFunctions->pfnIsInWindow(m_pOwner);
    m_bScriptAllowed = CDocumentScriptTrust::IsAllowed(OwnerPath(), m_strScript, bWindow);
}

void CVexaSubData::ConfirmOwnScript(const CString& strScript)
{
    // An unchanged script keeps the earlier decision.
    if (strScript == m_strScript)
        return;
    // Computed from the old script before it is replaced. A withheld "A" changed to "B" is decided
    // anew; an allowed "A" changed to "B" is allowed and remembered.
    const BOOL bWithheld = !m_bScriptAllowed && !m_strScript.IsEmpty();
    m_strScript = strScript;
    if (bWithheld)
        DecideOwnScript();
    else
        AllowOwnScript();
}

void CVexaSubData::AllowOwnScript()
{
    m_bScriptAllowed = TRUE;
    CDocumentScriptTrust::Remember(OwnerPath(), m_strScript, TRUE);
}

void CVexaSubData::KeepUnread(int hElement, const CString& strWhy)
{
    // Any earlier copy is closed first, so only the latest unread element is held.
    ForgetUnread();
    m_strUnread = strWhy;
    m_hUnread = NORVIK_CreateDoc("");
    const int hCopy = NORVIK_AddChildElement(NORVIK_GetRootElement(m_hUnread), NORVIK_GetElementName(hElement));
    // When cloning fails, m_strUnread stays set, so HoldsUnreadText is still TRUE while
    // WriteUnread returns 0.
    if (!NORVIK_CloneElementTree(hCopy, hElement)) {
        // Nothing to write back; still no other text takes the element's place.
        NORVIK_CloseDoc(m_hUnread);
        m_hUnread = 0;
    }
}

void CVexaSubData::ForgetUnread()
{
    // Also runs when nothing is held (m_hUnread of 0), as it does from Clear and the destructor.
    NORVIK_CloseDoc(m_hUnread);
    m_hUnread = 0;
    m_strUnread.Empty();
    m_strUnreadReason.Empty();
}

int CVexaSubData::WriteUnread(int hElement, int hExports, std::vector<int>* pOffered) const
{
    if (hElement == 0 || m_hUnread == 0)
        return 0;
    const int hCopy = NORVIK_GetFirstChild(NORVIK_GetRootElement(m_hUnread));
    // The values as the text's last write offered them, one stored without a number offered
    // without one.
    CArray<CVariableDef, const CVariableDef&> offered;
    // The values are read from the clone; refused ones are left out instead of being offered as 0.
    const int hList = NORVIK_FindFirstChild(hCopy, kExportValues);
    for (int h = NORVIK_FindFirstChild(hList, kExportValue); hList != 0 && h != 0; h = NORVIK_FindNextChild(h, kExportValue)) {
        CVariableDef value;
        if (value.ReadXml(h))
            offered.Add(value);
    }
    // Nothing is withdrawn: the offer repeats the last write as it stands.
    OfferExportValues(hExports, offered, CArray<CVariableDef, const CVariableDef&>(), pOffered);

    CFingerPrint kept, there;
    kept.FromElement(hCopy);
    there.FromElement(hElement);
    // Still the element that was read (the document was not written anew).
    if (kept == there)
        return 1;
    // Otherwise it is emptied first, so the clone does not mix with whatever was written in
    // between; the result of the clone is returned.
    EmptyElement(hElement);
    return NORVIK_CloneElementTree(hElement, hCopy);
}

int CVexaSubData::WriteXml(int hElement, int hExports, std::vector<int>* pOffered)
{
    // With no text, nothing is written, including the export values.
    if (hElement == 0 || m_rtfText.GetCount() == 0)
        return 0;
    NORVIK_SetInt(hElement, kPage, m_nFirstPage);
    // Only chunk 0 is written; a loaded document holds exactly one.
    NORVIK_SetBinData(hElement, kRtfData, m_rtfText.GetChunkSize(0), m_rtfText.GetChunk(0), 1);
    NORVIK_SetBinData(hElement, kScript, m_strScript.GetLength(), static_cast<LPCSTR>(m_strScript), 1);
    NORVIK_SetInt(hElement, kIsEmpty, m_bEmpty);

    // Each settings child is replaced, so repeated writes keep just one of each.
    m_tableProp.WriteXml(ReplaceChild(hElement, kTableProp));

    const int hSearch = ReplaceChild(hElement, kSearch);
    NORVIK_SetString(hSearch, kSearchStr, m_strSearch);
    NORVIK_SetString(hSearch, kReplaceStr, m_strReplace);
    NORVIK_SetInt(hSearch, kWord, m_bWord);
    NORVIK_SetInt(hSearch, kCase, m_bCase);
    NORVIK_SetInt(hSearch, kDirection, m_nDirection);

    const int hImport = ReplaceChild(hElement, kImport);
    NORVIK_SetString(hImport, kLastPath, m_strLastPath);
    NORVIK_SetString(hImport, kLastObj, m_strLastObj);
    // The map is written in its hash order, not in the order it was read.
    for (POSITION pos = m_pathChecks.GetStartPosition(); pos != NULL;) {
        CString strPath;
        void* pCheck = NULL;
        m_pathChecks.GetNextAssoc(pos, strPath, pCheck);
        const int hCheck = NORVIK_AddChildElement(hImport, kPathCheck);
        NORVIK_SetString(hCheck, kPath, strPath);
        // The check was stored as an int in the pointer and is narrowed back to one.
        NORVIK_SetInt(hCheck, kCheck, static_cast<int>(reinterpret_cast<INT_PTR>(pCheck)));
    }

    WriteValues(hElement, kExportValues, kExportValue, m_exportValues);
    WriteValues(hElement, kInputValues, kInputValue, m_inputValues);
    // The older layout's imported values went into the variable sheet when the document was
    // read; left here they would be taken over a second time with the next read.
    if (m_pOwner != NULL)
        NORVIK_DeleteAllElements(hElement, kImportValues);

    // Only what a formula of the text assigns is offered: a value whose formula was removed
    // since the text was calculated stays in the list, for the calculation to decide on.
    CArray<CVariableDef, const CVariableDef&> offered;
    // Starts with the values dropped by the last calculation; SplitByFormulas appends the
    // unassigned ones. With exports x and y and only x assigned, x is offered and y is withdrawn.
    CArray<CVariableDef, const CVariableDef&> withdrawn;
    withdrawn.Copy(m_withdrawnValues);
    SplitByFormulas(offered, withdrawn);
    OfferExportValues(hExports, offered, withdrawn, pOffered);

    // The hook runs after everything is written.
    RunDocumentHook(HOOK_EXIT_DOCUMENT);
    return 1;
}

bool CVexaSubData::CallsAngleFunction() const
{
    // Only a one-chunk text is examined; otherwise the answer is false.
    if (m_rtfText.GetCount() != 1)
        return false;
    CFormulaList formulas;
    FindFormulas(m_rtfText, formulas, kVexaFormulaColour);
    for (INT_PTR i = 0; i < formulas.GetSize(); ++i) {
        // Kinds from KIND_ASSIGNMENT upward count; the expression is normalized before it is
        // checked for an angle function.
        if (ParseFormula(formulas[i]) >= CVexaRichEditText::CFormula::KIND_ASSIGNMENT &&
            ::CallsAngleFunction(NormalizeFormulaText(formulas[i].m_strExpression)))
            return true;
    }
    return false;
}

bool CVexaSubData::UsesUnnamedAngleUnit()
{
    CTRXParser* pParser = GetOwnerParser();
    // When the angle-unit warning text is empty, nothing is evaluated.
    if (GetAngleUnitWarning().empty() || m_rtfText.GetCount() != 1 || pParser == NULL)
        return false;
    // The owner's parser is saved and restored afterwards, with its warnings copied explicitly
    // both ways, so the trial evaluation leaves no trace.
    CTRXParser before(*pParser);
    before.m_warnings.Copy(pParser->m_warnings);
    pParser->Clear();
    // Only the imported values are defined, as in the result document's evaluation; no
    // recalculation takes place.
    ApplyImportedValues(TRUE);
    CRtfStreamBuffer text;
    // The evaluation works on a copy, so m_rtfText is not changed.
    text.Assign(m_rtfText);
    CFormulaList formulas;
    EvaluateFormulas(text, kVexaFormulaColour, formulas, GetScriptSession(), NULL, pParser, NULL);
    pParser->Clear();
    *pParser = before;
    pParser->m_warnings.Copy(before.m_warnings);
    for (INT_PTR i = 0; i < formulas.GetSize(); ++i) {
        if (formulas[i].m_bAngleInRadians)
            return true;
    }
    return false;
}

void CVexaSubData::SplitByFormulas(CArray<CVariableDef, const CVariableDef&>& assigned,
                                   CArray<CVariableDef, const CVariableDef&>& unassigned) const
{
    // With no export values, both lists stay as they were.
    if (m_exportValues.GetSize() == 0)
        return;
    const std::vector<CString> names = AssignedVariables(m_rtfText);
    for (INT_PTR i = 0; i < m_exportValues.GetSize(); ++i) {
        CString strName(m_exportValues[i].varName);
        // The stored name is trimmed but the assigned names are compared as written, so " x "
        // matches an assignment to "x".
        strName.Trim();
        bool bAssigned = false;
        for (const CString& strAssigned : names)
            bAssigned = bAssigned || strAssigned == strName;
        (bAssigned ? assigned : unassigned).Add(m_exportValues[i]);
    }
}

void CVexaSubData::ApplyImportedValues(BOOL bNoRecalculation)
{
    if (m_pOwner == NULL || g_pOwnerFunctions == NULL || m_rtfText.GetCount() != 1)
        return;
    // Done before the check below, so the parser holds the imported values whichever path is
    // taken.
    g_pOwnerFunctions->pfnDefineImportedValues(m_pOwner);
    if (bNoRecalculation)
        return;
    CTRXParser* pParser = GetOwnerParser();
    // Evaluated from the same variables before and unchanged since: evaluating it again would
    // only repeat that evaluation.
    if (pParser != NULL && m_evaluation.StandsFor(m_rtfText, kVexaFormulaColour, *pParser)) {
        m_evaluation.Restore(*pParser);
        return;
    }
    // Kept for the next evaluation from the same variables, the result document's above all.
    const std::string strStart = pParser != NULL ? CTextEvaluation::DescribeVariables(*pParser) : std::string();
    CFormulaList formulas;
    m_evaluation.Evaluate(m_rtfText, kVexaFormulaColour, m_hScript, pParser, formulas);
    // Without a parser there is no state to match, so the cache is dropped.
    if (pParser != NULL)
        m_evaluation.Keep(strStart, kVexaFormulaColour, formulas, m_rtfText, *pParser);
    else
        m_evaluation.Forget();
}

CTRXParser* CVexaSubData::GetOwnerParser() const
{
    if (m_pOwner == NULL || g_pOwnerFunctions == NULL || g_pOwnerFunctions->pfnGetParser == NULL)
        return NULL;
    return g_pOwnerFunctions->pfnGetParser(m_pOwner);
}

void CVexaSubData::UpdateImportedValues()
{
    // The refresh runs first so that the full application below uses the new values.
    if (m_pOwner != NULL && g_pOwnerFunctions != NULL)
        g_pOwnerFunctions->pfnRefreshImportedValues(m_pOwner);
    ApplyImportedValues(FALSE);
}

BOOL CVexaSubData::LoadMacros(BOOL bSilent)
{
    // The session is cleared first, so a reload does not add the macros twice.
    MAKREL_ClearSession(m_hScript);
    CString strMakerFile;
    CString strUserFile;
    GetMacroFileNames(strMakerFile, strUserFile);

    int nLine = -1;
    int nColumn = -1;
    // The maker's file loads before the user's.
    for (const CString& strFile : { strMakerFile, strUserFile }) {
        MAKREL_LoadMacroFile(m_hScript, strFile);
        if (bSilent)
            continue;
        const CString strError(MAKREL_GetLastError(m_hScript, &nLine, &nColumn));
        // A non-silent load stops at the first file error; later files and the script are not
        // loaded.
        if (!strError.IsEmpty()) {
            EditMacroFile(m_hScript, strFile, strError, nLine, nColumn);
            return FALSE;
        }
    }

    // A script not allowed stays in the document as it is but never reaches the engine.
    const BOOL bWithheld = !m_bScriptAllowed && !m_strScript.IsEmpty();
    CDocumentScriptTrust::SetWithheld(m_hScript, bWithheld);
    if (bWithheld)
        return TRUE;
    MAKREL_AddMacro(m_hScript, m_strScript);
    if (bSilent)
        return TRUE;
    const CString strError(MAKREL_GetLastError(m_hScript, &nLine, &nColumn));
    if (!strError.IsEmpty()) {
        // Only an allowed script reaches the engine: what the user corrects of it is his.
        const CString strCorrected = MAKREL_EditMacro(m_hScript, m_strScript, strError, nLine, nColumn);
        if (strCorrected != m_strScript) {
            m_strScript = strCorrected;
            AllowOwnScript();
        }
        return FALSE;
    }
    return TRUE;
}

void CVexaSubData::RunDocumentHook(int nKind)
{
    // Kinds outside 1..4 would index past kHookNames.
    if (m_pOwner == NULL || g_pOwnerFunctions == NULL || nKind < HOOK_INIT_DOCUMENT ||
        nKind > HOOK_END_CALCULATION)
        return;
    const CString strFile(OwnerPath());
    const int nSlash = strFile.ReverseFind('\\');
    const CString strName = strFile.Mid(nSlash + 1);
    // The last four characters are cut off as the extension: "C:\Pos\A1.abc" gives the title "A1"
    // and the folder "C:\Pos". Names shorter than four characters give an empty title.
    const CString strTitle = strName.GetLength() >= 4 ? strName.Left(strName.GetLength() - 4) : CString();
    const CString strFolder = nSlash >= 0 ? strFile.Left(nSlash) : CString();
    CString strStatement;
    // The statement reads, for example, OnInitDocument( "A1", "C:\Pos").
    strStatement.Format("%s( \"%s\", \"%s\")", kHookNames[nKind - 1], static_cast<LPCSTR>(QuotedArgument(strTitle)),
                        static_cast<LPCSTR>(QuotedArgument(strFolder)));
    MAKREL_Execute(m_hScript, strStatement);
}

void GetMacroFileNames(CString& strMakerFile, CString& strUserFile)
{
    CString strInstall = GetInstallDir();
    // Ensures exactly one trailing backslash; an empty install folder becomes "\".
    if (strInstall.IsEmpty() || strInstall.Right(1) != "\\")
        strInstall += "\\";
    // The setting wins; the default file in the install folder applies only when the setting is
    // absent.
    g_RegSettings.GetString(kSection, kTrxMacroFile, &strMakerFile, strInstall + "VBScriptTRX.bas");
    g_RegSettings.GetString(kSection, kUserMacroFile, &strUserFile, strInstall + "VBScriptUSER.bas");
}

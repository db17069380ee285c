#pragma once

#include <afx.h>
#include <afxtempl.h>

#include <vector>

#include "CRtfStreamBuffer.h"
#include "CTableProp.h"
#include "CTextEvaluation.h"

class CBaseData;
class CTRXParser;
class CVexaSubDlg;

// The text document of one position: rich text with formulas and values, the settings of the
// editor's dialogs, input and export values and the document's own script, stored as the "Vexa"
// child of the position's "input" element. The position data holds exactly one. Each document
// has its own script session, open for the object's whole life.
class CVexaSubData
{
public:
    // One input or export value; its element has "desc", "varName", "val" and "unit". Copies
    // are member-wise.
    class CVariableDef
    {
    public:
        CVariableDef();

        // False when the stored number is not finite: the value then keeps what it held. A value
        // stored without a number reads as none (not a number).
        bool ReadXml(int hElement);
        // A value that is not finite is written without its number.
        void WriteXml(int hElement) const;

        CString desc;
        CString varName;
        CString unit;
        double val;
    };

    // A warning of the document's calculation; copies are member-wise.
    class CWarning
    {
    public:
        CWarning();

        CString m_strText1;
        CString m_strText2;
        int m_n1;
        int m_n2;
    };

    // Document hooks of the scripts.
    enum
    {
        HOOK_INIT_DOCUMENT = 1,       // at the end of reading
        HOOK_EXIT_DOCUMENT = 2,       // at the end of writing
        HOOK_START_CALCULATION = 3,   // before the formulas are evaluated
        HOOK_END_CALCULATION = 4      // after they are evaluated
    };

    // What a sub-document asks of the position that holds it (its owner). The position data
    // installs these when it is made, as this layer knows nothing of positions.
    struct OwnerFunctions
    {
        // Appends an imported value of the older layout ("importValue" element) to the
        // position's variable sheet.
        void (*pfnAddOlderImportedValue)(CBaseData* pOwner, int hElement);
        // Defines the position's imported values in its formula parser.
        void (*pfnDefineImportedValues)(CBaseData* pOwner);
        // Reads every imported value again from its source position.
        void (*pfnRefreshImportedValues)(CBaseData* pOwner);
        // The position document.
        int (*pfnGetDocument)(const CBaseData* pOwner);
        // The position's formula parser.
        CTRXParser* (*pfnGetParser)(CBaseData* pOwner);
        // The position is opened in a window, where the user may be asked.
        BOOL (*pfnIsInWindow)(const CBaseData* pOwner);
    };
    static void SetOwnerFunctions(const OwnerFunctions* pFunctions);

    CVexaSubData();
    virtual ~CVexaSubData();

    CVexaSubData(const CVexaSubData&) = delete;
    CVexaSubData& operator=(const CVexaSubData&) = delete;

    // Empties the values, the RTF text and the script, sets the empty flag and page 1, and
    // forgets an element not read. Table properties, search and import settings, path checks,
    // pointers and the session's loaded macros stay.
    void Clear();

    // Reads the "Vexa" element: the RTF text becomes one chunk more, so the caller clears the
    // object first. A text that is not read (damaged binary data, beyond the bounds of
    // ExceededRtfTextBound) gives no chunk and nothing else of the element is taken: the element
    // is kept as it was read (HoldsUnreadText), so that the position writes it back unchanged;
    // the user is told. Then the macros are loaded silently and, with an owner,
    // "OnInitDocument" runs. The document's own script is loaded only when the user allowed it
    // (CDocumentScriptTrust); without an owner (a preview) no macros are loaded at all. The
    // script text is kept either way.
    void ReadXml(int hElement);
    // Writes the "Vexa" element (text chunk 0, script, settings, values) and the export values
    // into the exports element; with an owner "OnExitDocument" runs. 1 when written, 0 without
    // element or text. "importValues" is never written. An export value whose variable no
    // formula of the text assigns any more (the formula removed since the text was calculated)
    // is not offered; it stays in the list until a calculation of the text drops it. The "value"
    // elements offered are appended to pOffered when given.
    int WriteXml(int hElement, int hExports, std::vector<int>* pOffered = NULL);

    // The element read last was not read: it is kept, byte for byte, until Clear. No text
    // (the editor's, or one converted from the variable sheet) takes its place.
    BOOL HoldsUnreadText() const { return !m_strUnread.IsEmpty(); }
    // Whether a formula of the text calls a function that takes or gives an angle in the unit of
    // the setting, whatever the setting: what it gives (its values offered to other positions)
    // holds for that unit only.
    bool CallsAngleFunction() const;
    // Whether a formula of the text takes an angle in radians because the setting "angleUnit"
    // names no unit, evaluated as the result document's evaluation evaluates it
    // (CalculateOwnSubDocument: from the imported values), on a copy: the text and the owner's
    // variables stay as they are. Nothing is evaluated while the setting names a unit.
    bool UsesUnnamedAngleUnit();
    // Why it was not read, as the user was told; empty when a text was read.
    const CString& GetUnreadMessage() const { return m_strUnread; }
    // The same without what it means for the position: the bound, or that the text is damaged.
    const CString& GetUnreadReason() const { return m_strUnreadReason; }
    // Read by a route without a control (a calculation or an export without a window): the
    // bounds of the control's layout do not keep a text from being read (ExceededRtfTextBound).
    void SetReadWithoutControl(BOOL bWithout) { m_bWithoutControl = bWithout; }
    // Makes the element the kept one, as it was read, and offers its export values as its last
    // write stored them (not recalculated, one stored without a number offered without one) in
    // the exports element (the elements appended to pOffered when given); 1 when written, 0
    // without element or kept element.
    int WriteUnread(int hElement, int hExports, std::vector<int>* pOffered = NULL) const;

    // Defines the position's imported values in the owner's formula parser (only with an owner
    // and a loaded text) and, unless bNoRecalculation is set, evaluates the document's formulas
    // again; the last evaluation is taken over when it started from the same variables and the
    // text is as it left it (m_evaluation).
    void ApplyImportedValues(BOOL bNoRecalculation);
    // Refreshes the owner's imported values from their sources, then applies them.
    void UpdateImportedValues();

    // (Re)loads the session's macros: the maker's and the user's macro file and, when allowed,
    // the document's script. Not silent: a failing step opens the engine's editor at the error and ends the
    // load with FALSE (a corrected script is kept). Silent: every step runs, TRUE.
    BOOL LoadMacros(BOOL bSilent);
    // Runs the hook of that kind (HOOK_...) with the title and folder of the owner's position
    // document; nothing without owner. Only the hooks of the loaded macros run: those of the
    // document's own script only when it is allowed. A hook the scripts lack, or that fails,
    // changes nothing.
    void RunDocumentHook(int nKind);

    // The user confirmed the script dialog with this script. One he did not change keeps the
    // decision made (a script withheld stays withheld: reading it is not allowing it); a change
    // of a script he allowed, or of none, is his own and allowed (AllowOwnScript); a changed
    // script that was withheld is decided as any changed one, asking in a window.
    void ConfirmOwnScript(const CString& strScript);
    // The document's script as it is now is the user's own: it is allowed and the answer kept
    // for the position's file.
    void AllowOwnScript();
    // The document's own script is loaded into the session.
    BOOL IsOwnScriptAllowed() const { return m_bScriptAllowed; }

    // The owner's formula parser, NULL without owner.
    CTRXParser* GetOwnerParser() const;

    // The session, for the script functions of formulas and the script dialog.
    int GetScriptSession() const { return m_hScript; }

    // Data, in declaration order.
    CRtfStreamBuffer m_rtfText;     // a loaded document holds exactly one chunk
    CTableProp m_tableProp;
    CString m_strSearch;
    CString m_strReplace;
    int m_bWord;
    int m_bCase;
    int m_nDirection;               // 1 forward
    CString m_strLastPath;          // database import: last database path
    CString m_strLastObj;           // database import: last object chosen
    CMapStringToPtr m_pathChecks;   // database path -> check mark (an int)
    int m_nFirstPage;
    CArray<CVariableDef, const CVariableDef&> m_exportValues;
    CArray<CVariableDef, const CVariableDef&> m_inputValues;
    // Export values the last calculation dropped (no formula defines them): the next write
    // removes what an earlier one offered of them.
    CArray<CVariableDef, const CVariableDef&> m_withdrawnValues;
    int m_bEmpty;                   // the editor holds nothing but the closing paragraph mark
    int m_bConverted;               // the text was taken over from the variable sheet
    int m_bFromSheet;               // ... and not edited since: the position stores nothing of it
    CVexaSubDlg* m_pEditorPage;     // the page showing the document; not owned
    CBaseData* m_pOwner;            // the position holding this document; not owned
    int m_hScript;                  // script session
    CString m_strScript;            // the document's own macros
    CTextEvaluation m_evaluation;   // the text's last evaluation, for the editor page and the result document

private:
    // Appends the export values whose variable a formula of the text assigns to the first list,
    // the others to the second.
    void SplitByFormulas(CArray<CVariableDef, const CVariableDef&>& assigned,
                         CArray<CVariableDef, const CVariableDef&>& unassigned) const;
    // Whether the document's own script may be loaded, asking the user in a window.
    void DecideOwnScript();
    CString OwnerPath() const;
    void KeepUnread(int hElement, const CString& strWhy);
    void ForgetUnread();

    BOOL m_bScriptAllowed;          // decided when the document is read
    int m_hUnread;                  // a document holding a copy of the element not read; 0: none
    CString m_strUnread;            // why it was not read
    CString m_strUnreadReason;      // the bound, or that it is damaged
    BOOL m_bWithoutControl;         // read by a route without a control
};

// The maker's and the user's macro file: the settings "trxMacroFile" and "userMacroFile" of
// section "Vexa", by default "VBScriptTRX.bas" and "VBScriptUSER.bas" in the installation folder.
void GetMacroFileNames(CString& strMakerFile, CString& strUserFile);

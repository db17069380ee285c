#pragma once

#include <afxwin.h>
#include <afxcmn.h>
#include <afxext.h>

#include "CButtonST.h"
#include "CResizeCtrl.h"
#include "CVexaRichEditCtrl.h"
#include "CVexaSubData.h"
#include "IVexaAskInputValues.h"
#include "IVexaSymbolHost.h"
#include "VexaSubDlgResource.h"

class CBaseData;
class CMenuCreator;
class CVexaDlgSymbol;

// The page on which the user writes the position's text document: the editor control with two
// toolbars (three combo boxes on the second), accelerators and a context menu that reach the
// page through its message pre-translation, the data exchange with the sub-document and the
// document's calculation. The sub-document is not owned.
class CVexaSubDlg : public CDialog, public IVexaSymbolHost, public IVexaAskInputValues
{
public:
    enum { IDD = IDD_VEXA_SUBDLG };
    // The text heights of the height combo and the context menu, in points.
    static const int s_textHeights[13];

    // Formatting, clipboard, tables, search and tools.
    class CFirstToolBar : public CToolBar
    {
    public:
        CFirstToolBar() : m_hImages(NULL) {}
        virtual ~CFirstToolBar();
        BOOL Setup(CWnd* pParent, UINT nID);

        HIMAGELIST m_hImages;   // the buttons' pictures, drawn in code
    };

    // Paragraph formats, with the combo boxes of paragraph style, text height and zoom.
    class CSecondToolBar : public CToolBar
    {
    public:
        CSecondToolBar() : m_hImages(NULL) {}
        virtual ~CSecondToolBar();
        BOOL Setup(CWnd* pParent, UINT nID);
        // Turns the button of the id into a separator of the width and puts the combo there.
        BOOL AddCombo(CComboBox& combo, UINT nID, int nWidth, DWORD dwKind, CFont* pFont);

        HIMAGELIST m_hImages;
        CComboBox m_cbStyle;
        CComboBox m_cbHeight;
        CComboBox m_cbZoom;
    };

    // What the page asks of the layers above it (dialogs on the position's variable sheet); the
    // pages install these at start-up. Without them the commands do nothing.
    struct PageFunctions
    {
        // The value-import dialog for the position; TRUE on OK.
        BOOL (*pfnImportValues)(CBaseData* pPosition, CWnd* pParent);
        // The dialog choosing one value of another position; on OK the value is added to the
        // position's imported values and its variable name returned.
        BOOL (*pfnTakeOverSingleValue)(CBaseData* pPosition, CWnd* pParent, CString& strVarName);
    };
    static void SetPageFunctions(const PageFunctions* pFunctions);
    static const PageFunctions* GetPageFunctions();

    explicit CVexaSubDlg(CWnd* pParent = NULL);
    virtual ~CVexaSubDlg();

    // Moves the document between the editor and the sub-document: TRUE saves into it, FALSE
    // loads from it (and calculates).
    virtual BOOL ExchangeData(BOOL bSave);
    // Calculates the document with the progress window and takes over its load records.
    void CalculateWithProgress();
    // Adds the imported values named by "LT|path|name" records to the position's sheet.
    void TakeOverLoadRecords(const CStringArray& records);
    // Asks a document's input values and writes them into its formulas; without bAlways only
    // for documents of template positions.
    void AskInputValues(BOOL bAlways, CVexaSubData* pSub) override;
    // Writes the values into the assignments of the document's formulas.
    void WriteInputValues(CVexaSubData* pSub, const CArray<CVexaSubData::CVariableDef, const CVexaSubData::CVariableDef&>& values);
    // Reads the selection's formats into the state members, the buttons and the combo boxes.
    void UpdateFormatState();
    void ApplyZoom();
    void RecalcLayout();
    void ShowSymbolDialog();
    // The symbol window inserts into the editor and tells when the user closed it.
    CVexaRichEditCtrl* GetSymbolEditor() override;
    void OnSymbolDlgClosed() override;
    // Runs one command of the toolbars, accelerators and menus; no exception leaves it.
    void ExecuteCommand(UINT nID);
    // Shows the context menu at the screen point and runs the choice.
    void ShowContextMenu(CPoint ptScreen);
    // Writes the text into the file whole, as a file in text mode (a failure leaves the file as
    // it was): 0, or EOF when it cannot be written.
    static int WriteTextFile(const char* pszPath, const char* pszText);

    // Inserting prepared content at the caret.
    void InsertDocument(int nFolder);            // 0 current folder, 1 user templates, 2 library
    void SaveSelectionAsBlock();
    void InsertTakeOverLog();
    void InsertDatabaseValues();
    void TakeOverSingleValue();
    // Adds the variables of the position's formula context to the context menu (ids 410 + n)
    // and keeps their short names; InsertVariable inserts the one of that id.
    void AddVariableEntries(CMenuCreator& menu);
    void InsertVariable(UINT nID);
    // Text-block library: menu paths "Einfügen \AutoText\category\title", and the text of one.
    void ListAutoTexts(CStringArray& list);
    const char* GetAutoText(const char* pszMenuPath);

    CVexaRichEditCtrl& GetEditor() { return m_editor; }
    CFirstToolBar& GetFirstToolBar() { return m_toolBar1; }
    CSecondToolBar& GetSecondToolBar() { return m_toolBar2; }
    // The position holding the sub-document; NULL without one.
    CBaseData* GetPosition() const;
    BOOL IsCalculating() const { return m_bCalculating; }
    // The translated text of the page's section.
    static CString Translate(const char* pszText);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()

    BOOL SaveData();
    BOOL LoadData();
    // The editor's text into buf as the position can read it back (FindExceededRtfTextBound):
    // too long paragraphs are broken first, with a message. FALSE, with a message and buf as it
    // was, when the text holds more than that mends (it is larger than the position reads, say);
    // the editor keeps it.
    BOOL StreamOutWithinBounds(CRtfStreamBuffer& buf);
    // The position did not read its text, or the page does not show it (TextBeyondThePage): the
    // page shows why and takes nothing into it.
    BOOL HoldsUnreadText() const;
    // Why the page does not show the position's text, which holds more groups its control loses
    // than the page makes box pictures for; "" when it shows it.
    CString TextBeyondThePage() const;
    // The editor, the toolbars' buttons and their combo boxes usable, or read-only and greyed.
    void EnableEditing(BOOL bEnable);
    // The sub-document's text is what the editor shows now; what the editor gives back of it is
    // taken when first needed, at the latest before its text changes (TakeShownOut).
    void RememberShownText(BOOL bGivenBack = FALSE);
    void TakeShownOut();
    BOOL ShowsTextUnedited();
    // What a calculation of the text reads besides the text, as one text.
    CString CalculationInputs() const;
    // Whether the editor shows the text calculated from these inputs and nothing changed since.
    BOOL IsCalculated(const CString& strInputs) const;
    // The shown text is calculated from these inputs, unless its calculation varies (Varies of
    // the sub-document's evaluation).
    void RememberCalculation(const CString& strInputs);
    void CreateToolBars();
    void LayoutBars();
    // The input-value dialog on the values; TRUE on OK.
    BOOL EditInputValues(CArray<CVexaSubData::CVariableDef, const CVexaSubData::CVariableDef&>& values);
    void HideSymbolDialog();
    void DestroySymbolDialog();
    void FillCombos();
    BOOL OnToolTipText(NMHDR* pNMHDR);
    void RunCommand(UINT nID);
    void RunContextChoice(UINT nID);
    void ApplyCharEffect(UINT nButton);
    void ApplyAlignment(int nIndex);
    void ApplyStyle(int nIndex);
    void ApplyHeightIndex(int nIndex);
    void ApplyNumbering(int nNumbering, WORD wTab);
    void ShowLineSpacingMenu();
    void ShowNumberingMenu();
    void ShowInsertMenu();
    void InsertPageBreak();
    void ChangeIndent(BOOL bIndent);
    void FindNext();
    void ReplaceNext();
    void ShowSearchDialog(BOOL bReplace);
    void InsertNewTable();
    void ChangeSelectedTables();
    void ShowFormulaOverview();
    void ShowSettingsDialog();
    void ShowScriptDialog();
    void ImportValues();
    void SaveAndReload();
    void OpenOutput();
    void DeleteAll();
    void OpenHelp();
    void SetButtonCheck(CToolBar& bar, UINT nID, BOOL bCheck);
    BOOL IsButtonChecked(CToolBar& bar, UINT nID);
    // Shows a pop-up of (text, id, checked) entries at the cursor; the chosen id or 0.
    UINT TrackPopup(const char* const* pTexts, const UINT* pIDs, const BOOL* pChecked, int nCount);

public:
    // Data, in the order of the page's members.
    CButtonST m_btnPage;
    CBitmap m_bmpPage;           // the page button's picture, shown only on a page of its own
    CVexaRichEditCtrl m_editor;
    int m_nStartIndent;          // twips
    int m_nOffset;               // twips
    signed char m_nLineSpacing;  // 0 single, 1 one and a half, 2 double, -1 not known
    CFirstToolBar m_toolBar1;
    CSecondToolBar m_toolBar2;
    BOOL m_bBold;
    BOOL m_bItalic;
    BOOL m_bUnderline;
    BOOL m_bSubscript;
    BOOL m_bSuperscript;
    BOOL m_bSymbolFont;
    BOOL m_bFormula;
    int m_nStyleIndex;           // 0 "Standard", 1-9 headings, -1 mixed
    int m_nAlignIndex;           // 0 left, 1 centred, 2 right, 3 justified, -1 mixed
    int m_nNumbering;            // 0 none, 1 bullets, 2-6 numbering kinds
    BOOL m_bEmbedded;
    HACCEL m_hAccel;
    CVexaSubData* m_pSubData;
    BOOL m_bSymbolDlgCreated;
    BOOL m_bSymbolDlgOpen;
    CVexaDlgSymbol* m_pSymbolDlg;
    int m_hAutoTextDoc;
    CResizeCtrl m_resizer;
    CStringArray m_variableNames;  // short names of the context menu's variable entries

protected:
    BOOL m_bLayoutRegistered;
    BOOL m_bCalculating;
    CString m_strShownText;        // the text the editor read or wrote last
    CString m_strShownOut;         // the editor's own form of it, as it gave it back then
    BOOL m_bShownOutDue;           // that form is still to be taken from the editor
    // A text read in the editor's own form first (its placeholders resolved): the position's
    // bytes, and the own form they were read in, given back where nothing changed it.
    CRtfStreamBuffer m_storedText;
    CString m_strStoredOwnForm;
    CString m_strNotShown;         // why the page does not show the position's text (TextBeyondThePage)
    BOOL m_bCalculated;            // the shown text is calculated ...
    CString m_strCalculatedInputs; // ... from these inputs
};

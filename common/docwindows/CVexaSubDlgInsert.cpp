/*
 * Inserts content into the page's rich-text editor from dialogs, stored settings, position data
 * and the text-block library, and saves a selection as a block file. Each command first gathers
 * its values: from a file or value dialog, from the current position's variable definitions or
 * parser, or from the registry. It then passes them to a shared insertion helper or writes into
 * m_editor directly. Variable and library entries share one run of menu ids starting at
 * kFirstVariableMenuId, so AddVariableEntries must build the menu before InsertVariable can map a
 * picked id back to its text.
 */
#include "CVexaSubDlg.h"

#include <afxdlgs.h>

#include "CBaseData.h"
#include "CCurrentDirGuard.h"
#include "CMenuCreator.h"
#include "CRegSettings.h"
#include "CVexaDlgImportDoc.h"
#include "CVexaMatDlg.h"
#include "IVexaAskInputValues.h"
#include "PreparedContent.h"
#include "PreparedContentInsertion.h"
#include "SystemFolders.h"

// Inserting prepared content into the document: documents and text blocks, the take-over log,
// database values, single values, variables and the text-block library.

namespace
{
const char* const kPositionFilter = "TR-KALVON Positionen|*.kvx||";
const char* const kPositionExtension = "kvx";
const char* const kNoSelection = "Bitte zunächst den gewünschten Bereich markieren!";
const char* const kBlockNotWritten = "Der Baustein konnte nicht gespeichert werden:\n%s";

const char* const kUserTemplates = "\\Vorlagen\\Anwendervorlagen";
const char* const kLibrary = "\\Vorlagen\\TR-Vexa Bibliotheken";

const char* const kSettings = "Vexa";
const char* const kLogHidden = "ltHide";
const char* const kLogCommand = "ltCmd";

// The document import asks the page for the input values of the document it reads.
class CPageInputValues : public IVexaAskInputValues
{
public:
    // Holds a reference to the page, so the adapter must not outlive the page; InsertDocument
    // keeps it on the stack only while its dialog runs.
    explicit CPageInputValues(CVexaSubDlg& page) : m_page(page) {}
    void AskInputValues(BOOL bAlways, CVexaSubData* pSub) override { m_page.AskInputValues(bAlways, pSub); }

private:
    CVexaSubDlg& m_page;
};
}

// nFolder picks the start folder: 0 is the current directory, 1 and 2 are subfolders of the data
// directory, and any other value returns without opening a dialog.
void CVexaSubDlg::InsertDocument(int nFolder)
{
    CString strFolder;
    switch (nFolder) {
    case 0: strFolder = GetCurrentDir(); break;
    case 1: strFolder = GetDataDir() + kUserTemplates; break;
    case 2: strFolder = GetDataDir() + kLibrary; break;
    default: return;
    }
    // The guard spans the file dialog, whose browsing can move the process's current directory.
    CCurrentDirGuard guard;
    CPageInputValues inputValues(*this);
    CVexaDlgImportDoc dlg(TRUE, NULL, NULL, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, Translate(kPositionFilter), this);
    dlg.m_ofn.lpstrInitialDir = strFolder;
    // The dialog reaches the page's AskInputValues through this adapter while the import runs.
    dlg.m_pPage = &inputValues;
    // Taken before the dialog so that a later change in the sequence number shows the import
    // copied something.
    const DWORD nClipboard = ::GetClipboardSequenceNumber();
    if (dlg.DoModal() != IDOK)
        return;
    // Only what the import copied: a clipboard it could not fill still holds something else.
    if (::GetClipboardSequenceNumber() == nClipboard)
        return;
    // The import's result reaches the editor only through the clipboard, so pasting is the whole
    // insertion step.
    m_editor.Paste();
    m_editor.SetFocus();
}

void CVexaSubDlg::SaveSelectionAsBlock()
{
    long nStart = 0, nEnd = 0;
    // HasSelection also fills nStart and nEnd; an empty selection is refused with a message before
    // any dialog opens.
    if (!m_editor.HasSelection(nStart, nEnd)) {
        AfxMessageBox(Translate(kNoSelection), MB_OK);
        return;
    }
    CString strPath;
    {
        // The inner scope ends the guard as soon as the path is known, before the block is
        // written.
        CCurrentDirGuard guard;
        CFileDialog dlg(FALSE, kPositionExtension, NULL, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        Translate(kPositionFilter), this);
        if (dlg.DoModal() != IDOK)
            return;
        strPath = dlg.GetPathName();
    }
    // The page's data is exchanged before SaveSelectionAsTextBlock writes the selection.
    ExchangeData(TRUE);
    if (SaveSelectionAsTextBlock(m_editor, strPath) == TEXTBLOCK_NOT_WRITTEN) {
        CString strMessage;
        // The explicit LPCSTR cast is needed because a CString passed through Format's variable
        // arguments must arrive as a plain pointer.
        strMessage.Format(Translate(kBlockNotWritten), static_cast<LPCSTR>(strPath));
        AfxMessageBox(strMessage, MB_OK | MB_ICONWARNING);
    }
}

void CVexaSubDlg::InsertTakeOverLog()
{
    CArray<CImportData::ImpVal, const CImportData::ImpVal&> values;
    CBaseData* pPosition = GetPosition();
    // Without a position the list stays empty and the table is still inserted.
    if (pPosition != NULL)
        pPosition->m_varDef.GetImportedValues(values);
    int bHidden = 0, bCommand = 0;
    // Both options default to 0 when the registry holds no value.
    g_RegSettings.GetInt(kSettings, kLogHidden, &bHidden, 0);
    g_RegSettings.GetInt(kSettings, kLogCommand, &bCommand, 0);
    InsertTakeOverLogTable(m_editor, values, bCommand, bHidden);
}

void CVexaSubDlg::InsertDatabaseValues()
{
    if (m_pSubData == NULL)
        return;
    CVexaMatDlg dlg(this);
    dlg.m_pSubData = m_pSubData;
    if (dlg.DoModal() != IDOK)
        return;
    CArray<DatabaseValue> values;
    for (INT_PTR i = 0; i < dlg.m_grid.m_items.GetSize(); ++i) {
        const CVexaMatGrid::CImportItem& item = dlg.m_grid.m_items[i];
        // active is stored as a nonzero flag and becomes a bool here; every grid row is passed on,
        // active or not.
        values.Add(DatabaseValue(item.active != 0, item.description, item.variable, item.value, item.unit));
    }
    InsertDatabaseValueTable(m_editor, dlg.m_strHeading, values);
}

void CVexaSubDlg::TakeOverSingleValue()
{
    CBaseData* pPosition = GetPosition();
    const PageFunctions* pFunctions = GetPageFunctions();
    // The callback is optional in the page's function table; without it, a position or the table
    // the command does nothing.
    if (pPosition == NULL || pFunctions == NULL || pFunctions->pfnTakeOverSingleValue == NULL)
        return;
    CString strName;
    // Inserts only when the callback reports success and returns a non-empty name.
    if (pFunctions->pfnTakeOverSingleValue(pPosition, this, strName) && !strName.IsEmpty())
        m_editor.ReplaceSelRtf(strName);
}

void CVexaSubDlg::AddVariableEntries(CMenuCreator& menu)
{
    // Cleared first so that an id left from an earlier menu can never map to a stale name.
    m_variableNames.RemoveAll();
    CBaseData* pPosition = GetPosition();
    if (pPosition != NULL) {
        CStringArray paths;
        CArray<UINT, UINT> ids;
        GetVariableMenuEntries(pPosition->m_parser, paths, ids, m_variableNames);
        for (INT_PTR i = 0; i < paths.GetSize(); ++i)
            menu.AddItem(paths[i], ids[i], ids[i] == static_cast<UINT>(-1));
    }
    // The text-block library's entries go into the menu's "Einfügen" level, with the ids after
    // the variables'.
    CStringArray autoTexts;
    ListAutoTexts(autoTexts);
    // Library ids follow the variables' ids; with 3 variable names, the first library entry gets
    // kFirstVariableMenuId + 3.
    const UINT nFirst = kFirstVariableMenuId + static_cast<UINT>(m_variableNames.GetSize());
    for (INT_PTR i = 0; i < autoTexts.GetSize(); ++i)
        menu.AddItem(autoTexts[i], nFirst + static_cast<UINT>(i));
}

void CVexaSubDlg::InsertVariable(UINT nID)
{
    if (nID < kFirstVariableMenuId)
        return;
    // The inverse of AddVariableEntries' numbering. An offset below the name count picks a
    // variable name; the rest index the library list, which is read again and must still match the
    // order used when the menu was built.
    const INT_PTR n = static_cast<INT_PTR>(nID - kFirstVariableMenuId);
    if (n < m_variableNames.GetSize()) {
        m_editor.ReplaceSelRtf(m_variableNames[n]);
        return;
    }
    CStringArray autoTexts;
    ListAutoTexts(autoTexts);
    const INT_PTR nText = n - m_variableNames.GetSize();
    if (nText < autoTexts.GetSize())
        InsertAutoTextEntry(m_editor, m_hAutoTextDoc, autoTexts[nText]);
}

void CVexaSubDlg::ListAutoTexts(CStringArray& list)
{
    ::ListAutoTexts(m_hAutoTextDoc, GetInstallDir(), list);
}

const char* CVexaSubDlg::GetAutoText(const char* pszMenuPath)
{
    // Valid until the next call, as the library's own texts are.
    static CString s_strText;
    // One static string serves every call on every page, so a caller must copy the text before
    // calling again.
    s_strText = ::GetAutoText(m_hAutoTextDoc, pszMenuPath);
    return s_strText;
}

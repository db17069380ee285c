/*
 * Carries the page's commands from the toolbars, accelerators, combo boxes, page button and pop-up
 * menus to the editor, the sub-document and the dialogs. OnCommand sorts WM_COMMAND messages by id
 * and notification code and hands them to ExecuteCommand. ExecuteCommand refuses them during a
 * calculation, without an editor window or over unread text, and catches exceptions around the
 * RunCommand switch. The context menu uses its own ids, from 100 up, which RunContextChoice maps
 * onto editor calls or back onto toolbar ids for RunCommand. The format state members are kept in
 * step with the buttons' check states, and most commands hand the focus back to the editor.
 */
#include "CVexaSubDlg.h"

#include "CBaseData.h"
#include "CMenuCreator.h"
#include "CRegSettings.h"
#include "CVexaDlgFormula.h"
#include "CVexaDlgInputVal.h"
#include "CVexaDlgReplace.h"
#include "CVexaDlgSearch.h"
#include "CVexaDlgSettings.h"
#include "CVexaDlgSymbol.h"
#include "CVexaDlgVBS.h"
#include "CVexaGridDlg.h"
#include "TableBorders.h"
#include "HelpFiles.h"

#include <richedit.h>

// The page's commands: toolbars, accelerators, combo boxes, the context menu and the pop-up
// menus.

namespace
{
const int kIndentStep = 567;        // twips, 1 cm
const int kBulletTab = 227;         // twips, 4 mm
// Passed unchanged as the numbering style of every SetNumbering call here; ApplyNumbering varies
// only the kind and the tab.
const WORD kNumberingStyle = 0x200;
const char* const kCaption = "TR-Vexa";

// Ten style entries, indexed like m_nStyleIndex (0 "Standard", 1-9 the headings); the context menu
// builds ids CM_STYLE_FIRST + index from it.
const char* const kStyleKeys[] = { "Formatvorlage\\Standard", "Formatvorlage\\Überschrift 1",
                                   "Formatvorlage\\Überschrift 2", "Formatvorlage\\Überschrift 3",
                                   "Formatvorlage\\Überschrift 4", "Formatvorlage\\Überschrift 5",
                                   "Formatvorlage\\Überschrift 6", "Formatvorlage\\Überschrift 7",
                                   "Formatvorlage\\Überschrift 8", "Formatvorlage\\Überschrift 9" };

// Context-menu ids.
enum
{
    // The context menu's ids are kept apart from the toolbar ids. Each range (styles 200-209,
    // heights 210-222, alignments 300-303, documents 330-332, variables from 410) is decoded by
    // subtracting its first id.
    CM_COPY = 100,
    CM_PASTE = 101,
    CM_CUT = 102,
    CM_SAVE_BLOCK = 103,
    CM_DELETE = 104,
    CM_DELETE_ALL = 105,
    CM_HIDE = 106,
    CM_FORMULA = 107,
    CM_SUM_RANGE = 108,
    CM_STYLE_FIRST = 200,
    CM_STYLE_LAST = 209,
    CM_HEIGHT_FIRST = 210,
    CM_HEIGHT_LAST = 222,
    CM_ALIGN_FIRST = 300,
    CM_ALIGN_LAST = 303,
    CM_BOLD = 304,
    CM_ITALIC = 305,
    CM_UNDERLINE = 306,
    CM_SUPERSCRIPT = 307,
    CM_SUBSCRIPT = 308,
    CM_TABLE_WIDTHS = 309,
    CM_INSERT_SYMBOL = 310,
    CM_INSERT_TABLE = 311,
    CM_INSERT_DATABASE = 313,
    CM_INSERT_DOC_FIRST = 330,
    CM_INSERT_DOC_LAST = 332,
    CM_INSERT_LOG = 340,
    CM_INSERT_PAGEBREAK = 341,
    CM_SINGLE_VALUE = 400,
    CM_VARIABLE_FIRST = 410
};

// Indexed like m_nAlignIndex, so context-menu alignment choices reuse the toolbar path through
// RunCommand.
const UINT kAlignButtons[] = { ID_VEXA_ALIGN_LEFT, ID_VEXA_ALIGN_CENTER, ID_VEXA_ALIGN_RIGHT, ID_VEXA_ALIGN_JUSTIFY };
}  // namespace

BOOL CVexaSubDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    // A non-zero lParam means the message comes from a control window, so menu or accelerator
    // commands with the same ids fall through to the other checks. Combo notifications other than
    // a selection change are swallowed here.
    if (lParam != 0 && (nID == ID_VEXA_STYLE_COMBO || nID == ID_VEXA_HEIGHT_COMBO || nID == ID_VEXA_ZOOM_COMBO)) {
        // The combo boxes act on a new choice only.
        if (nCode == CBN_SELCHANGE)
            ExecuteCommand(nID);
        return TRUE;
    }
    if (nID == IDC_VEXA_PAGEBUTTON && nCode == BN_CLICKED) {
        // The page button asks the main window for the host's page command; without a main window
        // the click is dropped.
        CWnd* pMain = AfxGetMainWnd();
        if (pMain != NULL)
            pMain->SendMessage(WM_COMMAND, ID_VEXA_HOST_PAGE);
        return TRUE;
    }
    // Only ids in these two ranges go through ExecuteCommand's guards; any other id takes the
    // dialog's default handling.
    if ((nID >= 11500 && nID <= 11550) || (nID >= 40001 && nID <= 40052)) {
        ExecuteCommand(nID);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CVexaSubDlg::ExecuteCommand(UINT nID)
{
    // A command during the calculation would work on a text that is being replaced; a text
    // that was not read is not there to work on.
    if (m_bCalculating || m_editor.GetSafeHwnd() == NULL || HoldsUnreadText())
        return;
    // MFC exceptions are reported and deleted here, so ExecuteCommand's callers never see one. Any
    // other exception gets a generic message.
    try {
        RunCommand(nID);
    } catch (CException* e) {
        e->ReportError();
        e->Delete();
    } catch (...) {
        AfxMessageBox(Translate("Der Befehl konnte nicht ausgeführt werden."), MB_OK | MB_ICONSTOP);
    }
}

void CVexaSubDlg::RunCommand(UINT nID)
{
    switch (nID) {
    case ID_VEXA_CUT:
        m_editor.Cut();
        break;
    case ID_VEXA_COPY:
        m_editor.Copy();
        break;
    case ID_VEXA_PASTE:
        m_editor.Paste();
        break;
    case ID_VEXA_UNDO:
        m_editor.Undo();
        break;
    case ID_VEXA_REDO:
        m_editor.Redo();
        break;
    case ID_VEXA_SEARCH:
        ShowSearchDialog(FALSE);
        break;
    case ID_VEXA_REPLACE:
        ShowSearchDialog(TRUE);
        break;
    case ID_VEXA_FIND_NEXT:
        FindNext();
        break;
    case ID_VEXA_REPLACE_NEXT:
        ReplaceNext();
        break;
    case ID_VEXA_TABLE_NEW:
        InsertNewTable();
        break;
    case ID_VEXA_TABLE_CHANGE:
        ChangeSelectedTables();
        break;
    case ID_VEXA_SETTINGS:
        ShowSettingsDialog();
        break;
    case ID_VEXA_FORMULA_OVERVIEW:
        ShowFormulaOverview();
        break;
    case ID_VEXA_CALCULATE:
        CalculateWithProgress();
        break;
    case ID_VEXA_SAVE_RELOAD:
        SaveAndReload();
        break;
    case ID_VEXA_OPEN_OUTPUT:
        OpenOutput();
        break;
    case ID_VEXA_FORMULA_TOGGLE:
        // The toggle id flips the button's check first and then shares the toolbar button's path,
        // so m_bFormula always follows the button's check state rather than the previous member
        // value.
        SetButtonCheck(m_toolBar1, ID_VEXA_FORMULA, !IsButtonChecked(m_toolBar1, ID_VEXA_FORMULA));
        [[fallthrough]];
    case ID_VEXA_FORMULA:
        m_bFormula = IsButtonChecked(m_toolBar1, ID_VEXA_FORMULA);
        m_editor.SetFormulaColour(m_bFormula);
        m_editor.SetFocus();
        break;
    case ID_VEXA_BOLD:
    case ID_VEXA_ITALIC:
    case ID_VEXA_UNDERLINE:
    case ID_VEXA_SUBSCRIPT:
    case ID_VEXA_SUPERSCRIPT:
        ApplyCharEffect(nID);
        break;
    case ID_VEXA_SYMBOLFONT:
        // The button's check state decides the face, so a click that leaves it unchecked switches
        // the selection back to Arial.
        m_bSymbolFont = IsButtonChecked(m_toolBar1, ID_VEXA_SYMBOLFONT);
        m_editor.SetFaceName(m_bSymbolFont ? "Symbol" : "Arial", FALSE);
        m_editor.SetFocus();
        break;
    case ID_VEXA_INSERT_MENU:
        ShowInsertMenu();
        break;
    case ID_VEXA_HELP:
        OpenHelp();
        break;
    case ID_VEXA_STYLE_COMBO:
        ApplyStyle(m_toolBar2.m_cbStyle.GetCurSel());
        break;
    case ID_VEXA_HEIGHT_COMBO:
        ApplyHeightIndex(m_toolBar2.m_cbHeight.GetCurSel());
        break;
    case ID_VEXA_ZOOM_COMBO:
        ApplyZoom();
        break;
    case ID_VEXA_ALIGN_LEFT:
        ApplyAlignment(0);
        break;
    case ID_VEXA_ALIGN_CENTER:
        ApplyAlignment(1);
        break;
    case ID_VEXA_ALIGN_RIGHT:
        ApplyAlignment(2);
        break;
    case ID_VEXA_ALIGN_JUSTIFY:
        ApplyAlignment(3);
        break;
    case ID_VEXA_LINESPACING:
        ShowLineSpacingMenu();
        break;
    case ID_VEXA_NUMBERING:
        ShowNumberingMenu();
        break;
    case ID_VEXA_BULLETS:
        // The bullets button toggles: bullets already on (1) turn numbering off (0), and any other
        // state, including numbered lists, switches to bullets with the 4 mm tab.
        ApplyNumbering(m_nNumbering == 1 ? 0 : 1, kBulletTab);
        break;
    case ID_VEXA_INDENT:
        ChangeIndent(TRUE);
        break;
    case ID_VEXA_OUTDENT:
        ChangeIndent(FALSE);
        break;
    case ID_VEXA_SCRIPT:
        ShowScriptDialog();
        break;
    case ID_VEXA_VALUE_IMPORT:
        ImportValues();
        break;
    case ID_VEXA_DATABASE:
        InsertDatabaseValues();
        break;
    case ID_VEXA_SYMBOLS:
        ShowSymbolDialog();
        break;
    case ID_VEXA_PAGEBREAK:
        InsertPageBreak();
        break;
    default:
        // The style ids form two separate ranges: the first gives indexes 0-5 and the second
        // starts again at index 6. The editor's style number is the index plus one, so "Standard"
        // (0) is style 1.
        if (nID >= ID_VEXA_STYLE_0 && nID <= ID_VEXA_STYLE_5) {
            m_nStyleIndex = static_cast<int>(nID - ID_VEXA_STYLE_0);
            m_editor.SetParagraphStyle(m_nStyleIndex + 1);
            m_editor.SetFocus();
        } else if (nID >= ID_VEXA_STYLE_6 && nID <= ID_VEXA_STYLE_9) {
            m_nStyleIndex = static_cast<int>(nID - ID_VEXA_STYLE_6) + 6;
            m_editor.SetParagraphStyle(m_nStyleIndex + 1);
            m_editor.SetFocus();
        }
        break;
    }
}

void CVexaSubDlg::ApplyCharEffect(UINT nButton)
{
    // The toolbar is expected to have toggled the button already; the new check state decides
    // whether the effect is set or cleared.
    const BOOL bOn = IsButtonChecked(m_toolBar1, nButton);
    DWORD mask = 0, effect = 0;
    switch (nButton) {
    case ID_VEXA_BOLD: m_bBold = bOn; mask = CFM_BOLD; effect = CFE_BOLD; break;
    case ID_VEXA_ITALIC: m_bItalic = bOn; mask = CFM_ITALIC; effect = CFE_ITALIC; break;
    case ID_VEXA_UNDERLINE: m_bUnderline = bOn; mask = CFM_UNDERLINE; effect = CFE_UNDERLINE; break;
    case ID_VEXA_SUBSCRIPT:
        m_bSubscript = bOn;
        // Subscript and superscript share one mask, so switching one on writes the other's bit as
        // clear. For example, superscript on sends mask SUB|SUPER with effect SUPER, which removes
        // any subscript. Switching either off clears both.
        mask = CFM_SUBSCRIPT | CFM_SUPERSCRIPT;
        effect = CFE_SUBSCRIPT;
        break;
    case ID_VEXA_SUPERSCRIPT:
        m_bSuperscript = bOn;
        mask = CFM_SUBSCRIPT | CFM_SUPERSCRIPT;
        effect = CFE_SUPERSCRIPT;
        break;
    default: return;
    }
    m_editor.SetCharEffects(mask, bOn ? effect : 0, FALSE);
    m_editor.SetFocus();
}

void CVexaSubDlg::ApplyAlignment(int nIndex)
{
    static const WORD kAlignments[] = { PFA_LEFT, PFA_CENTER, PFA_RIGHT, PFA_JUSTIFY };
    // Indexes outside 0-3 (for example -1 for mixed alignment) are ignored, so kAlignments is
    // never read out of range.
    if (nIndex < 0 || nIndex > 3)
        return;
    m_nAlignIndex = nIndex;
    m_editor.SetAlignment(kAlignments[nIndex]);
    // Re-reads the selection so the alignment buttons and combos show the new state.
    UpdateFormatState();
    m_editor.SetFocus();
}

void CVexaSubDlg::ApplyStyle(int nIndex)
{
    // Only 0-9 are valid; -1 from an empty combo selection (CB_ERR) is dropped.
    if (nIndex < 0 || nIndex > 9)
        return;
    m_nStyleIndex = nIndex;
    m_editor.SetParagraphStyle(nIndex + 1);
    m_editor.SetFocus();
}

void CVexaSubDlg::ApplyHeightIndex(int nIndex)
{
    if (nIndex < 0 || nIndex > 12)
        return;
    // s_textHeights holds points and the editor takes twips (20 per point), so a 12-point entry is
    // set as 240.
    m_editor.SetTextHeight(s_textHeights[nIndex] * 20, FALSE);
    m_editor.SetFocus();
}

void CVexaSubDlg::ApplyNumbering(int nNumbering, WORD wTab)
{
    m_nNumbering = nNumbering;
    m_editor.SetNumbering(static_cast<WORD>(nNumbering), kNumberingStyle, wTab);
    // Numbered paragraphs get a hanging offset equal to the tab, so the text lines up after the
    // number. Turning numbering off resets start and offset to 0.
    m_editor.SetIndent(0, nNumbering != 0 ? wTab : 0);
    UpdateFormatState();
    m_editor.SetFocus();
}

void CVexaSubDlg::ChangeIndent(BOOL bIndent)
{
    // Saves the editor into the sub-document before the indent members are changed and applied.
    ExchangeData(TRUE);
    if (bIndent) {
        // One step is 567 twips. For example, a start of 567 outdented once becomes 0, and
        // outdented again it would be -567 and is clamped to 0.
        m_nStartIndent += kIndentStep;
    } else {
        m_nStartIndent -= kIndentStep;
        if (m_nStartIndent < 0)
            m_nStartIndent = 0;
        if (m_nOffset < 0)
            m_nOffset = 0;
    }
    m_editor.SetIndent(m_nStartIndent, m_nOffset);
    m_editor.SetFocus();
}

void CVexaSubDlg::InsertPageBreak()
{
    // The break is inserted as translated marker text at the caret, as an undoable replacement.
    m_editor.ReplaceSel(Translate("[Seitenumbruch]"), TRUE);
    m_editor.SetFocus();
}

void CVexaSubDlg::OpenHelp()
{
    // Help opens only for a visible page, so a hidden page's accelerator does nothing.
    if (!IsWindowVisible())
        return;
    OpenInProgDir("tr-vexa.chm", "H_ufig_gestellte_Fragen.htm");
}

void CVexaSubDlg::FindNext()
{
    if (m_pSubData == NULL)
        return;
    // Uses the search settings last stored in the sub-document, so it repeats the previous search
    // without a dialog.
    m_editor.FindNextText(m_pSubData->m_strSearch, m_pSubData->m_bCase, m_pSubData->m_bWord,
                          m_pSubData->m_nDirection, FALSE);
}

void CVexaSubDlg::ReplaceNext()
{
    if (m_pSubData == NULL)
        return;
    // Following the argument order used by ShowSearchDialog, this replaces one occurrence, asks
    // first (TRUE) and does not replace all (FALSE).
    m_editor.ReplaceText(m_pSubData->m_strSearch, m_pSubData->m_strReplace, m_pSubData->m_bCase,
                         m_pSubData->m_bWord, m_pSubData->m_nDirection, TRUE, FALSE);
}

void CVexaSubDlg::SaveAndReload()
{
    // The order matters. The text is saved into the sub-document and the position's document
    // written before input values are asked; it is then reloaded into the editor and calculated
    // with the new values.
    CBaseData* pPosition = GetPosition();
    ExchangeData(TRUE);
    if (pPosition != NULL && pPosition->m_hDoc != 0)
        pPosition->WriteDocument(pPosition->m_hDoc);
    AskInputValues(TRUE, m_pSubData);
    ExchangeData(FALSE);
    CalculateWithProgress();
}

void CVexaSubDlg::OpenOutput()
{
    CBaseData* pPosition = GetPosition();
    // The editor's text is saved into the sub-document first, so the output is made from what the
    // user sees.
    ExchangeData(TRUE);
    if (pPosition != NULL)
        pPosition->OpenOutput();
}

void CVexaSubDlg::ImportValues()
{
    CBaseData* pPosition = GetPosition();
    const PageFunctions* pFunctions = GetPageFunctions();
    // Nothing happens until the pages have installed their import function through
    // SetPageFunctions.
    if (pPosition == NULL || pFunctions == NULL || pFunctions->pfnImportValues == NULL)
        return;
    if (!pFunctions->pfnImportValues(pPosition, this))
        return;
    // Only an accepted import changes the position's variables, and only then is the document
    // recalculated.
    pPosition->UpdateVariables();
    CalculateWithProgress();
}

void CVexaSubDlg::DeleteAll()
{
    if (AfxMessageBox(Translate("Soll der gesamte Text wirklich gelöscht werden?"), MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;
    // After confirmation the whole text is replaced by the editor's free template rather than left
    // empty.
    m_editor.LoadFreeTemplate();
}

UINT CVexaSubDlg::TrackPopup(const char* const* pTexts, const UINT* pIDs, const BOOL* pChecked, int nCount)
{
    CMenuCreator menu;
    for (int i = 0; i < nCount; ++i)
        menu.AddItem(Translate(pTexts[i]), pIDs[i], FALSE, pChecked[i]);
    CPoint pt;
    ::GetCursorPos(&pt);
    // Returns 0 when the user closes the menu without a choice, which is why callers number their
    // entries from 1.
    return menu.TrackMenu(pt.x, pt.y, m_hWnd);
}

void CVexaSubDlg::ShowLineSpacingMenu()
{
    const char* const texts[] = { "1 - facher Zeilenabstand", "1.5 - facher Zeilenabstand", "2 - facher Zeilenabstand" };
    // The ids are the spacing plus one, so 0 stays free for no choice. The chosen id minus one
    // gives 0, 1 or 2, matching m_nLineSpacing.
    const UINT ids[] = { 1, 2, 3 };
    const BOOL checked[] = { m_nLineSpacing == 0, m_nLineSpacing == 1, m_nLineSpacing == 2 };
    const UINT nChoice = TrackPopup(texts, ids, checked, 3);
    if (nChoice < 1 || nChoice > 3)
        return;
    m_nLineSpacing = static_cast<signed char>(nChoice - 1);
    m_editor.SetLineSpacing(static_cast<BYTE>(nChoice - 1));
    m_editor.SetFocus();
}

void CVexaSubDlg::ShowNumberingMenu()
{
    const char* const texts[] = { "Keine Numerierung", "(1, 2, 3, 4, ...)", "(a, b, c, d, ...)", "(A, B, C, D, ...)",
                                  "(i, ii, iii, iv, ...)", "(I, II, III, IV, ...)" };
    const UINT ids[] = { 1, 2, 3, 4, 5, 6 };
    // The first entry is checked for both no numbering (0) and bullets (1), since this menu has no
    // bullet entry.
    const BOOL checked[] = { m_nNumbering < 2, m_nNumbering == 2, m_nNumbering == 3, m_nNumbering == 4,
                             m_nNumbering == 5, m_nNumbering == 6 };
    const UINT nChoice = TrackPopup(texts, ids, checked, 6);
    if (nChoice < 1 || nChoice > 6)
        return;
    // Entry 1 maps to 0 (no numbering). Entries 2-6 are passed through as the numbering kind, with
    // a 1 cm tab instead of the bullet tab.
    ApplyNumbering(nChoice == 1 ? 0 : static_cast<int>(nChoice), kIndentStep);
}

void CVexaSubDlg::ShowInsertMenu()
{
    const char* const texts[] = { "Sonderzeichen", "Datenbank", "Dokument\\Aktuelles Projekt",
                                  "Dokument\\Anwendervorlage", "Dokument\\Bibliothek", "Übernahmeprotokoll",
                                  "Seitenumbruch" };
    // Ids 330-332 give InsertDocument's folder by subtracting 330; the others select their action
    // directly in the switch below.
    const UINT ids[] = { 1, 3, 330, 331, 332, 5, 6 };
    const BOOL checked[] = { FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE };
    const UINT nChoice = TrackPopup(texts, ids, checked, 7);
    switch (nChoice) {
    case 1: ShowSymbolDialog(); break;
    case 3: InsertDatabaseValues(); break;
    case 330:
    case 331:
    case 332: InsertDocument(static_cast<int>(nChoice - 330)); break;
    case 5: InsertTakeOverLog(); break;
    case 6: InsertPageBreak(); break;
    default: break;
    }
}

void CVexaSubDlg::ShowContextMenu(CPoint ptScreen)
{
    // The same guards as ExecuteCommand, because choices here call RunContextChoice and RunCommand
    // directly and bypass that method.
    if (m_bCalculating || m_editor.GetSafeHwnd() == NULL || HoldsUnreadText())
        return;
    UINT nChoice = 0;
    try {
        // Refreshes the format members first so the check marks below reflect the current
        // selection.
        UpdateFormatState();
        CMenuCreator menu;
        menu.AddItem(Translate("Kopieren"), CM_COPY);
        menu.AddItem(Translate("Einfügen"), CM_PASTE);
        menu.AddItem(Translate("Aussschneiden"), CM_CUT);
        menu.AddItem(Translate("Als Baustein speichern"), CM_SAVE_BLOCK);
        menu.AddItem(Translate("Löschen"), CM_DELETE);
        menu.AddItem(Translate("Alles Löschen"), CM_DELETE_ALL);
        // Entries with id -1 are never acted on: a choice of -1 is dropped below.
        menu.AddItem("-", static_cast<UINT>(-1), TRUE);
        menu.AddItem(Translate("Formel"), CM_FORMULA, FALSE, m_bFormula);
        menu.AddItem(Translate("Setze Bereich für SUMME"), CM_SUM_RANGE);
        for (int i = 0; i < 10; ++i)
            menu.AddItem(Translate(kStyleKeys[i]), CM_STYLE_FIRST + i, FALSE, m_nStyleIndex == i);
        CString strHeight;
        if (m_toolBar2.m_cbHeight.GetSafeHwnd() != NULL)
            m_toolBar2.m_cbHeight.GetWindowText(strHeight);
        // The height combo's text is compared with each table height. An empty text checks no
        // entry, and text that is not a number (atoi gives 0) checks none either, unless the table
        // holds 0.
        const int nHeight = atoi(strHeight);
        for (int i = 0; i < 13; ++i) {
            CString strEntry;
            strEntry.Format("%s\\%ld", static_cast<LPCSTR>(Translate("Texthöhe")),
                            static_cast<long>(s_textHeights[i]));
            menu.AddItem(strEntry, CM_HEIGHT_FIRST + i, FALSE, !strHeight.IsEmpty() && s_textHeights[i] == nHeight);
        }
        const char* const aligns[] = { "Ausrichtung\\Links", "Ausrichtung\\Zentrisch", "Ausrichtung\\Rechts",
                                       "Ausrichtung\\Block" };
        for (int i = 0; i < 4; ++i)
            menu.AddItem(Translate(aligns[i]), CM_ALIGN_FIRST + i, FALSE, m_nAlignIndex == i);
        menu.AddItem(Translate("Formatierung\\Fett"), CM_BOLD, FALSE, m_bBold);
        menu.AddItem(Translate("Formatierung\\Kursiv"), CM_ITALIC, FALSE, m_bItalic);
        menu.AddItem(Translate("Formatierung\\Unterstrichen"), CM_UNDERLINE, FALSE, m_bUnderline);
        menu.AddItem(Translate("Formatierung\\Hochgestellt"), CM_SUPERSCRIPT, FALSE, m_bSuperscript);
        menu.AddItem(Translate("Formatierung\\Tiefgestellt"), CM_SUBSCRIPT, FALSE, m_bSubscript);
        menu.AddItem(Translate("Tabellenbreiten ändern"), CM_TABLE_WIDTHS);
        menu.AddItem(Translate("In Ausgabe verbergen"), CM_HIDE);
        menu.AddItem("--", static_cast<UINT>(-1), TRUE);
        menu.AddItem(Translate("Einfügen \\Sonderzeichen"), CM_INSERT_SYMBOL);
        menu.AddItem(Translate("Einfügen \\Tabelle"), CM_INSERT_TABLE);
        menu.AddItem(Translate("Einfügen \\Datenbank"), CM_INSERT_DATABASE);
        menu.AddItem(Translate("Einfügen \\Dokument\\Aktuelles Projekt"), CM_INSERT_DOC_FIRST);
        menu.AddItem(Translate("Einfügen \\Dokument\\Anwendervorlage"), CM_INSERT_DOC_FIRST + 1);
        menu.AddItem(Translate("Einfügen \\Dokument\\Bibliothek"), CM_INSERT_DOC_FIRST + 2);
        menu.AddItem(Translate("Einfügen \\Übernahmeprotokoll"), CM_INSERT_LOG);
        menu.AddItem(Translate("Einfügen \\Seitenumbruch"), CM_INSERT_PAGEBREAK);
        menu.AddItem("---", static_cast<UINT>(-1), TRUE);
        menu.AddItem(Translate("Wertübernahme\\Einzelwert direkt übernehmen"), CM_SINGLE_VALUE);
        AddVariableEntries(menu);
        // Only MFC exceptions are caught, while building the menu and while running the choice,
        // separately; a failure while building shows no menu at all.
        nChoice = menu.TrackMenu(ptScreen.x, ptScreen.y, m_hWnd);
    } catch (CException* e) {
        e->ReportError();
        e->Delete();
        return;
    }
    if (nChoice == 0 || nChoice == static_cast<UINT>(-1))
        return;
    try {
        RunContextChoice(nChoice);
    } catch (CException* e) {
        e->ReportError();
        e->Delete();
    }
    // Repaints the page after any choice, including one that failed.
    Invalidate();
}

void CVexaSubDlg::RunContextChoice(UINT nID)
{
    switch (nID) {
    case CM_COPY: m_editor.Copy(); break;
    case CM_PASTE: m_editor.Paste(); break;
    case CM_CUT: m_editor.Cut(); break;
    case CM_SAVE_BLOCK: SaveSelectionAsBlock(); break;
    case CM_DELETE: m_editor.ReplaceSel("", TRUE); break;
    case CM_DELETE_ALL: DeleteAll(); break;
    case CM_HIDE: m_editor.InsertHiddenBlock(); break;
    // Goes through the toggle id so the formula button's check flips before m_bFormula and the
    // editor colour are set.
    case CM_FORMULA: RunCommand(ID_VEXA_FORMULA_TOGGLE); break;
    case CM_SUM_RANGE: m_editor.InsertSumRange(); break;
    case CM_BOLD:
    case CM_ITALIC:
    case CM_UNDERLINE:
    case CM_SUPERSCRIPT:
    case CM_SUBSCRIPT: {
        // Ordered like CM_BOLD..CM_SUBSCRIPT (304-308), so nID - CM_BOLD picks the button. The
        // check is flipped first because ApplyCharEffect reads it.
        static const UINT kButtons[] = { ID_VEXA_BOLD, ID_VEXA_ITALIC, ID_VEXA_UNDERLINE, ID_VEXA_SUPERSCRIPT,
                                         ID_VEXA_SUBSCRIPT };
        const UINT nButton = kButtons[nID - CM_BOLD];
        SetButtonCheck(m_toolBar1, nButton, !IsButtonChecked(m_toolBar1, nButton));
        RunCommand(nButton);
        break;
    }
    case CM_TABLE_WIDTHS: ChangeSelectedTables(); break;
    case CM_INSERT_SYMBOL: ShowSymbolDialog(); break;
    case CM_INSERT_TABLE: InsertNewTable(); break;
    case CM_INSERT_DATABASE: InsertDatabaseValues(); break;
    case CM_INSERT_LOG: InsertTakeOverLog(); break;
    case CM_INSERT_PAGEBREAK: InsertPageBreak(); break;
    case CM_SINGLE_VALUE: TakeOverSingleValue(); break;
    default:
        if (nID >= CM_STYLE_FIRST && nID <= CM_STYLE_LAST) {
            ApplyStyle(static_cast<int>(nID - CM_STYLE_FIRST));
        } else if (nID >= CM_HEIGHT_FIRST && nID <= CM_HEIGHT_LAST) {
            const int nIndex = static_cast<int>(nID - CM_HEIGHT_FIRST);
            // Moves the toolbar combo to the same entry so the two controls agree.
            if (m_toolBar2.m_cbHeight.GetSafeHwnd() != NULL)
                m_toolBar2.m_cbHeight.SetCurSel(nIndex);
            ApplyHeightIndex(nIndex);
        } else if (nID >= CM_ALIGN_FIRST && nID <= CM_ALIGN_LAST) {
            const UINT nButton = kAlignButtons[nID - CM_ALIGN_FIRST];
            RunCommand(nButton);
        } else if (nID >= CM_INSERT_DOC_FIRST && nID <= CM_INSERT_DOC_LAST) {
            InsertDocument(static_cast<int>(nID - CM_INSERT_DOC_FIRST));
        } else if (nID >= CM_VARIABLE_FIRST) {
            InsertVariable(nID);
        }
        break;
    }
}

// Dialogs of the commands.

void CVexaSubDlg::ShowSearchDialog(BOOL bReplace)
{
    if (m_pSubData == NULL)
        return;
    BOOL bFromStart = FALSE;
    BOOL bAsk = FALSE, bAll = FALSE;
    if (bReplace) {
        CVexaDlgReplace dlg(this);
        dlg.LoadSettings(*m_pSubData);
        if (dlg.DoModal() != IDOK) {
            m_editor.SetFocus();
            return;
        }
        // StoreSettings writes the dialog's choices into the sub-document and returns whether the
        // search starts from the beginning; the caret is then moved to position 0.
        bFromStart = dlg.StoreSettings(*m_pSubData);
        bAsk = dlg.m_bAsk;
        bAll = dlg.m_bReplaceAll;
    } else {
        CVexaDlgSearch dlg(this);
        dlg.LoadSettings(*m_pSubData);
        if (dlg.DoModal() != IDOK) {
            m_editor.SetFocus();
            return;
        }
        bFromStart = dlg.StoreSettings(*m_pSubData);
    }
    if (bFromStart)
        m_editor.SelectRange(0, 0);
    m_editor.SetFocus();
    if (bReplace)
        m_editor.ReplaceText(m_pSubData->m_strSearch, m_pSubData->m_strReplace, m_pSubData->m_bCase,
                             m_pSubData->m_bWord, m_pSubData->m_nDirection, bAsk, bAll);
    else
        FindNext();
}

// Writes the dialog's rows back into the RTF text, from the last to the first: a row read from
// the text replaces its range (or only leaves it, when removed); a new row goes to nNewAt, so
// that new rows keep their order. With bAllNew every row is taken as new.
static void WriteTableRows(const CRtfTableRowArray& rows, CString& text, int nNewAt, BOOL bAllNew)
{
    // Walking backwards keeps the offsets of earlier rows valid, because each delete or insert
    // only shifts text after it. Inserting new rows at the same nNewAt in reverse order leaves
    // them in the dialog's order.
    for (INT_PTR i = rows.GetSize() - 1; i >= 0; --i) {
        const COleRichEditCtrl::CRtfTableRow& row = rows[i];
        CString strRow;
        if (!row.m_bRemoved)
            row.ToRtf(strRow);
        // A row whose range does not fit the text, but whose start is not negative, takes neither
        // branch and is dropped from the output.
        if (!bAllNew && row.m_nStart >= 0 && row.m_nEnd >= row.m_nStart && row.m_nEnd <= text.GetLength()) {
            text.Delete(row.m_nStart, row.m_nEnd - row.m_nStart);
            if (!row.m_bRemoved)
                text.Insert(row.m_nStart, strRow);
        } else if (!row.m_bRemoved && (bAllNew || row.m_nStart < 0)) {
            text.Insert(nNewAt, strRow);
        }
    }
}

void CVexaSubDlg::InsertNewTable()
{
    if (m_pSubData == NULL)
        return;
    CVexaGridDlg dlg(this);
    dlg.SetTableProp(m_pSubData->m_tableProp);
    if (dlg.DoModal() != IDOK) {
        m_editor.SetFocus();
        return;
    }
    m_pSubData->m_tableProp = dlg.GetTableProp();
    // The rows one after the other in an RTF document of their own.
    CString text;
    CStringArray none;
    // Builds an RTF document with no rows. The rows then go five characters before its end, inside
    // the document, and every row is treated as new.
    BuildTableRtf(0, 0, NULL, none, text);
    WriteTableRows(dlg.m_rows, text, text.GetLength() - 5, TRUE);
    m_editor.InsertTableRtf(text);
    m_editor.SetFocus();
}

void CVexaSubDlg::ChangeSelectedTables()
{
    CRtfStreamBuffer buffer;
    // Streams out the current selection. If that fails, the command ends without a message.
    if (!m_editor.StreamOutForCommand(buffer, TRUE))
        return;
    CString text;
    // Only a single-chunk stream is read; any other count leaves the text empty, which counts as
    // no table selected.
    if (buffer.GetCount() == 1)
        text = CString(buffer.GetChunk(0), buffer.GetChunkSize(0));
    CRtfTableRowArray rows;
    const int nRows = text.IsEmpty() ? 0 : ParseTableRows(text, rows);
    // A negative count signals nested tables, which are refused; zero means no table was selected.
    // Either way the editor is not changed.
    if (nRows < 0 || nRows == 0) {
        AfxMessageBox(Translate(nRows < 0 ? "Verschachtelte Tabellen bitte in MS-WORD bearbeiten."
                                          : "Bitte zunächst die zu ändernde Tabelle markieren."),
                      MB_OK | MB_ICONINFORMATION);
        m_editor.SetFocus();
        return;
    }
    CVexaGridDlg dlg(this);
    dlg.m_rows.Copy(rows);
    dlg.m_nRowCount = nRows;
    dlg.m_nColumnCount = GetTableColumnCount(rows);
    if (dlg.DoModal() != IDOK) {
        m_editor.SetFocus();
        return;
    }
    const int nLastBrace = text.ReverseFind('}');
    // New rows go before the last closing brace of the selected RTF, so they stay inside its
    // group; without a brace they go at the end.
    WriteTableRows(dlg.m_rows, text, nLastBrace >= 0 ? nLastBrace : text.GetLength(), FALSE);
    buffer.RemoveAll();
    buffer.AppendCopy(static_cast<LPCSTR>(text), text.GetLength());
    // The rewritten RTF is streamed back with the same TRUE flag used to stream the selection out.
    m_editor.StreamIn(buffer, TRUE);
    m_editor.SetFocus();
}

void CVexaSubDlg::ShowFormulaOverview()
{
    if (m_pSubData == NULL)
        return;
    CVexaDlgFormula::ShowOverview(this, m_editor, *m_pSubData);
    m_editor.SetFocus();
}

void CVexaSubDlg::ShowSettingsDialog()
{
    if (m_pSubData == NULL)
        return;
    CVexaDlgSettings dlg(this);
    // Only the first page number passes between the sub-document and this dialog, and only OK
    // writes it back.
    dlg.m_nFirstPage = m_pSubData->m_nFirstPage;
    if (dlg.DoModal() == IDOK)
        m_pSubData->m_nFirstPage = dlg.m_nFirstPage;
    m_editor.SetFocus();
}

void CVexaSubDlg::ShowScriptDialog()
{
    if (m_pSubData == NULL)
        return;
    CString strMakerFile, strUserFile;
    GetMacroFileNames(strMakerFile, strUserFile);
    CString strScript = m_pSubData->m_strScript;
    // Until the macros load, or the user cancels.
    for (;;) {
        CVexaDlgVBS dlg(this);
        dlg.m_strTrxMacroFile = strMakerFile;
        dlg.m_strUserMacroFile = strUserFile;
        dlg.m_strScript = strScript;
        dlg.m_hScript = m_pSubData->GetScriptSession();
        if (dlg.DoModal() != IDOK)
            break;
        strMakerFile = dlg.m_strTrxMacroFile;
        strUserFile = dlg.m_strUserMacroFile;
        strScript = dlg.m_strScript;
        g_RegSettings.SetString("Vexa", "trxMacroFile", strMakerFile);
        g_RegSettings.SetString("Vexa", "userMacroFile", strUserFile);
        // OK leaves a script the user only read as it was decided; a changed one is decided anew.
        m_pSubData->ConfirmOwnScript(strScript);
        // LoadMacros succeeding ends the loop; on failure the dialog reopens for another try.
        if (m_pSubData->LoadMacros(FALSE))
            break;
        // The engine may have kept a corrected script.
        strScript = m_pSubData->m_strScript;
    }
    m_editor.SetFocus();
}

BOOL CVexaSubDlg::EditInputValues(CArray<CVexaSubData::CVariableDef, const CVexaSubData::CVariableDef&>& values)
{
    // The dialog edits the values in place; only IDOK counts as accepted.
    return CVexaDlgInputVal::AskValues(this, values) == IDOK;
}

void CVexaSubDlg::ShowSymbolDialog()
{
    // The symbol window is modeless and created once. Later calls only bring it to the front, and
    // a failed Create leaves no object behind.
    if (m_pSymbolDlg == NULL) {
        m_pSymbolDlg = new CVexaDlgSymbol(this);
        m_pSymbolDlg->SetPage(this);
        if (!m_pSymbolDlg->Create()) {
            delete m_pSymbolDlg;
            m_pSymbolDlg = NULL;
            return;
        }
        m_bSymbolDlgCreated = TRUE;
    }
    // Marks the window open again even when it already exists; OnSymbolDlgClosed clears this flag.
    m_bSymbolDlgOpen = TRUE;
    m_pSymbolDlg->ShowInFront();
}

void CVexaSubDlg::HideSymbolDialog()
{
    // Hiding keeps the window and its object, so ShowSymbolDialog can reuse them.
    if (m_pSymbolDlg != NULL && m_pSymbolDlg->GetSafeHwnd() != NULL)
        m_pSymbolDlg->ShowWindow(SW_HIDE);
}

void CVexaSubDlg::DestroySymbolDialog()
{
    if (m_pSymbolDlg == NULL)
        return;
    // The window is destroyed before the object is deleted, and the flags are reset so the next
    // ShowSymbolDialog creates a fresh window.
    if (m_pSymbolDlg->GetSafeHwnd() != NULL)
        m_pSymbolDlg->DestroyWindow();
    delete m_pSymbolDlg;
    m_pSymbolDlg = NULL;
    m_bSymbolDlgCreated = FALSE;
}

CVexaRichEditCtrl* CVexaSubDlg::GetSymbolEditor()
{
    // NULL once the editor window is gone, so the symbol window cannot insert into a destroyed
    // control.
    return m_editor.GetSafeHwnd() != NULL ? &m_editor : NULL;
}

void CVexaSubDlg::OnSymbolDlgClosed()
{
    // Only the open flag changes; the window and object stay until DestroySymbolDialog.
    m_bSymbolDlgOpen = FALSE;
}

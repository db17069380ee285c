// kostrin.exe: the suite's material editor. Started as
//   kostrin kat="<category>" ukat="<subcategory>" norm="<norm>" objekt="<object>" [trxMode]
// it shows the properties of that material object and lets the user change their values; "OK"
// saves the user material database. An object found only in the standard database is shown
// read only. Unattended (TRX_STANDIN_BATCH=1) it logs what it found and ends: 0 when the object
// exists, 1 when not, 2 for a command line without the four names.
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CProgramWindow.h"
#include "CStandinProgram.h"
#include "SaveErrorTexts.h"

#include <norvik.h>
#include <stoffel.h>

namespace {

// Texts the user sees.
const char* const kTitle = "Materialeditor";
// Shown when any of the four names is missing or empty; WinMain then ends with 2 before any
// database is opened.
const char* const kUsage = "Aufruf: kostrin kat=\"...\" ukat=\"...\" norm=\"...\" objekt=\"...\" [trxMode]";
const char* const kNotFound = " wurde in den Materialdatenbanken nicht gefunden.";
const char* const kInUser = " (Benutzerdatenbank)";
const char* const kInStandard = " (Standarddatenbank, nur lesen)";
const char* const kProperties = " Eigenschaften";
const char* const kValueLabel = "Wert:";
const char* const kApply = "Übernehmen";
const char* const kOk = "OK";
const char* const kCancel = "Abbrechen";
const char* const kNoNumber = "Bitte geben Sie eine Zahl ein.";
const char* const kCannotSave = "Die Benutzer-Materialdatenbank \"%s\" kann nicht gespeichert werden.";
const char* const kCannotSaveWhy = "Die Benutzer-Materialdatenbank \"%s\" kann nicht gespeichert werden (%s).";
const char* const kSaved = "Benutzer-Materialdatenbank gespeichert.";
const char* const kColumns[] = { "Kurzname", "Bezeichnung", "Wert", "Einheit", "Formel" };
const int kColumnWidths[] = { 70, 250, 80, 60, 100 };

// Names of the material tree.
const char* const kName = "Name";
// One element name per level of the tree, in the order of the four command line names, so
// FindObject uses the same index for both.
const char* const kLevels[] = { "Kategorie", "Unterkategorie", "Norm", "Objekt" };
const char* const kProperty = "Eigenschaft";
const char* const kShortName = "Kurzname";
// Each property's value is read and written under this name only; the other columns are shown,
// never changed.
const char* const kValue = "Wert01";
const char* const kFormula = "Formel";
const char* const kUnit = "Einheit";

const char* const kWindowClass = "TrxKostrin";
enum { IdList = 100, IdLabel = 101, IdValueLabel = 102, IdValue = 103, IdApply = 104, IdOk = IDOK, IdCancel = IDCANCEL };
const int kMargin = 8;
const int kButtonWidth = 90;
const int kRowHeight = 24;

// Everything the window procedure needs is kept in one global instance, since WindowProc gets no
// pointer of its own; WinMain fills it before RunWindow creates the window.
struct Editor
{
    CStandinProgram* pProgram = nullptr;
    std::string strKey;          // "Beton / Normalbeton / EC2 / C25/30"
    int hUserRoot = 0;
    int hStandardRoot = 0;
    int hObject = 0;
    // True unless the object was found in the user database; it decides whether the value edit and
    // Apply are enabled and whether Save writes anything.
    bool bReadOnly = true;
    // Set by ApplyValue only; Save writes nothing while it is false, so OK without a change just
    // closes.
    bool bChanged = false;
    // Handles of the object's property elements in document order; a list row index is an index
    // into this vector.
    std::vector<int> properties;
    HWND hList = nullptr;
};
Editor g_editor;

// The child of hParent with that element name and "Name", or 0.
int FindNamed(int hParent, const char* pszElement, const std::string& strName)
{
    // Linear search over the children with that element name; the first one whose Name matches
    // wins, so a later duplicate is never reached.
    for (int h = NORVIK_FindFirstChild(hParent, pszElement); h; h = NORVIK_FindNextChild(h, pszElement)) {
        if (strName == NORVIK_GetString(h, kName))
            return h;
    }
    return 0;
}

int FindObject(int hRoot, const std::vector<std::string>& names)
{
    int h = hRoot;
    // Descends one level per name and stops as soon as a level is missing, so a known category
    // with an unknown subcategory gives 0 without looking further.
    for (size_t i = 0; i < names.size() && h; ++i)
        h = FindNamed(h, kLevels[i], names[i]);
    return h;
}

// kat="Beton" reaches the program as kat=Beton; answers the four names in order.
bool ReadArguments(std::vector<std::string>& names)
{
    const char* const keys[] = { "kat=", "ukat=", "norm=", "objekt=" };
    names.assign(4, std::string());
    std::vector<bool> seen(4, false);
    // A key given twice keeps its last value; an argument that matches no key, such as trxMode, is
    // ignored here.
    for (const std::string& strArg : CStandinProgram::Arguments()) {
        for (int i = 0; i < 4; ++i) {
            if (strArg.compare(0, strlen(keys[i]), keys[i]) == 0) {
                names[i] = strArg.substr(strlen(keys[i]));
                seen[i] = true;
            }
        }
    }
    for (int i = 0; i < 4; ++i) {
        // A key that is present but empty, like kat=, counts as missing.
        if (!seen[i] || names[i].empty())
            return false;
    }
    return true;
}

std::string Text(int hElem, const char* pszName)
{
    return NORVIK_GetString(hElem, pszName);
}

void FillList()
{
    // The list is rebuilt whole, which also drops the selection; callers that need it set it
    // again.
    ListView_DeleteAllItems(g_editor.hList);
    for (size_t i = 0; i < g_editor.properties.size(); ++i) {
        const int h = g_editor.properties[i];
        const std::string texts[] = { Text(h, kShortName), Text(h, kName), Text(h, kValue), Text(h, kUnit),
                                      Text(h, kFormula) };
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(i);
        item.pszText = const_cast<char*>(texts[0].c_str());
        ListView_InsertItem(g_editor.hList, &item);
        for (int c = 1; c < 5; ++c)
            ListView_SetItemText(g_editor.hList, static_cast<int>(i), c, const_cast<char*>(texts[c].c_str()));
    }
}

int SelectedRow()
{
    return ListView_GetNextItem(g_editor.hList, -1, LVNI_SELECTED);
}

// The edit's text as a number ("," taken for "."); false when it is none.
bool ReadNumber(HWND hEdit, std::string& strNumber)
{
    char szText[64] = "";
    GetWindowTextA(hEdit, szText, sizeof szText);
    std::string str = szText;
    // Commas become points before parsing, so a German entry like 2,5 is read and stored as 2.5.
    for (char& ch : str) {
        if (ch == ',')
            ch = '.';
    }
    while (!str.empty() && str.back() == ' ')
        str.pop_back();
    while (!str.empty() && str.front() == ' ')
        str.erase(0, 1);
    char* pEnd = nullptr;
    const double d = strtod(str.c_str(), &pEnd);
    // strtod must consume the whole trimmed text: 2.5x leaves x behind and fails. d == d is false
    // only for NaN, and the 1e300 bounds turn away infinities and values like 1e400.
    if (str.empty() || !pEnd || *pEnd != '\0' || !(d == d) || d > 1e300 || d < -1e300)
        return false;
    // The trimmed text is stored as typed, e.g. 1.5e3 stays 1.5e3, not a reformatted number.
    strNumber = str;
    return true;
}

void ApplyValue(HWND hWnd)
{
    const int nRow = SelectedRow();
    // Read-only objects and a missing selection end here silently; for read-only objects the edit
    // and Apply are disabled anyway.
    if (g_editor.bReadOnly || nRow < 0 || nRow >= static_cast<int>(g_editor.properties.size()))
        return;
    std::string strNumber;
    if (!ReadNumber(GetDlgItem(hWnd, IdValue), strNumber)) {
        g_editor.pProgram->Report(kNoNumber, MB_ICONWARNING);
        return;
    }
    // This changes only the tree in memory; nothing reaches the file until Save runs on OK.
    NORVIK_SetString(g_editor.properties[nRow], kValue, strNumber.c_str());
    g_editor.bChanged = true;
    FillList();
    // FillList cleared the selection, so the same row is selected again, which keeps the edit in
    // step through LVN_ITEMCHANGED.
    ListView_SetItemState(g_editor.hList, nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

bool Save()
{
    // Nothing to write counts as success, so OK on a read-only or unchanged object just closes the
    // window.
    if (g_editor.bReadOnly || !g_editor.bChanged)
        return true;
    const int hDoc = NORVIK_GetDocument(g_editor.hUserRoot);
    if (!NORVIK_SaveDoc(hDoc)) {
        // Why, as the system said it; where no copy of the old content could be made, its note
        // says why.
        const std::string strPath = NORVIK_GetCompleteFileName(hDoc);
        // The save error is passed only when no copy error was recorded; otherwise 0 is passed and
        // the copy error goes to OldContentText.
        const DWORD dwError = NORVIK_GetSaveCopyError() == 0 ? NORVIK_GetSaveError() : 0;
        g_editor.pProgram->Report(CannotSaveText(kCannotSave, kCannotSaveWhy, strPath.c_str(), dwError) +
                                      OldContentText(NORVIK_GetSaveOldCopy(), NORVIK_GetSaveCopyFolder(),
                                                     NORVIK_GetSaveCopyError()),
                                  MB_ICONERROR);
        // False keeps the window open, so the user may try again or cancel.
        return false;
    }
    g_editor.pProgram->Log(kSaved);
    return true;
}

void Layout(HWND hWnd, int cx, int cy)
{
    // Rows are laid out upward from the client height: with cy 320 the OK row starts at 288, the
    // value row at 256, and the list runs from 32 to 256, so nothing overlaps.
    const int nBottom = cy - kMargin - kRowHeight;
    MoveWindow(GetDlgItem(hWnd, IdLabel), kMargin, kMargin, cx - 2 * kMargin, kRowHeight - 4, TRUE);
    MoveWindow(GetDlgItem(hWnd, IdList), kMargin, kMargin + kRowHeight, cx - 2 * kMargin,
               nBottom - 2 * kMargin - 2 * kRowHeight, TRUE);
    const int nValueTop = nBottom - kMargin - kRowHeight;
    MoveWindow(GetDlgItem(hWnd, IdValueLabel), kMargin, nValueTop + 4, 40, kRowHeight - 4, TRUE);
    MoveWindow(GetDlgItem(hWnd, IdValue), kMargin + 44, nValueTop, 120, kRowHeight, TRUE);
    MoveWindow(GetDlgItem(hWnd, IdApply), kMargin + 172, nValueTop, kButtonWidth, kRowHeight, TRUE);
    // OK and Cancel are right-aligned side by side: with cx 600, OK starts at 404 and Cancel at
    // 502.
    MoveWindow(GetDlgItem(hWnd, IdOk), cx - 2 * (kMargin + kButtonWidth), nBottom, kButtonWidth, kRowHeight, TRUE);
    MoveWindow(GetDlgItem(hWnd, IdCancel), cx - kMargin - kButtonWidth, nBottom, kButtonWidth, kRowHeight, TRUE);
}

LRESULT CALLBACK WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        Layout(hWnd, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_NOTIFY: {
        const NMHDR* pHdr = reinterpret_cast<const NMHDR*>(lParam);
        // Any item change, a deselection too, lands here; the edit is only refilled while a valid
        // row is selected, so it keeps its text when the selection goes away.
        if (pHdr->idFrom == IdList && pHdr->code == LVN_ITEMCHANGED) {
            const int nRow = SelectedRow();
            if (nRow >= 0 && nRow < static_cast<int>(g_editor.properties.size()))
                SetDlgItemTextA(hWnd, IdValue, Text(g_editor.properties[nRow], kValue).c_str());
        }
        break;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IdApply:
            ApplyValue(hWnd);
            return 0;
        case IdOk:
            if (Save())
                DestroyWindow(hWnd);
            return 0;
        case IdCancel:
            // Cancel closes without Save, so values applied only in memory are dropped.
            DestroyWindow(hWnd);
            return 0;
        default:
            break;
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

int RunWindow(HINSTANCE hInstance, int nShowCommand, const std::string& strLabel)
{
    INITCOMMONCONTROLSEX icc = { sizeof icc, ICC_LISTVIEW_CLASSES };
    InitCommonControlsEx(&icc);
    HWND hWnd = CProgramWindow::Create(hInstance, kWindowClass, &WindowProc,
                                       (std::string(kTitle) + " - " + g_editor.strKey).c_str(), 620, 360);
    if (!hWnd)
        return 1;
    CProgramWindow::MakeChild("STATIC", strLabel.c_str(), SS_LEFT, IdLabel, hWnd);
    g_editor.hList = CProgramWindow::MakeChild(WC_LISTVIEWA, "", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                                               IdList, hWnd, WS_EX_CLIENTEDGE);
    ListView_SetExtendedListViewStyle(g_editor.hList, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    for (int c = 0; c < 5; ++c) {
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = const_cast<char*>(kColumns[c]);
        column.cx = kColumnWidths[c];
        ListView_InsertColumn(g_editor.hList, c, &column);
    }
    CProgramWindow::MakeChild("STATIC", kValueLabel, SS_LEFT, IdValueLabel, hWnd);
    HWND hValue = CProgramWindow::MakeChild("EDIT", "", ES_AUTOHSCROLL | WS_TABSTOP, IdValue, hWnd, WS_EX_CLIENTEDGE);
    HWND hApply = CProgramWindow::MakeChild("BUTTON", kApply, BS_PUSHBUTTON | WS_TABSTOP, IdApply, hWnd);
    CProgramWindow::MakeChild("BUTTON", kOk, BS_DEFPUSHBUTTON | WS_TABSTOP, IdOk, hWnd);
    CProgramWindow::MakeChild("BUTTON", kCancel, BS_PUSHBUTTON | WS_TABSTOP, IdCancel, hWnd);
    // For objects from the standard database the value edit and Apply stay disabled, so the values
    // can be looked at but not changed.
    EnableWindow(hValue, !g_editor.bReadOnly);
    EnableWindow(hApply, !g_editor.bReadOnly);
    FillList();
    // Selecting the first row fires LVN_ITEMCHANGED, so the value edit shows its value from the
    // start.
    if (!g_editor.properties.empty())
        ListView_SetItemState(g_editor.hList, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    CProgramWindow::Run(hWnd, nShowCommand);
    return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nShowCommand)
{
    CStandinProgram program("kostrin.exe");
    program.LogStart();
    g_editor.pProgram = &program;
    std::vector<std::string> names;
    if (!ReadArguments(names)) {
        program.Report(kUsage, MB_ICONERROR);
        return 2;
    }
    g_editor.strKey = names[0] + " / " + names[1] + " / " + names[2] + " / " + names[3];
    g_editor.hUserRoot = STOFFEL_OpenUser(0);
    g_editor.hObject = FindObject(g_editor.hUserRoot, names);
    // Read-only is decided by the user lookup alone: anything not found there is shown from the
    // standard database or not at all.
    g_editor.bReadOnly = g_editor.hObject == 0;
    if (!g_editor.hObject) {
        // The standard database is opened only when the user database lacks the object; otherwise
        // hStandardRoot stays 0.
        g_editor.hStandardRoot = STOFFEL_OpenStandard();
        g_editor.hObject = FindObject(g_editor.hStandardRoot, names);
    }
    int nResult = 1;
    if (!g_editor.hObject) {
        program.Report("\"" + g_editor.strKey + "\"" + kNotFound, MB_ICONWARNING);
    } else {
        // Properties are collected in batch mode too, since the log line reports their count.
        for (int h = NORVIK_FindFirstChild(g_editor.hObject, kProperty); h; h = NORVIK_FindNextChild(h, kProperty))
            g_editor.properties.push_back(h);
        const std::string strLabel = g_editor.strKey + (g_editor.bReadOnly ? kInStandard : kInUser);
        program.Log(strLabel + ": " + std::to_string(g_editor.properties.size()) + kProperties);
        nResult = program.IsBatch() ? 0 : RunWindow(hInstance, nShowCommand, strLabel);
    }
    STOFFEL_Close(g_editor.hUserRoot);
    STOFFEL_Close(g_editor.hStandardRoot);
    return nResult;
}

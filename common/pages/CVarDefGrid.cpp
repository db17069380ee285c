/*
 * Edits a position's variable sheet in a grid. Row 0 holds the captions and rows 1 to n show the
 * sheet's rows in order. One last empty row becomes a new sheet row once its kind is chosen.
 * ExchangeData moves every cell into the sheet (save) or rebuilds the grid from it (load).
 * RefreshValues saves, recalculates, rewrites the value cells and redraws the position. The cell,
 * combo, button and menu handlers change the grid or the sheet and then run this round trip;
 * m_bInExchange keeps the grid's own callbacks from re-entering it while cells are filled.
 */
#include "CVarDefGrid.h"

#include <afxdlgs.h>

#include <string.h>

#include <vector>

#include "CBaseData.h"
#include "CDlgImportVal.h"
#include "CGridDrawOnce.h"
#include "CTranslationSection.h"
#include "FileHelpers.h"
#include "ProcessStart.h"
#include "SystemFolders.h"

namespace
{
// Texts, translation section "VarDefGrid".
const char* const kTrFile = "kalvon_i_common";
const char* const kTrSection = "VarDefGrid";
// The kinds are listed in kind order: a row's combo index is its kind, from 0 for a variable to 7
// for a table sum, and ExchangeData stores and restores it as such.
const char* const kKinds[] = { "Variable", "Überschrift", "Berechnung", "Freier Text",
                               "Abbildung", "Skizze", "Wert Übernahme", "Summe Tabelle" };
// These are the choices of the unit combo in variable, formula and table-sum rows.
const char* const kUnits[] = { "m", "cm", "mm", "m²", "m³", "kN", "kN/cm²", "kN/m", "kN/m²", "kN/m³", "kNm", "°" };
const char* const kButtonFile = "Datei wählen";
const char* const kButtonSketch = "Erstellen";
const char* const kButtonImport = "Auswahl";
const char* const kNoCaption = "-";         // never translated
// The filter is translated as a whole, so a translation must keep the "|" separators and the
// patterns of the file-dialog filter.
const char* const kPictureFilter = "emf Dateien (*.emf)|*.emf|Bitmap Dateien (*.bmp)|*.bmp|Alle Dateien (*.*)|*.*||";
const char* const kPictureExtension = "*.emf";
// This folder is appended to the install folder, and the picture dialog opens there first.
const char* const kPictureFolder = "\\Abbildungen";

// Header captions per row kind (6 and 7 share theirs).
const char* const kCaptions[][CVarDefGrid::ColCount] = {
    { "Typ", "Beschreibung (Rechte Maustaste für Formatierungen)", "Variable", "Wert/Formel", "Einheit", "Export" },
    { "Typ", "Überschrift (Rechte Maustaste für Formatierungen)", "-", "-", "-", "-" },
    { "Typ", "Beschreibung (Rechte Maustaste für Formatierungen)", "-", "Formel", "-", "-" },
    { "Typ", "Text (Rechte Maustaste für Formatierungen)", "-", "-", "-", "-" },
    { "Typ", "Dateiname", "-", "Breite", "Höhe", "-" },
    { "Typ", "-", "-", "Breite", "Höhe", "-" },
    { "Typ", "Beschreibung (Rechte Maustaste für Formatierungen)", "Variable", "Wert", "Einheit", "Auswahl" },
};

// Context menu; texts beginning with "Separator" make separator lines.
const char* const kMenuDelete = "Zeile löschen";
const char* const kMenuCopy = "Zeile kopieren";
const char* const kMenuSeparatorUp = "SeparatorUp";
const char* const kMenuUp = "Zeile nach oben schieben";
const char* const kMenuToTop = "Zeile an den Anfang schieben";
const char* const kMenuSeparatorDown = "SeparatorDown";
const char* const kMenuDown = "Zeile nach unten schieben";
const char* const kMenuToEnd = "Zeile ans Ende schieben";
const char* const kMenuSeparatorFormat = "SeparatorFormat";
const char* const kMenuFormats[] = { "Format\\Fett", "Format\\Kursiv", "Format\\Unterstrichen",
                                     "Format\\Zentriert", "Format\\Rechtsbündig", "Format\\Blocksatz" };
const char* const kMenuTextHeightDefault = "Schriftgrad\\Standard";
// The translated text is used as a format string, so its translation must keep the one %d that
// takes the size.
const char* const kMenuTextHeight = "Schriftgrad\\%d";
// Each size gets the menu id MenuTextHeight plus the size; 14 gives MenuTextHeight + 14, which
// OnMenuCommand turns back into 14.
const int kTextHeights[] = { 8, 9, 10, 11, 12, 14, 16, 18, 20, 22 };
const char* const kMenuSeparatorDigits = "SeparatorDigits";
const char* const kMenuDigitsNone = "Nachkommastellen\\Keine";
// As with the text heights, the translation must keep the %d that takes the number of decimals.
const char* const kMenuDigits = "Nachkommastellen\\%d";
// The menu offers ids MenuDigits + 1 to MenuDigits + 6; "Keine" is MenuDigits itself, which means
// 0 decimals.
const int kMaxDigits = 6;

// The sketch editor of the program folder and the files it leaves in the working folder.
const char* const kSketchProgram = "skizze.exe";
// The file is looked for in the current working folder after the editor ends; both files are
// deleted once a sketch has been read.
const char* const kSketchFile = "xxxx.emf";
const char* const kSketchLeftover = ".rtf";

const char* const kTextFont = "Arial";
const int kFontNormal = 400;
const int kFontBold = 700;
const char* const kSizeFormat = "%.1lf cm";

const int kColumnWeights[CVarDefGrid::ColCount] = { 14, 37, 10, 10, 6, 8 };

const CTranslationSection& Texts()
{
    static CTranslationSection texts;
    // The section is set on first use; an empty section marks an object that has not been set yet.
    if (texts.GetSection().IsEmpty())
        texts.Set(kTrFile, kTrSection);
    return texts;
}

CString Translate(const char* pszText)
{
    return Texts().Translate(pszText);
}

// The display format of a value with the row's decimals.
CString DigitsFormat(int nDigits)
{
    CString strFormat;
    // A negative count gives "%.0lf", and 3 gives "%.3lf".
    strFormat.Format("%%.%dlf", nDigits < 0 ? 0 : nDigits);
    return strFormat;
}

// The folder the picture dialog opens first; found once for the process.
const CString& PictureFolder()
{
    static CString strFolder;
    if (strFolder.IsEmpty())
        strFolder = GetInstallDir() + kPictureFolder;
    return strFolder;
}

bool HasValueCell(int nType)
{
    // These are the kinds that show a value, and so only they get the decimals menu in
    // BuildRowMenus.
    return nType == CVarDef::TYPE_VARIABLE || nType == CVarDef::TYPE_FORMULA || nType == CVarDef::TYPE_IMPVAL ||
           nType == CVarDef::TYPE_TABLESUM;
}
}  // namespace

CVarDefGrid::CVarDefGrid() : m_pData(NULL), m_bInExchange(false)
{
}

CVarDefGrid::~CVarDefGrid()
{
}

CVarDef::CVarDefEntry* CVarDefGrid::GetEntry(int nRow) const
{
    // Row 0 and the trailing empty row (n + 1) have no entry and give NULL, as does any row past
    // the sheet.
    if (m_pData == NULL || nRow < 1 || nRow > m_pData->m_varDef.GetEntryCount())
        return NULL;
    return m_pData->m_varDef.m_entries[nRow - 1];
}

int CVarDefGrid::GetSheetCount() const
{
    return m_pData != NULL ? m_pData->m_varDef.GetEntryCount() : 0;
}

void CVarDefGrid::SetupGrid()
{
    Init(1, ColCount, 1, 0);
    for (int c = 0; c < ColCount; ++c)
        SetColumnWeight(c, kColumnWeights[c]);
    // The grid starts with the caption row and the empty row for a first entry.
    SetRows(2);
    RecalcLayout();
}

void CVarDefGrid::InitRow(int nRow)
{
    // Filling the whole sheet sets its rows up itself and builds the menus once at its end:
    // per row they would be built again for every row, the square of the sheet's rows.
    if (m_bInExchange) {
        // A row past the sheet has no entry and gets the set-up of a variable row here.
        if (nRow > GetSheetCount())
            SetupRow(nRow);
        return;
    }
    SetupRow(nRow);
    BuildRowMenus();
}

void CVarDefGrid::SetupRow(int nRow)
{
    const CVarDef::CVarDefEntry* pEntry = GetEntry(nRow);
    // A row without an entry, such as the trailing empty row, is set up as a variable with 2
    // decimals.
    const int nKind = pEntry != NULL ? pEntry->type : CVarDef::TYPE_VARIABLE;
    const CString strValueFormat = DigitsFormat(pEntry != NULL ? pEntry->digits : 2);

    // The kind combo is filled again, translated, on every set-up.
    CStringArray kinds;
    for (const char* pszKind : kKinds)
        kinds.Add(Translate(pszKind));
    SetCellType(nRow, ColKind, CellComboList);
    SetComboItems(nRow, ColKind, &kinds);
    SetCellReadOnly(nRow, ColKind, FALSE);

    // An editable cell of the type, with the text font where it shows a text.
    auto editable = [&](int nCol, preDefCellType nType, const char* pszFormat = "") {
        SetCellTypeAndFormat(nRow, nCol, nType, pszFormat);
        EnableCell(nRow, nCol, TRUE);
        SetCellReadOnly(nRow, nCol, FALSE);
    };
    auto readOnly = [&](int nCol, preDefCellType nType, const char* pszFormat = "") {
        SetCellTypeAndFormat(nRow, nCol, nType, pszFormat);
        EnableCell(nRow, nCol, TRUE);
        SetCellReadOnly(nRow, nCol, TRUE);
    };
    auto disabled = [&](int nCol, BOOL bClear) {
        SetCellType(nRow, nCol, CellText);
        EnableCellClear(nRow, nCol, FALSE, bClear);
    };
    auto units = [&](int nCol) {
        CStringArray items;
        for (const char* pszUnit : kUnits)
            items.Add(pszUnit);
        editable(nCol, CellCombo);
        SetComboItems(nRow, nCol, &items);
    };
    auto button = [&](int nCol, const char* pszText) {
        SetCellType(nRow, nCol, CellButton);
        SetCellReadOnly(nRow, nCol, FALSE);
        SetButtonText(nRow, nCol, Translate(pszText));
    };
    auto textFont = [&](int nWeight) { SetCellFont(nRow, ColText, kTextFont, FALSE, FALSE, -1, nWeight); };

    // Columns by kind: picture and sketch rows put their button in the name column and their width
    // and height in the value and unit columns. Imported values are read-only, with the choice
    // button in the last column. Variables and table sums keep the export check box in the last
    // column.
    switch (nKind) {
    case CVarDef::TYPE_HEADER:
        editable(ColText, CellText);
        textFont(kFontBold);
        disabled(ColName, TRUE);
        disabled(ColValue, TRUE);
        disabled(ColUnit, TRUE);
        readOnly(ColLast, CellText);
        break;
    case CVarDef::TYPE_FORMULA:
        editable(ColText, CellText);
        textFont(kFontNormal);
        disabled(ColName, FALSE);
        editable(ColValue, CellFormula, strValueFormat);
        units(ColUnit);
        readOnly(ColLast, CellText);
        break;
    case CVarDef::TYPE_TEXT:
        editable(ColText, CellText);
        textFont(kFontNormal);
        disabled(ColName, TRUE);
        disabled(ColValue, TRUE);
        disabled(ColUnit, TRUE);
        readOnly(ColLast, CellText);
        break;
    case CVarDef::TYPE_PICTURE:
    case CVarDef::TYPE_SKIZZE:
        readOnly(ColText, CellText);
        textFont(kFontNormal);
        // The button's text follows the kind; OnButtonClicked dispatches on the same kind and
        // column.
        button(ColName, nKind == CVarDef::TYPE_PICTURE ? kButtonFile : kButtonSketch);
        editable(ColValue, CellDouble, kSizeFormat);
        editable(ColUnit, CellDouble, kSizeFormat);
        readOnly(ColLast, CellText);
        break;
    case CVarDef::TYPE_IMPVAL:
        readOnly(ColText, CellText);
        textFont(kFontNormal);
        readOnly(ColName, CellText);
        readOnly(ColValue, CellDouble, strValueFormat);
        readOnly(ColUnit, CellText);
        button(ColLast, kButtonImport);
        break;
    case CVarDef::TYPE_TABLESUM:
        editable(ColText, CellText);
        textFont(kFontNormal);
        editable(ColName, CellText);
        readOnly(ColValue, CellDouble, strValueFormat);
        units(ColUnit);
        editable(ColLast, CellCheck);
        break;
    // The default case covers variables and any kind without a case of its own.
    default:
        editable(ColText, CellText);
        textFont(kFontNormal);
        editable(ColName, CellText);
        editable(ColValue, CellFormula, strValueFormat);
        units(ColUnit);
        editable(ColLast, CellCheck);
        break;
    }
    // The selected row keeps its highlight after its cells are set up again.
    if (nRow == m_nCurrentRow)
        HighlightRow(nRow);
    InvalidateAll();
}

void CVarDefGrid::SetCaptions(int nKind)
{
    // Table sums use the imported-value captions, because kCaptions has rows only for kinds 0 to
    // 6. An out-of-range kind, such as -1, leaves the captions as they were.
    const int nTable = nKind == CVarDef::TYPE_TABLESUM ? CVarDef::TYPE_IMPVAL : nKind;
    if (nTable < 0 || nTable >= static_cast<int>(sizeof(kCaptions) / sizeof(kCaptions[0])))
        return;
    for (int c = 0; c < ColCount; ++c) {
        const char* pszCaption = kCaptions[nTable][c];
        SetCenteredText(0, c, strcmp(pszCaption, kNoCaption) == 0 ? CString(pszCaption) : Translate(pszCaption));
    }
    InvalidateAll();
}

void CVarDefGrid::BuildRowMenus()
{
    // The menus are rebuilt from nothing, so they match the current row count and each row's
    // format, height and decimals.
    RemoveAllMenuItems();
    const int nCount = GetSheetCount();
    // An empty sheet gets no menu items at all, not even on the empty row.
    if (nCount == 0)
        return;
    const int nLastCol = ColCount - 1;
    AddMenuItem(CCellBlock(1, 0, nCount, nLastCol), Translate(kMenuDelete), MenuDelete);
    AddMenuItem(CCellBlock(1, 0, nCount, nLastCol), Translate(kMenuCopy), MenuCopy);
    // Moving up is offered from row 2 on, and moving down up to row n - 1. With a single row,
    // neither is offered.
    if (nCount >= 2) {
        AddMenuItem(CCellBlock(2, 1, nCount, nLastCol), Translate(kMenuSeparatorUp), 0);
        AddMenuItem(CCellBlock(2, 1, nCount, nLastCol), Translate(kMenuUp), MenuUp);
        AddMenuItem(CCellBlock(2, 1, nCount, nLastCol), Translate(kMenuToTop), MenuToTop);
        AddMenuItem(CCellBlock(1, 0, nCount - 1, nLastCol), Translate(kMenuSeparatorDown), 0);
        AddMenuItem(CCellBlock(1, 0, nCount - 1, nLastCol), Translate(kMenuDown), MenuDown);
        AddMenuItem(CCellBlock(1, 0, nCount - 1, nLastCol), Translate(kMenuToEnd), MenuToEnd);
    }
    for (int r = 1; r <= nCount; ++r) {
        const CVarDef::CVarDefEntry* pEntry = GetEntry(r);
        if (pEntry == NULL)
            continue;
        const CCellBlock text(r, ColText, r, ColText);
        AddMenuItem(text, Translate(kMenuSeparatorFormat), 0);
        // The six format items map to bits 1, 2, 4, 8, 16 and 32 of format, in the order of the
        // format comment, and each is checked when its bit is set. For example, "Kursiv" is item
        // 1, bit 2, id MenuFormatFirst + 1.
        for (int i = 0; i < 6; ++i)
            AddMenuItem(text, Translate(kMenuFormats[i]), MenuFormatFirst + i, (pEntry->format & (1 << i)) != 0);
        // "Standard" stands for textHeight 0 and uses id MenuTextHeight itself, which
        // OnMenuCommand decodes back to 0.
        AddMenuItem(text, Translate(kMenuTextHeightDefault), MenuTextHeight, pEntry->textHeight == 0);
        for (int nSize : kTextHeights) {
            CString strText;
            strText.Format(Translate(kMenuTextHeight), nSize);
            AddMenuItem(text, strText, MenuTextHeight + nSize, pEntry->textHeight == nSize);
        }
        // Text, header, picture and sketch rows get no decimals items.
        if (!HasValueCell(pEntry->type))
            continue;
        const CCellBlock value(r, ColValue, r, ColValue);
        AddMenuItem(value, Translate(kMenuSeparatorDigits), 0);
        AddMenuItem(value, Translate(kMenuDigitsNone), MenuDigits, pEntry->digits == 0);
        for (int d = 1; d <= kMaxDigits; ++d) {
            CString strText;
            strText.Format(Translate(kMenuDigits), d);
            AddMenuItem(value, strText, MenuDigits + d, pEntry->digits == d);
        }
    }
}

void CVarDefGrid::ExchangeData(BOOL bSave)
{
    // Re-entry from cell callbacks while the grid is being filled is ignored, as is any call on a
    // grid not yet bound to data.
    if (m_bInExchange || m_pData == NULL)
        return;
    m_bInExchange = true;
    CGridDrawOnce drawOnce(*this);
    CVarDef& varDef = m_pData->m_varDef;
    if (bSave) {
        // The count is the grid rows minus the caption row and the empty row; the empty row counts
        // as well once its kind is chosen. For example, 6 grid rows give 4 entries, or 5 when the
        // last row has a kind.
        int nCount = GetRowCount() - 2;
        if (GetRowCount() >= 2 && GetComboIndex(GetRowCount() - 1, ColKind) >= 0)
            ++nCount;
        // The sheet is sized to the grid first, and each slot is passed its row's chosen kind
        // before the cells are read. The switch then goes by the entry's own type.
        varDef.SetEntryCount(nCount);
        for (int r = 1; r <= nCount; ++r) {
            varDef.SetEntryType(r - 1, GetComboIndex(r, ColKind));
            CVarDef::CVarDefEntry* pEntry = varDef.m_entries[r - 1];
            if (pEntry == NULL)
                continue;
            // Imported-value rows fall to the default and keep their data, since their cells are
            // read-only. Sketch rows store no text, and picture rows keep their buffer.
            switch (pEntry->type) {
            case CVarDef::TYPE_VARIABLE: {
                CVarDef::CVarDefVariable* pVariable = static_cast<CVarDef::CVarDefVariable*>(pEntry);
                pVariable->desc = GetText(r, ColText);
                pVariable->varName = GetText(r, ColName);
                pVariable->val = GetFormula(r, ColValue);
                pVariable->unit = GetComboText(r, ColUnit);
                pVariable->bExported = GetCheck(r, ColLast);
                break;
            }
            case CVarDef::TYPE_HEADER:
                static_cast<CVarDef::CVarDefHeader*>(pEntry)->title = GetText(r, ColText);
                break;
            case CVarDef::TYPE_FORMULA: {
                CVarDef::CVarDefFormula* pFormula = static_cast<CVarDef::CVarDefFormula*>(pEntry);
                pFormula->desc = GetText(r, ColText);
                pFormula->val = GetFormula(r, ColValue);
                pFormula->unit = GetComboText(r, ColUnit);
                break;
            }
            case CVarDef::TYPE_TEXT:
                static_cast<CVarDef::CVarDefText*>(pEntry)->text = GetText(r, ColText);
                break;
            case CVarDef::TYPE_PICTURE: {
                CVarDef::CVarDefPicture* pPicture = static_cast<CVarDef::CVarDefPicture*>(pEntry);
                pPicture->fileName = GetText(r, ColText);
                pPicture->dWidth = GetDouble(r, ColValue);
                pPicture->dHeight = GetDouble(r, ColUnit);
                break;
            }
            case CVarDef::TYPE_SKIZZE: {
                CVarDef::CVarDefSkizze* pSketch = static_cast<CVarDef::CVarDefSkizze*>(pEntry);
                pSketch->dWidth = GetDouble(r, ColValue);
                pSketch->dHeight = GetDouble(r, ColUnit);
                break;
            }
            case CVarDef::TYPE_TABLESUM: {
                CVarDef::CVarDefTableSum* pSum = static_cast<CVarDef::CVarDefTableSum*>(pEntry);
                pSum->desc = GetText(r, ColText);
                pSum->varName = GetText(r, ColName);
                pSum->val = GetDouble(r, ColValue);
                pSum->unit = GetComboText(r, ColUnit);
                pSum->bExported = GetCheck(r, ColLast);
                break;
            }
            default:
                break;
            }
        }
        // The sheet is recalculated once, after every row has been written.
        varDef.Recalculate();
        InvalidateAll();
    } else {
        // Dropping to the caption row before growing to n + 2 rows (captions, sheet, empty row)
        // adds each sheet row anew, before SetupRow gives it the cells of its kind.
        SetRows(1);
        SetRows(varDef.GetEntryCount() + 2);
        // Recalculating before the cells are filled lets the value cells show current results.
        varDef.Recalculate();
        for (int r = 1; r <= varDef.GetEntryCount(); ++r) {
            SetupRow(r);
            const CVarDef::CVarDefEntry* pEntry = varDef.m_entries[r - 1];
            // An empty slot shows no kind (-1) and no values.
            SetComboIndex(r, ColKind, pEntry != NULL ? pEntry->type : -1);
            if (pEntry == NULL)
                continue;
            switch (pEntry->type) {
            case CVarDef::TYPE_VARIABLE: {
                const CVarDef::CVarDefVariable* pVariable = static_cast<const CVarDef::CVarDefVariable*>(pEntry);
                SetText(r, ColText, pVariable->desc);
                SetText(r, ColName, pVariable->varName);
                SetFormula(r, ColValue, pVariable->val);
                SetComboText(r, ColUnit, pVariable->unit);
                SetCheck(r, ColLast, pVariable->bExported);
                break;
            }
            case CVarDef::TYPE_HEADER:
                SetText(r, ColText, static_cast<const CVarDef::CVarDefHeader*>(pEntry)->title);
                break;
            case CVarDef::TYPE_FORMULA: {
                const CVarDef::CVarDefFormula* pFormula = static_cast<const CVarDef::CVarDefFormula*>(pEntry);
                SetText(r, ColText, pFormula->desc);
                SetFormula(r, ColValue, pFormula->val);
                SetComboText(r, ColUnit, pFormula->unit);
                break;
            }
            case CVarDef::TYPE_TEXT:
                SetText(r, ColText, static_cast<const CVarDef::CVarDefText*>(pEntry)->text);
                break;
            case CVarDef::TYPE_PICTURE: {
                const CVarDef::CVarDefPicture* pPicture = static_cast<const CVarDef::CVarDefPicture*>(pEntry);
                SetText(r, ColText, pPicture->fileName);
                SetDouble(r, ColValue, pPicture->dWidth);
                SetDouble(r, ColUnit, pPicture->dHeight);
                break;
            }
            case CVarDef::TYPE_SKIZZE: {
                const CVarDef::CVarDefSkizze* pSketch = static_cast<const CVarDef::CVarDefSkizze*>(pEntry);
                SetText(r, ColText, "");
                SetDouble(r, ColValue, pSketch->dWidth);
                SetDouble(r, ColUnit, pSketch->dHeight);
                break;
            }
            case CVarDef::TYPE_IMPVAL: {
                const CImportData::ImpVal& value = static_cast<const CVarDef::CVarDefImpVal*>(pEntry)->impVal;
                CString strPath = value.varPath;
                // The source path shows its levels joined by " - " instead of "\": "Pos 1\Pile"
                // reads "Pos 1 - Pile".
                strPath.Replace("\\", " - ");
                SetText(r, ColText, strPath);
                SetText(r, ColName, value.varName);
                SetDouble(r, ColValue, value.value);
                SetText(r, ColUnit, value.unit);
                break;
            }
            case CVarDef::TYPE_TABLESUM: {
                const CVarDef::CVarDefTableSum* pSum = static_cast<const CVarDef::CVarDefTableSum*>(pEntry);
                SetText(r, ColText, pSum->desc);
                SetText(r, ColName, pSum->varName);
                SetDouble(r, ColValue, pSum->val);
                SetComboText(r, ColUnit, pSum->unit);
                SetCheck(r, ColLast, pSum->bExported);
                break;
            }
            default:
                break;
            }
        }
        // The menus are built once, after all rows, because InitRow skips them during the
        // exchange.
        BuildRowMenus();
        InvalidateAll();
    }
    m_bInExchange = false;
}

void CVarDefGrid::UpdateValueCells()
{
    if (m_pData == NULL)
        return;
    CVarDef& varDef = m_pData->m_varDef;
    // The loop is bounded by both the sheet and the grid rows, so no cell is written past the
    // grid's end. Only variable, formula and table-sum values are rewritten.
    for (int r = 1; r <= varDef.GetEntryCount() && r < GetRowCount(); ++r) {
        const CVarDef::CVarDefEntry* pEntry = varDef.m_entries[r - 1];
        if (pEntry == NULL)
            continue;
        if (pEntry->type == CVarDef::TYPE_VARIABLE)
            SetFormula(r, ColValue, static_cast<const CVarDef::CVarDefVariable*>(pEntry)->val);
        else if (pEntry->type == CVarDef::TYPE_FORMULA)
            SetFormula(r, ColValue, static_cast<const CVarDef::CVarDefFormula*>(pEntry)->val);
        else if (pEntry->type == CVarDef::TYPE_TABLESUM)
            SetDouble(r, ColValue, static_cast<const CVarDef::CVarDefTableSum*>(pEntry)->val);
    }
    InvalidateAll();
}

void CVarDefGrid::RefreshValues()
{
    if (m_pData == NULL)
        return;
    // The grid is saved first, so the recalculation and the redraw use what was typed. Afterwards
    // only the value cells are refreshed, not the whole grid.
    ExchangeData(TRUE);
    UpdateValueCells();
    m_pData->UpdateVariables();
    m_pData->Draw2D(NULL);
    m_pData->Draw3D(NULL);
    m_pData->RefreshPreview(0);
}

void CVarDefGrid::OnSelectingCell(int nRow, int nCol)
{
    CTRXGridCtrl::OnSelectingCell(nRow, nCol);
    HighlightRow(nRow);
    if (const CVarDef::CVarDefEntry* pEntry = GetEntry(nRow)) {
        // The captions follow the kind of the selected row; the caption row and the empty row
        // leave them as they are.
        SetCaptions(pEntry->type);
        SetupRow(nRow);
    }
}

void CVarDefGrid::OnComboSelChanged(int nRow, int nCol, int nIndex)
{
    if (nCol != ColKind)
        return;
    // Saving stores the newly chosen kind, and loading then rebuilds every row, so this row gets
    // that kind's cells. The cursor is put back on the kind cell.
    RefreshValues();
    ExchangeData(FALSE);
    GoToCell(nRow, ColKind);
}

// Compares one cell with the value its entry holds; a column that the entry's kind does not store
// gives FALSE.
BOOL CVarDefGrid::CellDiffersFromSheet(int nRow, int nCol)
{
    const CVarDef::CVarDefEntry* pEntry = GetEntry(nRow);
    if (pEntry == NULL)
        return FALSE;
    switch (pEntry->type) {
    case CVarDef::TYPE_VARIABLE: {
        const CVarDef::CVarDefVariable* p = static_cast<const CVarDef::CVarDefVariable*>(pEntry);
        return (nCol == ColText && GetText(nRow, nCol) != p->desc) ||
               (nCol == ColName && GetText(nRow, nCol) != p->varName) ||
               (nCol == ColValue && GetFormula(nRow, nCol) != p->val) ||
               (nCol == ColUnit && GetComboText(nRow, nCol) != p->unit);
    }
    case CVarDef::TYPE_HEADER:
        return nCol == ColText && GetText(nRow, nCol) != static_cast<const CVarDef::CVarDefHeader*>(pEntry)->title;
    case CVarDef::TYPE_FORMULA: {
        const CVarDef::CVarDefFormula* p = static_cast<const CVarDef::CVarDefFormula*>(pEntry);
        return (nCol == ColText && GetText(nRow, nCol) != p->desc) ||
               (nCol == ColValue && GetFormula(nRow, nCol) != p->val) ||
               (nCol == ColUnit && GetComboText(nRow, nCol) != p->unit);
    }
    case CVarDef::TYPE_TEXT:
        return nCol == ColText && GetText(nRow, nCol) != static_cast<const CVarDef::CVarDefText*>(pEntry)->text;
    case CVarDef::TYPE_PICTURE: {
        const CVarDef::CVarDefPicture* p = static_cast<const CVarDef::CVarDefPicture*>(pEntry);
        return (nCol == ColText && GetText(nRow, nCol) != p->fileName) ||
               (nCol == ColValue && GetDouble(nRow, nCol) != p->dWidth) ||
               (nCol == ColUnit && GetDouble(nRow, nCol) != p->dHeight);
    }
    case CVarDef::TYPE_SKIZZE: {
        const CVarDef::CVarDefSkizze* p = static_cast<const CVarDef::CVarDefSkizze*>(pEntry);
        return (nCol == ColValue && GetDouble(nRow, nCol) != p->dWidth) ||
               (nCol == ColUnit && GetDouble(nRow, nCol) != p->dHeight);
    }
    case CVarDef::TYPE_TABLESUM: {
        const CVarDef::CVarDefTableSum* p = static_cast<const CVarDef::CVarDefTableSum*>(pEntry);
        return (nCol == ColText && GetText(nRow, nCol) != p->desc) ||
               (nCol == ColName && GetText(nRow, nCol) != p->varName) ||
               (nCol == ColValue && GetDouble(nRow, nCol) != p->val) ||
               (nCol == ColUnit && GetComboText(nRow, nCol) != p->unit);
    }
    default:
        return FALSE;
    }
}

void CVarDefGrid::OnCellChanged(int nRow, int nCol, int nCellType)
{
    if (m_pData == NULL || m_bInExchange)
        return;
    // The empty last row becomes an entry only once a kind is chosen. AppendRow adds a new empty
    // row below it, so the save counts it as one of rows - 2. For example, 3 grid rows become 4,
    // holding 2 entries.
    if (nRow == GetRowCount() - 1) {
        if (GetComboIndex(nRow, ColKind) >= 0) {
            AppendRow();
            RefreshValues();
        }
        return;
    }
    const CVarDef::CVarDefEntry* pEntry = GetEntry(nRow);
    const int nKind = GetComboIndex(nRow, ColKind);
    // The kind counts as changed when the combo and the entry disagree, or when a row without an
    // entry got a kind.
    const bool bKindChanged = pEntry == NULL ? nKind >= 0 : pEntry->type != nKind;
    // A row whose entry is an imported value goes on to the cell compare. That compare gives FALSE
    // for this kind, so nothing is saved here.
    if (bKindChanged && (pEntry == NULL || pEntry->type != CVarDef::TYPE_IMPVAL)) {
        RefreshValues();
        return;
    }
    // Other edits are saved and recalculated only when the cell differs from the sheet, so leaving
    // a cell unchanged does not redraw the position.
    if (CellDiffersFromSheet(nRow, nCol))
        RefreshValues();
}

void CVarDefGrid::OnButtonClicked(int nRow, int nCol)
{
    if (m_pData == NULL)
        return;
    // A button on the empty row first turns it into an entry, so the save below counts it.
    if (nRow == GetRowCount() - 1)
        AppendRow();
    // The row is saved first, so that the sheet holds a row of the grid's kind.
    ExchangeData(TRUE);
    const CVarDef::CVarDefEntry* pEntry = GetEntry(nRow);
    if (pEntry == NULL)
        return;
    // The button acts only where SetupRow put it: in the name column for picture and sketch rows,
    // and in the last column for imported values.
    if (pEntry->type == CVarDef::TYPE_PICTURE && nCol == ColName)
        ChoosePicture(nRow);
    else if (pEntry->type == CVarDef::TYPE_SKIZZE && nCol == ColName)
        MakeSketch(nRow);
    else if (pEntry->type == CVarDef::TYPE_IMPVAL && nCol == ColLast)
        ChooseImportedValues();
}

void CVarDefGrid::ChoosePicture(int nRow)
{
    CFileDialog dlg(TRUE, kPictureExtension, NULL, OFN_HIDEREADONLY | OFN_NOCHANGEDIR, Translate(kPictureFilter),
                    this);
    const CString strFolder = PictureFolder();
    // lpstrInitialDir keeps a pointer into strFolder, which stays alive until DoModal returns.
    dlg.m_ofn.lpstrInitialDir = strFolder;
    if (dlg.DoModal() != IDOK)
        return;
    std::vector<BYTE> bytes;
    // A file that cannot be read leaves the row and its picture as they were.
    if (!ReadFileBytes(dlg.GetPathName(), bytes))
        return;
    // Only the file name, without its folder, is shown and saved; the picture itself lives in the
    // entry's buffer.
    SetText(nRow, ColText, dlg.GetFileName());
    // Saving again gives the entry the new name before the bytes are swapped into its buffer,
    // which moves them without copying.
    ExchangeData(TRUE);
    if (CVarDef::CVarDefEntry* pEntry = GetEntry(nRow)) {
        CVarDef::CVarDefPicture* pPicture = static_cast<CVarDef::CVarDefPicture*>(pEntry);
        pPicture->FreeBuffer();
        pPicture->buffer.swap(bytes);
    }
    RefreshValues();
}

void CVarDefGrid::MakeSketch(int nRow)
{
    // The editor is started from the program folder, never from the working (project) folder;
    // a picture an earlier run left behind must not pass for the new one.
    RemoveFileEntry(kSketchFile);
    const CString strCommand = "\"" + GetProgDir() + "\\" + kSketchProgram + "\"";
    RunProgramAndWait(strCommand, SW_SHOWNORMAL);
    std::vector<BYTE> bytes;
    // If the editor left no picture, the sketch keeps its old buffer, and the grid is still
    // refreshed below.
    if (ReadFileBytes(kSketchFile, bytes)) {
        if (CVarDef::CVarDefEntry* pEntry = GetEntry(nRow)) {
            CVarDef::CVarDefSkizze* pSketch = static_cast<CVarDef::CVarDefSkizze*>(pEntry);
            pSketch->FreeBuffer();
            pSketch->buffer.swap(bytes);
        }
        // Deleting both files keeps the next run from reading this sketch again.
        RemoveFileEntry(kSketchFile);
        RemoveFileEntry(kSketchLeftover);
    }
    RefreshValues();
}

void CVarDefGrid::ChooseImportedValues()
{
    CDlgImportVal dlg(this);
    // The dialog works on the position data directly.
    dlg.m_pData = m_pData;
    if (dlg.DoModal() != IDOK)
        return;
    // Loading first makes the grid match what the dialog changed, so the save that starts
    // RefreshValues does not write the old cells back. Loading again then shows the recalculated
    // values.
    ExchangeData(FALSE);
    RefreshValues();
    ExchangeData(FALSE);
}

void CVarDefGrid::OnMenuCommand(int nRow, int nCol, UINT nID)
{
    // Only sheet rows carry menus; the caption row and the empty row are ignored.
    if (m_pData == NULL || nRow < 1 || nRow > GetSheetCount())
        return;
    CArray<CVarDef::CVarDefEntry*, CVarDef::CVarDefEntry*>& entries = m_pData->m_varDef.m_entries;
    const int nIndex = nRow - 1;
    const int nLast = static_cast<int>(entries.GetSize()) - 1;
    CVarDef::CVarDefEntry* pEntry = entries[nIndex];
    switch (nID) {
    // The slot leaves the array before its entry is deleted; an empty slot deletes nothing.
    case MenuDelete:
        entries.RemoveAt(nIndex);
        delete pEntry;
        break;
    case MenuCopy:
        if (pEntry != NULL) {
            // The copy is a new entry of the same kind, placed directly below, so the original
            // keeps its row.
            CVarDef::CVarDefEntry* pCopy = CVarDef::CreateEntry(pEntry->type);
            pCopy->CopyFrom(*pEntry);
            entries.InsertAt(nIndex + 1, pCopy);
        }
        break;
    // Moves swap or shift pointers only, so each entry keeps its data and buffer.
    case MenuUp:
        if (nIndex >= 1) {
            entries[nIndex] = entries[nIndex - 1];
            entries[nIndex - 1] = pEntry;
        }
        break;
    case MenuDown:
        if (nIndex < nLast) {
            entries[nIndex] = entries[nIndex + 1];
            entries[nIndex + 1] = pEntry;
        }
        break;
    case MenuToTop:
        // The first row cannot move to the top and the last row cannot move to the end; for those
        // rows the command only reloads the grid.
        if (nIndex >= 1) {
            entries.RemoveAt(nIndex);
            entries.InsertAt(0, pEntry);
        }
        break;
    case MenuToEnd:
        if (nIndex < nLast) {
            entries.RemoveAt(nIndex);
            entries.Add(pEntry);
        }
        break;
    default:
        if (pEntry == NULL)
            break;
        // Ids are decoded by range. A format id toggles one bit: MenuFormatFirst + 2 flips 4,
        // underline. A height id gives the size: MenuTextHeight + 14 gives 14, and MenuTextHeight
        // alone the default. A digits id gives the decimals: MenuDigits + 3 gives 3. This needs
        // MenuFormatFirst < MenuTextHeight < MenuDigits, with room for sizes up to 22.
        if (nID >= MenuFormatFirst && nID < MenuTextHeight)
            pEntry->format ^= 1 << (nID - MenuFormatFirst);
        else if (nID >= MenuTextHeight && nID < MenuDigits)
            pEntry->textHeight = static_cast<int>(nID - MenuTextHeight);
        else if (nID >= MenuDigits)
            pEntry->digits = static_cast<int>(nID - MenuDigits);
        break;
    }
    // The sheet was changed directly, so the grid is loaded from it before RefreshValues saves; in
    // the other order, the old grid would be written back over the change.
    ExchangeData(FALSE);
    RefreshValues();
}

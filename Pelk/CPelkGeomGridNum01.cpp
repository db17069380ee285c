/*
 * Cross-section grid of the geometry page. It has one row per entry of kRows and keeps its values
 * in column 3. SetupGrid fills the labels and the form list, and InitRow gives each value cell its
 * type. ExchangeData moves values between the cells and the module's PileGeometry, in either
 * direction. After each exchange, UpdateCellStates shows only the rows of the current form,
 * enables the foot cells by the foot switch, and relabels the foot. Cell, combo and check changes
 * all save at once. Selecting a value highlights its sketch object.
 */
#include "CPelkGeomGridNum01.h"

#include "PelkSketchIds.h"

namespace
{
// Texts of section "PelkGeom".
const int kWeights[] = { 0, 60, 10, 30 };
// Column 0 has weight 0, so the visible columns are name, symbol and value column 3.
const int kColName = 1;
const int kColSymbol = 2;
// Index of the free form in kForms; index 0 is the circle and 1 the rectangle, as UpdateCellStates
// uses them.
const int kFormFree = 2;
const char* const kForms[] = { "Kreis", "Rechteck", "freie Form" };
const int kFormCount = sizeof kForms / sizeof kForms[0];

// Per data row: name, symbol, display format, sketch object, field (NULL: not a value).
struct ValueRow
{
    const char* pszName;
    const char* pszSymbol;
    const char* pszFormat;
    int nObjectId;
    CDouble PileGeometry::*pField;
};
// Grid row r uses kRows[r - 1], so the entries must follow the Row enum from RowForm to
// RowFootHeight. Form and foot switch have no field because they are combo and check cells.
const ValueRow kRows[] = {
    { "Form", "", NULL, SketchNone, NULL },
    { "Schaftdurchmesser", "d", "%.3lf m", SketchDiameter, &PileGeometry::durchmesser },
    { "Breite", "b", "%.3lf m", SketchWidth, &PileGeometry::breite },
    { "Dicke", "d", "%.3lf m", SketchThickness, &PileGeometry::dicke },
    { "Fläche", "A", "%.3lf m²", SketchArea, &PileGeometry::flaeche },
    { "Umfang", "U", "%.3lf m", SketchPerimeter, &PileGeometry::umfang },
    { "mit Fußverbreiterung", "", NULL, SketchNone, NULL },
    { "Fuß-Durchmesser", "fd", "%.3lf m", SketchFoot, &PileGeometry::fuss },
    { "Höhe der Fußverbreiterung", "hf", "%.3lf m", SketchFootHeight, &PileGeometry::hoehefuss },
};
// kDataRows is 9, which is RowCount - 1, so the loops bounded by it reach every data row.
const int kDataRows = sizeof kRows / sizeof kRows[0];
}

CPelkGeomGridNum01::CPelkGeomGridNum01() : m_bInExchange(FALSE)
{
}

CPelkGeomGridNum01::~CPelkGeomGridNum01()
{
}

void CPelkGeomGridNum01::OnCheckChanged(int, int)
{
    // Read before saving, because saving overwrites mitfuss.
    const bool bFootBefore = m_pData != NULL && m_pData->m_geom.mitfuss != 0;
    ExchangeData(TRUE);
    // A foot just switched on shows usual values where it had none (the sketch draws one).
    if (m_pData != NULL && !bFootBefore && m_pData->StartFootEnlargement()) {
        // Reloads the cells so that the values StartFootEnlargement filled in become visible.
        ExchangeData(FALSE);
        RefreshPreview();
    }
}

void CPelkGeomGridNum01::OnComboSelChanged(int, int, int)
{
    ExchangeData(TRUE);
}

void CPelkGeomGridNum01::OnCellChanged(int, int, int)
{
    ExchangeData(TRUE);
}

void CPelkGeomGridNum01::OnSelectingCell(int nRow, int nCol)
{
    OnCellSelected(nRow, nCol);
    // Another cell than a value only takes the highlight away.
    const int nObjectId = nCol == ValueColumn && nRow >= 1 && nRow <= kDataRows ? kRows[nRow - 1].nObjectId : 0;
    if (m_pData != NULL)
        m_pData->HighlightGraphObject(m_pData->m_pGraph2D, nObjectId, false, kSketchHighlightColour);
}

void CPelkGeomGridNum01::SetupGrid()
{
    Init(RowCount, 4, 1, 1);
    // Row 0 is hidden; the caption is given through SetColumnCaption.
    ShowRow(0, FALSE);
    for (int c = 0; c < 4; ++c)
        SetColumnWeight(c, kWeights[c]);
    SetColumnCaption(0, CPelkData::Translate("PelkGeom", "Querschnitt"));
    for (int r = 1; r <= kDataRows; ++r) {
        SetText(r, kColName, CPelkData::Translate("PelkGeom", kRows[r - 1].pszName));
        SetText(r, kColSymbol, kRows[r - 1].pszSymbol);
    }
    CStringArray forms;
    for (const char* pszForm : kForms)
        forms.Add(CPelkData::Translate("PelkGeom", pszForm));
    // The combo lists the forms in kForms order, so a combo index is directly the value stored in
    // geom.form.
    SetComboItems(RowForm, ValueColumn, &forms);
    RecalcLayout();
}

void CPelkGeomGridNum01::InitRow(int)
{
    // Every row is typed at once: Init calls this for each of them.
    for (int r = 1; r <= kDataRows && r < GetRowCount(); ++r) {
        if (r == RowForm)
            SetCellType(r, ValueColumn, CellComboList);
        else if (r == RowWithFoot)
            SetCellType(r, ValueColumn, CellCheck);
        else if (GetCellType(r, ValueColumn) != CellFormula)
            SetCellTypeAndFormat(r, ValueColumn, CellFormula, kRows[r - 1].pszFormat);
    }
    SetColumnReadOnly(kColName, TRUE);
    SetColumnReadOnly(kColSymbol, TRUE);
    RecalcLayout();
}

void CPelkGeomGridNum01::ExchangeData(BOOL bSave)
{
    // A nested call returns at once, so a cell written during the exchange cannot start another
    // exchange.
    if (m_bInExchange || m_pData == NULL)
        return;
    m_bInExchange = TRUE;
    PileGeometry& geom = m_pData->m_geom;
    if (bSave) {
        // When form, foot switch and every counted value equal the data, nothing is written and
        // the preview is not redrawn.
        bool bChanged = GetComboIndex(RowForm, ValueColumn) != geom.form ||
                        GetCheck(RowWithFoot, ValueColumn) != (geom.mitfuss != 0 ? 1 : 0);
        for (int r = RowDiameter; r <= RowFootHeight && !bChanged; ++r) {
            if (kRows[r - 1].pField == NULL)
                continue;
            // The foot cells count only while they take input.
            if (r >= RowFoot && !IsCellEditable(r, ValueColumn))
                continue;
            // The loop stops at the first differing value, because its condition tests bChanged.
            bChanged = GetFormula(r, ValueColumn) != geom.*kRows[r - 1].pField;
        }
        if (bChanged) {
            // A form the combo does not list stays as it is.
            const int nForm = GetComboIndex(RowForm, ValueColumn);
            if (nForm >= 0)
                geom.form = nForm;
            for (int r = 1; r <= kDataRows; ++r) {
                if (kRows[r - 1].pField != NULL)
                    geom.*kRows[r - 1].pField = GetFormulaIfEditable(r, ValueColumn, geom.*kRows[r - 1].pField);
            }
            geom.mitfuss = GetCheck(RowWithFoot, ValueColumn);
            RefreshPreview();
        }
    } else {
        // A form the list does not hold shows an empty cell.
        SetComboIndex(RowForm, ValueColumn, geom.form >= 0 && geom.form < kFormCount ? geom.form : -1);
        for (int r = 1; r <= kDataRows; ++r) {
            if (kRows[r - 1].pField != NULL)
                WriteFormulaIfEditable(r, ValueColumn, &(geom.*kRows[r - 1].pField), FALSE);
        }
        SetCheck(RowWithFoot, ValueColumn, geom.mitfuss != 0 ? 1 : 0);
    }
    // Runs after both directions, so row visibility and foot cells follow the data just saved or
    // loaded.
    UpdateCellStates();
    InvalidateAll(TRUE);
    m_bInExchange = FALSE;
}

void CPelkGeomGridNum01::UpdateCellStates()
{
    if (m_pData == NULL)
        return;
    PileGeometry& geom = m_pData->m_geom;
    // Hidden rows keep their cells and values.
    ShowRow(RowDiameter, geom.form == 0);
    ShowRow(RowWidth, geom.form == 1);
    ShowRow(RowThickness, geom.form == 1);
    ShowRow(RowArea, geom.form == kFormFree);
    ShowRow(RowPerimeter, geom.form == kFormFree);
    const BOOL bFoot = geom.mitfuss != 0;
    EnableCell(RowFoot, ValueColumn, bFoot);
    EnableCell(RowFootHeight, ValueColumn, bFoot);
    // The foot is blank while there is no foot enlargement.
    for (int r = 1; r <= kDataRows; ++r) {
        if (kRows[r - 1].pField != NULL)
            WriteFormulaIfEditable(r, ValueColumn, &(geom.*kRows[r - 1].pField), TRUE);
    }
    const bool bFree = geom.form == kFormFree;
    SetText(RowFoot, kColName, CPelkData::Translate("PelkGeom", bFree ? "Fuß-Fläche" : "Fuß-Durchmesser"));
    SetText(RowFoot, kColSymbol, bFree ? "fA" : "fd");
    // The free form gives the foot an area and the other forms a diameter. For form 2 this means
    // "Fuß-Fläche", fA and m².
    SetNumberFormat(RowFoot, ValueColumn, "%lf", bFree ? "%.3lf m²" : "%.3lf m", 1.0);
    if (IsCellEditable(RowFoot, ValueColumn))
        SetFormula(RowFoot, ValueColumn, geom.fuss);
    RecalcLayout();
}

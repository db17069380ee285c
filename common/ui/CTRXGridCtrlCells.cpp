// CTRXGridCtrl: cell types, formats, fonts and the typed accessors that convert between cell
// texts and values.
#include "CTRXGridCtrl.h"

#include <cstdio>
#include <cstring>

#include "CGridCellButton.h"
#include "CGridCellCheck.h"
#include "CGridCellCombo.h"
#include "CTRXGridCellRadio.h"
#include "CTRXGridCellRich.h"
#include "GridNumbers.h"

namespace {

// Fonts of symbol texts.
const char* const kSymbolFace = "Symbol";
// The face a symbol text goes back to when bSymbol is off, so a cell that once showed symbols
// shows plain text again.
const char* const kPlainFace = "Verdana";

// Integer cells use this as both scan and display format. GetInt scans it into a long, so the
// target's size matches the conversion.
const char* const kIntFormat = "%ld";
// Defaults for double and formula cells. SetCellType fills them in only where a format is still
// empty, so formats set earlier survive a change between these two types.
const char* const kDoubleScanFormat = "%lf";
const char* const kDoubleDisplayFormat = "%lg";

// Text, integer, double and formula cells all get the plain CGridCell class. What makes them
// numbers is their cellInfo, not their cell object.
CRuntimeClass* ClassOfType(CTRXGridCtrl::preDefCellType nType)
{
    switch (nType) {
    case CTRXGridCtrl::CellCheck:
        return RUNTIME_CLASS(CGridCellCheck);
    case CTRXGridCtrl::CellCombo:
    case CTRXGridCtrl::CellComboList:
        return RUNTIME_CLASS(CGridCellCombo);
    case CTRXGridCtrl::CellButton:
        return RUNTIME_CLASS(CGridCellButton);
    case CTRXGridCtrl::CellRadio:
        return RUNTIME_CLASS(CTRXGridCellRadio);
    case CTRXGridCtrl::CellRich:
        return RUNTIME_CLASS(CTRXGridCellRich);
    default:
        return RUNTIME_CLASS(CGridCell);
    }
}

// The mark of a check or radio cell (both toggle alike); 0 for any other cell.
template <class TCell>
int MarkOf(CGridCellBase* pCell)
{
    // The cast gives NULL when the cell is of another class, for example a check read on a radio
    // cell, and the answer is then 0.
    const TCell* pMarked = dynamic_cast<const TCell*>(pCell);
    return pMarked != NULL ? pMarked->GetCheck() : 0;
}

// Sets it; answers the previous mark.
template <class TCell>
int SetMarkOf(CGridCellBase* pCell, int nCheck)
{
    // On a cell of another class nothing changes and 0 comes back.
    TCell* pMarked = dynamic_cast<TCell*>(pCell);
    return pMarked != NULL ? pMarked->SetCheck(nCheck) : 0;
}

// A format with exactly one conversion of a 32-bit integer ("%d", "%ld", "%5ld m"): what an
// integer cell's long may be scanned into and printed from. "%lf" would write a double's 8 bytes
// into the 4 of a long.
bool IsIntegerFormat(const char* pszFormat)
{
    // Counts the conversions and refuses the whole format at the first one that is not d or i.
    // "%%" is skipped as a literal percent sign. For "%5ld m" the width 5 and the 'l' are passed
    // over, 'd' counts one, and the result is true. "%lf", "%.3d", "%lld", "%d %d" and an empty
    // format all give false.
    int nConversions = 0;
    for (const char* p = pszFormat; *p != '\0'; ++p) {
        if (*p != '%')
            continue;
        // A '%' at the very end leaves p on the terminator. That fails the d/i test below and
        // returns false, so the loop never reads past the string.
        ++p;
        if (*p == '%')
            continue;
        while (*p != '\0' && std::strchr("-+ #0", *p) != NULL)
            ++p;
        while (*p >= '0' && *p <= '9')
            ++p;
        if (*p == 'l')
            ++p;
        if (*p != 'd' && *p != 'i')
            return false;
        ++nConversions;
    }
    return nConversions == 1;
}

// The types whose cellInfo carries scan and display formats. SetNumberFormat ignores every other
// type.
bool IsNumberType(int nType)
{
    return nType == CTRXGridCtrl::CellInt || nType == CTRXGridCtrl::CellDouble || nType == CTRXGridCtrl::CellFormula;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Cell types and formats

CTRXGridCtrl::preDefCellType CTRXGridCtrl::SetCellType(int nRow, int nCol, preDefCellType nType)
{
    // An invalid cell or a type outside the enum changes nothing and answers CellText.
    if (!IsValidCell(nRow, nCol) || nType < CellText || nType > CellRich)
        return CellText;
    // CellUnused leaves the cell as it is and answers its present type.
    if (nType == CellUnused)
        return GetCellType(nRow, nCol);

    // The class names are compared so the cell object is replaced only when its class really
    // differs. bClassChanges also limits the first-time defaults below (read-only, colours,
    // centring) to a new class. Retyping a cell with the same class keeps what was set on it
    // since.
    CRuntimeClass* pClass = ClassOfType(nType);
    CGridCellBase* pOld = GetCell(nRow, nCol);
    const bool bClassChanges = pOld == NULL || std::strcmp(pOld->GetRuntimeClass()->m_lpszClassName,
                                                           pClass->m_lpszClassName) != 0;
    // If the class cannot be set, the cell keeps its old type and that type is answered.
    if (bClassChanges && !SetCellClass(nRow, nCol, pClass))
        return GetCellType(nRow, nCol);
    // A text cell has no cellInfo. GetCellType reports CellText from that absence alone.
    if (nType == CellText) {
        DeleteCellInfo(nRow, nCol);
        return CellText;
    }

    // A new cellInfo is stored in m_cellInfos under the packed row/column key. The grid owns the
    // pointer from here on.
    cellInfo* pInfo = FindCellInfo(nRow, nCol);
    if (pInfo == NULL) {
        pInfo = new cellInfo;
        pInfo->m_nRow = nRow;
        pInfo->m_nCol = nCol;
        m_cellInfos.SetAt(CellInfoKey(nRow, nCol), pInfo);
    } else if (pInfo->m_nType == CellInt && nType != CellInt) {
        // Integer formats would read a number as an int: the new type takes its own.
        pInfo->m_strScanFormat.Empty();
        pInfo->m_strDisplayFormat.Empty();
    }
    // Only formula cells keep a CDouble. Turning a formula cell into a double cell deletes its
    // formula, and it cannot be recovered.
    pInfo->m_nType = nType;
    if (nType != CellFormula) {
        delete pInfo->m_pFormula;
        pInfo->m_pFormula = NULL;
    }

    // The cell is fetched again because SetCellClass may have replaced the object that pOld
    // pointed to.
    CGridCellBase* pCell = GetCell(nRow, nCol);
    switch (nType) {
    case CellInt:
        // Integer formats are reset on every call, even when the cell was already an integer cell.
        // SetNumberFormat must therefore come after SetCellType.
        pInfo->m_strScanFormat = kIntFormat;
        pInfo->m_strDisplayFormat = kIntFormat;
        break;
    case CellFormula:
        // An existing formula is kept when a formula cell is retyped as a formula cell. Only a
        // missing one starts as 0.0.
        if (pInfo->m_pFormula == NULL)
            pInfo->m_pFormula = new CDouble(0.0);
        [[fallthrough]];   // with the formats of a double cell
    case CellDouble:
        // Empty formats only: a double cell set to "%.3lf m" keeps that display format when it
        // becomes a formula cell.
        if (pInfo->m_strDisplayFormat.IsEmpty())
            pInfo->m_strDisplayFormat = kDoubleDisplayFormat;
        if (pInfo->m_strScanFormat.IsEmpty())
            pInfo->m_strScanFormat = kDoubleScanFormat;
        break;
    case CellCheck:
    case CellRadio:
        // Check and radio cells become read-only with the read-only background only when they
        // first get this class. Colours set later survive another SetCellType.
        if (bClassChanges) {
            pCell->SetState(pCell->GetState() | CGridCellBase::StateReadOnly);
            pCell->SetBackColor(ColorReadOnly);
        }
        break;
    case CellCombo:
    case CellComboList:
        // The cast is sound because ClassOfType chose the combo class, or the cell already had it.
        // The style is set on every call, so switching between CellCombo and CellComboList works
        // without replacing the cell.
        static_cast<CGridCellCombo*>(pCell)->SetStyle(nType == CellCombo ? CBS_DROPDOWN : CBS_DROPDOWNLIST);
        break;
    case CellButton:
        // A new button cell is read-only, centred and takes the default background.
        if (bClassChanges) {
            pCell->SetState(pCell->GetState() | CGridCellBase::StateReadOnly);
            pCell->SetFormat(CenteredFormat);
            pCell->SetBackColor(CGridCellBase::DefaultColor);
        }
        break;
    default:
        break;
    }
    return nType;
}

// A display format replaces the scan format with "%ld" or "%lf" and resets the factor to 1.0. On
// an integer cell, a display format that is not integer-only (such as "%.3lf") is refused, and the
// cell keeps "%ld".
void CTRXGridCtrl::SetCellTypeAndFormat(int nRow, int nCol, preDefCellType nType, LPCSTR pszDisplayFormat)
{
    SetCellType(nRow, nCol, nType);
    if (pszDisplayFormat != NULL && *pszDisplayFormat != '\0')
        SetNumberFormat(nRow, nCol, nType == CellInt ? kIntFormat : kDoubleScanFormat, pszDisplayFormat, 1.0);
    // Text-like cells are aligned left; every other type is centred (index 1).
    const bool bLeft = nType == CellText || nType == CellCombo || nType == CellComboList || nType == CellRich;
    SetCellAlignment(nRow, nCol, bLeft ? 0 : 1);
}

void CTRXGridCtrl::SetNumberFormat(int nRow, int nCol, LPCSTR pszScanFormat, LPCSTR pszDisplayFormat, double dFactor)
{
    cellInfo* pInfo = FindCellInfo(nRow, nCol);
    if (pInfo == NULL || !IsNumberType(pInfo->m_nType))
        return;
    // An integer cell keeps its formats rather than take ones for doubles.
    if (pInfo->m_nType == CellInt && (pszScanFormat == NULL || pszDisplayFormat == NULL ||
                                      !IsIntegerFormat(pszScanFormat) || !IsIntegerFormat(pszDisplayFormat)))
        return;
    // The factor is used only by double cells, in FormatValue and GetDouble. With factor 1000, a
    // value of 0.0025 shows as "2.5" under "%lg", and reading "2.5" gives back 0.0025.
    pInfo->m_strScanFormat = pszScanFormat != NULL ? pszScanFormat : "";
    pInfo->m_strDisplayFormat = pszDisplayFormat != NULL ? pszDisplayFormat : "";
    pInfo->m_dFactor = dFactor;
}

// Indexed by nAlign; values outside 0..2 are ignored. The whole format is replaced, so vertical
// centring, single line, literal '&' and the end ellipsis for cut texts are set again each time.
void CTRXGridCtrl::SetCellAlignment(int nRow, int nCol, int nAlign)
{
    static const UINT kAlign[] = { DT_LEFT, DT_CENTER, DT_RIGHT };
    if (nAlign < 0 || nAlign > 2)
        return;
    SetItemFormat(nRow, nCol, kAlign[nAlign] | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// A cell without cellInfo, including an invalid cell, counts as CellText.
CTRXGridCtrl::preDefCellType CTRXGridCtrl::GetCellType(int nRow, int nCol) const
{
    const cellInfo* pInfo = FindCellInfo(nRow, nCol);
    return pInfo != NULL ? pInfo->m_nType : CellText;
}

// The argument type must match the display format. Integer cells pass a long cast from the value,
// which truncates 2.9 to "2". Double cells pass value x factor. Formula cells pass the value as it
// is, ignoring the factor.
CString CTRXGridCtrl::FormatValue(const cellInfo& info, double dValue) const
{
    CString strText;
    if (info.m_nType == CellInt)
        strText.Format(info.m_strDisplayFormat, static_cast<long>(dValue));
    else if (info.m_nType == CellDouble)
        strText.Format(info.m_strDisplayFormat, dValue * info.m_dFactor);
    else
        strText.Format(info.m_strDisplayFormat, dValue);
    return strText;
}

// ---------------------------------------------------------------------------------------
// Colours and fonts

void CTRXGridCtrl::SetCellColors(int nRow, int nCol, COLORREF crText, COLORREF crBack)
{
    SetItemTextColor(nRow, nCol, crText);
    SetItemBackColor(nRow, nCol, crBack);
}

void CTRXGridCtrl::SetCellTextColor(int nRow, int nCol, COLORREF crText)
{
    SetItemTextColor(nRow, nCol, crText);
}

void CTRXGridCtrl::SetCellFont(int nRow, int nCol, LPCSTR pszFace, BOOL bItalic, BOOL bUnderline, int nHeight,
                               int nWeight)
{
    // A cell without a font is left unchanged.
    const LOGFONTA* pCurrent = GetItemFont(nRow, nCol);
    if (pCurrent == NULL)
        return;
    // The current font is copied, so fields not set here keep their values.
    LOGFONTA lf = *pCurrent;
    if (pszFace != NULL)
        lstrcpynA(lf.lfFaceName, pszFace, LF_FACESIZE);
    lf.lfItalic = bItalic ? TRUE : FALSE;
    lf.lfUnderline = bUnderline ? TRUE : FALSE;
    if (nHeight != -1)
        lf.lfHeight = nHeight;
    // The weight is always replaced, unlike the face and the height.
    lf.lfWeight = nWeight;
    SetItemFont(nRow, nCol, &lf);
}

void CTRXGridCtrl::SetCellFontStyle(int nRow, int nCol, BOOL bItalic, BOOL bUnderline, BOOL bBold)
{
    // Keeps the current face and height.
    SetCellFont(nRow, nCol, NULL, bItalic, bUnderline, -1, bBold ? FW_BOLD : FW_NORMAL);
}

void CTRXGridCtrl::SetUnderline(int nRow, int nCol, BOOL bUnderline)
{
    const LOGFONTA* pCurrent = GetItemFont(nRow, nCol);
    // Returns early when the underline already is as requested.
    if (pCurrent == NULL || (pCurrent->lfUnderline != 0) == (bUnderline != FALSE))
        return;
    LOGFONTA lf = *pCurrent;
    lf.lfUnderline = bUnderline ? TRUE : FALSE;
    SetItemFont(nRow, nCol, &lf);
}

void CTRXGridCtrl::SetCenteredText(int nRow, int nCol, LPCSTR pszText)
{
    // Unlike SetCellAlignment, this format has neither the ellipsis nor the no-prefix flag.
    SetItemFormat(nRow, nCol, CenteredFormat);
    SetItemText(nRow, nCol, pszText);
}

CString CTRXGridCtrl::SetSymbolText(int nRow, int nCol, LPCSTR pszText, BOOL bSymbol)
{
    // The previous text is taken before the font and text change.
    const CString strPrevious = GetItemText(nRow, nCol);
    SetCellFont(nRow, nCol, bSymbol ? kSymbolFace : kPlainFace, FALSE, FALSE, -1, FW_NORMAL);
    SetItemText(nRow, nCol, pszText);
    return strPrevious;
}

void CTRXGridCtrl::SetCenteredSymbolText(int nRow, int nCol, LPCSTR pszText, BOOL bSymbol)
{
    SetCellFont(nRow, nCol, bSymbol ? kSymbolFace : kPlainFace, FALSE, FALSE, -1, FW_NORMAL);
    SetCenteredText(nRow, nCol, pszText);
}

void CTRXGridCtrl::SetHeaderRichText(int nRow, int nCol, LPCSTR pszText)
{
    // The cell becomes a rich-text cell first. If that fails, nothing is changed.
    if (SetCellType(nRow, nCol, CellRich) != CellRich)
        return;
    CGridCellBase* pCell = GetCell(nRow, nCol);
    // The colours of the default fixed-row cell are copied at this call, so the cell looks like a
    // header. Later changes to that default do not reach it.
    const CGridDefaultCell* pFixedRow = GetDefaultCell(TRUE, FALSE);
    pCell->SetState(pCell->GetState() | CGridCellBase::StateFixed | CGridCellBase::StateFixedRow);
    pCell->SetBackColor(pFixedRow->GetBackColor());
    pCell->SetTextColor(pFixedRow->GetTextColor());
    pCell->SetFormat(CenteredFormat);
    pCell->SetText(pszText);
}

// ---------------------------------------------------------------------------------------
// Typed accessors

CString CTRXGridCtrl::GetText(int nRow, int nCol)
{
    // Ending the edit first stores any text still in an editor, so the read sees it.
    StopEditing();
    // Every typed cell has a cellInfo, so this answers text only for plain text cells. A combo,
    // rich or number cell gives an empty string here; use its own getter instead.
    if (FindCellInfo(nRow, nCol) != NULL)
        return CString();
    return GetItemText(nRow, nCol);
}

CString CTRXGridCtrl::SetText(int nRow, int nCol, LPCSTR pszText)
{
    // No type check: any cell's text is replaced.
    const CString strPrevious = GetItemText(nRow, nCol);
    SetItemText(nRow, nCol, pszText);
    return strPrevious;
}

CString& CTRXGridCtrl::ReadText(int nRow, int nCol, CString& strValue, BOOL bOnlyEditable)
{
    return ReadIfEditable(nRow, nCol, strValue, bOnlyEditable, [&] { return GetText(nRow, nCol); });
}

CString CTRXGridCtrl::WriteText(int nRow, int nCol, LPCSTR pszText, BOOL bOnlyEditable)
{
    // A cell that may not be edited is emptied, and an empty string comes back instead of the
    // previous text.
    if (bOnlyEditable && !IsCellEditable(nRow, nCol)) {
        SetItemText(nRow, nCol, "");
        return CString();
    }
    return SetText(nRow, nCol, pszText);
}

int CTRXGridCtrl::GetInt(int nRow, int nCol)
{
    StopEditing();
    const cellInfo* pInfo = FindCellInfo(nRow, nCol);
    if (pInfo == NULL || pInfo->m_nType != CellInt)
        return 0;
    // sscanf reads only as far as the text matches: "12 m" under "%ld m" gives 12. Text that does
    // not read as a number gives 0, the same answer as a real 0.
    long nValue = 0;   // "%ld" reads 32 bits
    if (std::sscanf(GetItemText(nRow, nCol), pInfo->m_strScanFormat, &nValue) != 1)
        return 0;
    return static_cast<int>(nValue);
}

int CTRXGridCtrl::SetInt(int nRow, int nCol, int nValue)
{
    // GetInt also ends an open edit before the old value is read.
    const int nPrevious = GetInt(nRow, nCol);
    const cellInfo* pInfo = FindCellInfo(nRow, nCol);
    if (pInfo == NULL || pInfo->m_nType != CellInt)
        return nPrevious;
    SetItemText(nRow, nCol, FormatValue(*pInfo, nValue));
    return nPrevious;
}

int& CTRXGridCtrl::ReadInt(int nRow, int nCol, int& nValue, BOOL bOnlyEditable)
{
    return ReadIfEditable(nRow, nCol, nValue, bOnlyEditable, [&] { return GetInt(nRow, nCol); });
}

int CTRXGridCtrl::WriteInt(int nRow, int nCol, int nValue, BOOL bOnlyEditable)
{
    if (bOnlyEditable && !IsCellEditable(nRow, nCol)) {
        SetItemText(nRow, nCol, "");
        return 0;
    }
    return SetInt(nRow, nCol, nValue);
}

double CTRXGridCtrl::GetDouble(int nRow, int nCol)
{
    StopEditing();
    const cellInfo* pInfo = FindCellInfo(nRow, nCol);
    double dValue = 0.0;
    // A non-double cell, or text that does not read as a number, answers 0.0. Otherwise the shown
    // number is divided by the factor: with factor 100, "250" gives 2.5.
    if (pInfo == NULL || pInfo->m_nType != CellDouble || !GridReadNumber(GetItemText(nRow, nCol), dValue))
        return 0.0;
    return dValue / pInfo->m_dFactor;
}

double CTRXGridCtrl::SetDouble(int nRow, int nCol, double dValue)
{
    const double dPrevious = GetDouble(nRow, nCol);
    const cellInfo* pInfo = FindCellInfo(nRow, nCol);
    if (pInfo == NULL || pInfo->m_nType != CellDouble)
        return dPrevious;
    SetItemText(nRow, nCol, FormatValue(*pInfo, dValue));
    return dPrevious;
}

double& CTRXGridCtrl::ReadDouble(int nRow, int nCol, double& dValue, BOOL bOnlyEditable)
{
    return ReadIfEditable(nRow, nCol, dValue, bOnlyEditable, [&] { return GetDouble(nRow, nCol); });
}

double CTRXGridCtrl::WriteDouble(int nRow, int nCol, double dValue, BOOL bOnlyEditable)
{
    if (bOnlyEditable && !IsCellEditable(nRow, nCol)) {
        SetItemText(nRow, nCol, "");
        return 0.0;
    }
    return SetDouble(nRow, nCol, dValue);
}

CDouble CTRXGridCtrl::GetFormula(int nRow, int nCol)
{
    // With a CDouble present, the stored formula is answered and the cell's text is ignored. A
    // formula cell without one is read as a plain number, and unreadable text gives 0.0.
    StopEditing();
    const cellInfo* pInfo = FindCellInfo(nRow, nCol);
    if (pInfo == NULL || pInfo->m_nType != CellFormula)
        return CDouble(0.0);
    if (pInfo->m_pFormula != NULL)
        return *pInfo->m_pFormula;
    double dValue = 0.0;
    GridReadNumber(GetItemText(nRow, nCol), dValue);
    return CDouble(dValue);
}

CDouble CTRXGridCtrl::SetFormula(int nRow, int nCol, const CDouble& value)
{
    const CDouble previous = GetFormula(nRow, nCol);
    cellInfo* pInfo = FindCellInfo(nRow, nCol);
    if (pInfo == NULL || pInfo->m_nType != CellFormula)
        return previous;
    // After the first SetFormula the cell holds a CDouble, so IsNumberOnlyCell is false for it
    // from then on.
    if (pInfo->m_pFormula == NULL)
        pInfo->m_pFormula = new CDouble(value);
    else
        *pInfo->m_pFormula = value;
    // The text shows the formula's current value in the display format, without the factor.
    SetItemText(nRow, nCol, FormatValue(*pInfo, pInfo->m_pFormula->GetValue()));
    // The text is underlined when the CDouble is not a plain number.
    SetUnderline(nRow, nCol, !pInfo->m_pFormula->m_bIsNumber);
    return previous;
}

CDouble& CTRXGridCtrl::ReadFormula(int nRow, int nCol, CDouble& value, BOOL bOnlyEditable)
{
    return ReadIfEditable(nRow, nCol, value, bOnlyEditable, [&] { return GetFormula(nRow, nCol); });
}

CDouble CTRXGridCtrl::WriteFormula(int nRow, int nCol, const CDouble& value, BOOL bOnlyEditable)
{
    if (bOnlyEditable && !IsCellEditable(nRow, nCol)) {
        SetItemText(nRow, nCol, "");
        return CDouble(0.0);
    }
    return SetFormula(nRow, nCol, value);
}

int CTRXGridCtrl::GetCheck(int nRow, int nCol)
{
    StopEditing();
    // Ends an open edit; a cell that is not a check cell answers 0.
    return MarkOf<CGridCellCheck>(GetCell(nRow, nCol));
}

int CTRXGridCtrl::SetCheck(int nRow, int nCol, int nCheck)
{
    return SetMarkOf<CGridCellCheck>(GetCell(nRow, nCol), nCheck);
}

int& CTRXGridCtrl::ReadCheck(int nRow, int nCol, int& nCheck, BOOL bOnlyEditable)
{
    return ReadIfEditable(nRow, nCol, nCheck, bOnlyEditable, [&] { return GetCheck(nRow, nCol); });
}

bool& CTRXGridCtrl::ReadCheck(int nRow, int nCol, bool& bCheck, BOOL bOnlyEditable)
{
    // Any non-zero mark reads as true.
    return ReadIfEditable(nRow, nCol, bCheck, bOnlyEditable, [&] { return GetCheck(nRow, nCol) != 0; });
}

int CTRXGridCtrl::WriteCheck(int nRow, int nCol, int nCheck, BOOL bOnlyEditable)
{
    // Unlike the text writers, a cell that may not be edited is left untouched here.
    if (bOnlyEditable && !IsCellEditable(nRow, nCol))
        return 0;
    return SetCheck(nRow, nCol, nCheck);
}

int CTRXGridCtrl::WriteCheck(int nRow, int nCol, bool bCheck, BOOL bOnlyEditable)
{
    return WriteCheck(nRow, nCol, bCheck ? 1 : 0, bOnlyEditable);
}

int CTRXGridCtrl::GetRadio(int nRow, int nCol)
{
    StopEditing();
    return MarkOf<CTRXGridCellRadio>(GetCell(nRow, nCol));
}

int CTRXGridCtrl::SetRadio(int nRow, int nCol, int nCheck)
{
    return SetMarkOf<CTRXGridCellRadio>(GetCell(nRow, nCol), nCheck);
}

int& CTRXGridCtrl::ReadRadio(int nRow, int nCol, int& nCheck, BOOL bOnlyEditable)
{
    return ReadIfEditable(nRow, nCol, nCheck, bOnlyEditable, [&] { return GetRadio(nRow, nCol); });
}

bool& CTRXGridCtrl::ReadRadio(int nRow, int nCol, bool& bCheck, BOOL bOnlyEditable)
{
    return ReadIfEditable(nRow, nCol, bCheck, bOnlyEditable, [&] { return GetRadio(nRow, nCol) != 0; });
}

int CTRXGridCtrl::WriteRadio(int nRow, int nCol, int nCheck, BOOL bOnlyEditable)
{
    if (bOnlyEditable && !IsCellEditable(nRow, nCol))
        return 0;
    return SetRadio(nRow, nCol, nCheck);
}

int CTRXGridCtrl::WriteRadio(int nRow, int nCol, bool bCheck, BOOL bOnlyEditable)
{
    return WriteRadio(nRow, nCol, bCheck ? 1 : 0, bOnlyEditable);
}

int CTRXGridCtrl::GetComboIndex(int nRow, int nCol)
{
    StopEditing();
    // The cast finds both CellCombo and CellComboList cells, since both use CGridCellCombo.
    const CGridCellCombo* pCombo = dynamic_cast<const CGridCellCombo*>(GetCell(nRow, nCol));
    if (pCombo == NULL)
        return -1;
    CStringArray items;
    pCombo->GetOptions(items);
    const CString strText = pCombo->GetText();
    int nIndex = -1;
    // The loop runs to the end, so among equal items the last one wins: with items {"a","b","a"}
    // and text "a", the answer is 2.
    for (int i = 0; i < items.GetSize(); ++i) {
        if (items[i] == strText)
            nIndex = i;
    }
    return nIndex;
}

int CTRXGridCtrl::SetComboIndex(int nRow, int nCol, int nIndex)
{
    const int nPrevious = GetComboIndex(nRow, nCol);
    CGridCellCombo* pCombo = dynamic_cast<CGridCellCombo*>(GetCell(nRow, nCol));
    if (pCombo == NULL)
        return nPrevious;
    CStringArray items;
    pCombo->GetOptions(items);
    // Indices such as -2, or 5 with three items, fall through both branches and leave the text as
    // it was.
    if (nIndex == -1)
        pCombo->SetText("");
    else if (nIndex >= 0 && nIndex < items.GetSize())
        pCombo->SetText(items[nIndex]);
    return nPrevious;
}

int& CTRXGridCtrl::ReadComboIndex(int nRow, int nCol, int& nIndex, BOOL bOnlyEditable)
{
    return ReadIfEditable(nRow, nCol, nIndex, bOnlyEditable, [&] { return GetComboIndex(nRow, nCol); });
}

int CTRXGridCtrl::WriteComboIndex(int nRow, int nCol, int nIndex, BOOL bOnlyEditable)
{
    if (bOnlyEditable && !IsCellEditable(nRow, nCol))
        return 0;
    return SetComboIndex(nRow, nCol, nIndex);
}

CString CTRXGridCtrl::GetComboText(int nRow, int nCol)
{
    StopEditing();
    const CGridCellCombo* pCombo = dynamic_cast<const CGridCellCombo*>(GetCell(nRow, nCol));
    return pCombo != NULL ? CString(pCombo->GetText()) : CString();
}

CString CTRXGridCtrl::SetComboText(int nRow, int nCol, LPCSTR pszText)
{
    const CString strPrevious = GetComboText(nRow, nCol);
    if (CGridCellCombo* pCombo = dynamic_cast<CGridCellCombo*>(GetCell(nRow, nCol)))
        pCombo->SetText(pszText);
    return strPrevious;
}

CString& CTRXGridCtrl::ReadComboText(int nRow, int nCol, CString& strText, BOOL bOnlyEditable)
{
    return ReadIfEditable(nRow, nCol, strText, bOnlyEditable, [&] { return GetComboText(nRow, nCol); });
}

CString CTRXGridCtrl::WriteComboText(int nRow, int nCol, LPCSTR pszText, BOOL bOnlyEditable)
{
    if (bOnlyEditable && !IsCellEditable(nRow, nCol)) {
        SetItemText(nRow, nCol, "");
        return CString();
    }
    return SetComboText(nRow, nCol, pszText);
}

void CTRXGridCtrl::GetComboItems(int nRow, int nCol, CStringArray* pItems)
{
    const CGridCellCombo* pCombo = dynamic_cast<const CGridCellCombo*>(GetCell(nRow, nCol));
    if (pCombo != NULL && pItems != NULL)
        pCombo->GetOptions(*pItems);
}

void CTRXGridCtrl::SetComboItems(int nRow, int nCol, const CStringArray* pItems)
{
    CGridCellCombo* pCombo = dynamic_cast<CGridCellCombo*>(GetCell(nRow, nCol));
    if (pCombo != NULL && pItems != NULL)
        pCombo->SetOptions(*pItems);
}

// Unlike most getters, the button and rich-text getters do not end an open edit.
CString CTRXGridCtrl::GetButtonText(int nRow, int nCol)
{
    const CGridCellButton* pButton = dynamic_cast<const CGridCellButton*>(GetCell(nRow, nCol));
    return pButton != NULL ? CString(pButton->GetText()) : CString();
}

CString CTRXGridCtrl::SetButtonText(int nRow, int nCol, LPCSTR pszText)
{
    const CString strPrevious = GetButtonText(nRow, nCol);
    if (CGridCellButton* pButton = dynamic_cast<CGridCellButton*>(GetCell(nRow, nCol)))
        pButton->SetText(pszText);
    return strPrevious;
}

CString CTRXGridCtrl::GetRichText(int nRow, int nCol)
{
    const CTRXGridCellRich* pRich = dynamic_cast<const CTRXGridCellRich*>(GetCell(nRow, nCol));
    return pRich != NULL ? CString(pRich->GetText()) : CString();
}

CString CTRXGridCtrl::SetRichText(int nRow, int nCol, LPCSTR pszText)
{
    // The previous text is read before the conversion, so a cell that was not yet rich answers an
    // empty string.
    const CString strPrevious = GetRichText(nRow, nCol);
    if (SetCellType(nRow, nCol, CellRich) == CellRich)
        SetItemText(nRow, nCol, pszText);
    return strPrevious;
}

CDouble CTRXGridCtrl::GetFormulaIfEditable(int nRow, int nCol, CDouble fallback)
{
    // The fallback is answered for a cell that may not be edited, and the edit is then left open.
    return IsCellEditable(nRow, nCol) ? GetFormula(nRow, nCol) : fallback;
}

CDouble CTRXGridCtrl::WriteFormulaIfEditable(int nRow, int nCol, const CDouble* pValue, BOOL bClear)
{
    // A NULL value or a cell that may not be edited answers CDouble(0.0). bClear empties only the
    // text and leaves any stored CDouble in place, after which IsCellEmpty reports TRUE.
    if (pValue != NULL && IsCellEditable(nRow, nCol))
        return SetFormula(nRow, nCol, *pValue);
    if (bClear)
        SetItemText(nRow, nCol, "");
    return CDouble(0.0);
}

BOOL CTRXGridCtrl::HasValueChanged(int nRow, int nCol, int nValue, BOOL bOnlyEditable)
{
    // nRead starts as nValue, so a read skipped for a cell that may not be edited reports no
    // change.
    int nRead = nValue;
    switch (GetCellType(nRow, nCol)) {
    case CellCheck:
        ReadCheck(nRow, nCol, nRead, bOnlyEditable);
        break;
    case CellCombo:
    case CellComboList:
        ReadComboIndex(nRow, nCol, nRead, bOnlyEditable);
        break;
    case CellRadio:
        ReadRadio(nRow, nCol, nRead, bOnlyEditable);
        break;
    default:
        // Integer cells and every other type land here. GetInt answers 0 for any cell that is not
        // an integer cell.
        ReadInt(nRow, nCol, nRead, bOnlyEditable);
        break;
    }
    return nRead != nValue;
}

BOOL CTRXGridCtrl::HasTextChanged(int nRow, int nCol, const CString& strValue, BOOL bOnlyEditable)
{
    // As above: a skipped read leaves strRead equal to strValue.
    CString strRead = strValue;
    return ReadText(nRow, nCol, strRead, bOnlyEditable) != strValue;
}

BOOL CTRXGridCtrl::HasFormulaChanged(int nRow, int nCol, const CDouble& value, BOOL bOnlyEditable)
{
    CDouble read = value;
    return ReadFormula(nRow, nCol, read, bOnlyEditable) != value;
}

BOOL CTRXGridCtrl::HasFormulaChanged(int nRow, int nCol, double dValue, BOOL bOnlyEditable)
{
    // Only values are compared, so a formula whose value equals dValue counts as unchanged.
    CDouble read(dValue);
    return ReadFormula(nRow, nCol, read, bOnlyEditable).GetValue() != dValue;
}

BOOL CTRXGridCtrl::IsCellEmpty(int nRow, int nCol) const
{
    // Only formula cells can be empty. Every other type answers FALSE, even with an empty text.
    const cellInfo* pInfo = FindCellInfo(nRow, nCol);
    if (pInfo == NULL || pInfo->m_nType != CellFormula)
        return FALSE;
    return GetItemText(nRow, nCol).IsEmpty();
}

BOOL CTRXGridCtrl::GetFocusCell(int* pRow, int* pCol) const
{
    const CCellID cell = GetFocusCell();
    // Both outputs are written even when there is no valid focus cell; the return value says
    // whether it is valid.
    if (pRow != NULL)
        *pRow = cell.row;
    if (pCol != NULL)
        *pCol = cell.col;
    return IsValidCell(cell);
}

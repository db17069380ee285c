/*
 * Builds and keeps a two-row grid for choosing a concrete group and grade. SetupGrid lays out the
 * captions. InitRow lists the category's groups and the grades of the chosen group under the
 * position's norm, and fills empty texts in the working copy with the first listed entry. A group
 * chosen in column 1 goes through OnComboSelChanged to ApplyGroupChange, which resets the grade to
 * the new group's first and rebuilds the row. ExchangeData moves both texts between row 1 and the
 * working copy; without m_pCopy these methods set cell types only or do nothing.
 */
#include "CCommonMate03Grid01.h"

#include "CMateHandler.h"
#include "CTranslationSection.h"
#include "NormNames.h"

namespace
{
const char* const kCategory = "Beton";
const int kWeights[] = { 30, 60, 40 };

// A new section is set up on every call, and the text is looked up and returned from it.
CString Translate(const char* pszText)
{
    CTranslationSection texts;
    texts.Set("kalvon_i_common", "CommonMate03Grid");
    return texts.Translate(pszText);
}

// A level without names still offers one (blank) entry to choose.
void NotEmpty(CStringArray& items)
{
    // Keeps index 0 valid for the callers, which take items[0] as the default.
    if (items.GetSize() == 0)
        items.Add(" ");
}
}

CCommonMate03Grid01::CCommonMate03Grid01() : m_nNorm(0), m_pCopy(NULL)
{
}

CCommonMate03Grid01::~CCommonMate03Grid01()
{
}

void CCommonMate03Grid01::SetupGrid()
{
    // Row 0 carries the column captions and row 1 the data, with column 0 as its label, as the
    // texts set below show.
    Init(2, 3, 1, 0);
    for (int c = 0; c < 3; ++c)
        SetColumnWeight(c, kWeights[c]);
    SetText(1, 0, Translate("Fundament"));
    SetCenteredText(0, 1, Translate("Gruppe"));
    SetCenteredText(0, 2, Translate("Spezifikation"));
    RecalcLayout();
}

void CCommonMate03Grid01::InitRow(int nRow)
{
    SetCellType(nRow, 1, CellComboList);
    SetCellType(nRow, 2, CellComboList);
    SetCellAlignment(nRow, 0, 0);
    SetCellReadOnly(nRow, 0, TRUE);
    // Without a working copy the row only gets its cell types; both lists stay empty.
    if (m_pCopy == NULL)
        return;
    const CString strNorm = GetNormName(m_nNorm, FALSE);
    CMateHandler& handler = CMateHandler::Global();
    handler.SetStandardOpen(TRUE);
    handler.SetUserOpen(TRUE);

    CStringArray groups;
    // Both lists are read with the standard and user catalogues opened, and the handler's open
    // state is left switched on afterwards.
    handler.GetSubcategories(kCategory, groups);
    NotEmpty(groups);
    // A new record with an empty group takes groups[0]; the grade list below is then read for that
    // group.
    if (m_pCopy->betonGruppe.IsEmpty())
        m_pCopy->betonGruppe = groups[0];
    SetComboItems(nRow, 1, &groups);
    SetComboText(nRow, 1, m_pCopy->betonGruppe);

    CStringArray grades;
    // Grades are filtered by the group and the norm name; a group with none still yields one blank
    // grade.
    handler.GetObjectNames(kCategory, m_pCopy->betonGruppe, strNorm, grades);
    NotEmpty(grades);
    if (m_pCopy->beton.IsEmpty())
        m_pCopy->beton = grades[0];
    SetComboItems(nRow, 2, &grades);
    SetComboText(nRow, 2, m_pCopy->beton);
    RecalcLayout();
}

void CCommonMate03Grid01::OnComboSelChanged(int nRow, int nCol, int nIndex)
{
    // Only the group column reacts here; a grade picked in column 2 is read back by ExchangeData.
    if (nCol != 1 || m_pCopy == NULL)
        return;
    // The list has stored its choice in the cell before telling it.
    ApplyGroupChange(nRow, nCol, &m_pCopy->betonGruppe, &m_pCopy->beton);
}

void CCommonMate03Grid01::ApplyGroupChange(int nRow, int nCol, CString* pGroup, CString* pGrade)
{
    // Choosing the same group again changes nothing, so the grade picked before stays.
    const CString strGroup = GetItemText(nRow, nCol);
    if (pGroup == NULL || pGrade == NULL || strGroup == *pGroup)
        return;
    CMateHandler& handler = CMateHandler::Global();
    handler.SetStandardOpen(TRUE);
    handler.SetUserOpen(TRUE);
    CStringArray grades;
    // The grade becomes the first name listed for the new group and norm; InitRow then refills the
    // row from m_pCopy.
    handler.GetObjectNames(kCategory, strGroup, GetNormName(m_nNorm, FALSE), grades);
    NotEmpty(grades);
    *pGroup = strGroup;
    *pGrade = grades[0];
    InitRow(nRow);
}

void CCommonMate03Grid01::ExchangeData(BOOL bSave)
{
    if (m_pCopy == NULL)
        return;
    // Row 1 is the only data row.
    if (bSave) {
        m_pCopy->betonGruppe = GetComboText(1, 1);
        m_pCopy->beton = GetComboText(1, 2);
    } else {
        SetComboText(1, 1, m_pCopy->betonGruppe);
        SetComboText(1, 2, m_pCopy->beton);
    }
    InvalidateAll();
}

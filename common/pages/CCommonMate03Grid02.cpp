/*
 * Lays out a grid with one data row for the reinforcing-steel grade and fills its list with the
 * grades the handler gives for a fixed category and group under the position's norm. InitRow fills
 * an empty grade in the working copy with the first listed one, and ExchangeData moves the grade
 * between row 1 and the copy.
 */
#include "CCommonMate03Grid02.h"

#include "CMateHandler.h"
#include "CTranslationSection.h"
#include "NormNames.h"

namespace
{
const int kWeights[] = { 30, 40 };

CString Translate(const char* pszText)
{
    CTranslationSection texts;
    texts.Set("kalvon_i_common", "CommonMate03Grid");
    return texts.Translate(pszText);
}
}

CCommonMate03Grid02::CCommonMate03Grid02() : m_nNorm(0), m_pCopy(NULL)
{
}

CCommonMate03Grid02::~CCommonMate03Grid02()
{
}

void CCommonMate03Grid02::SetupGrid()
{
    Init(2, 2, 1, 0);
    for (int c = 0; c < 2; ++c)
        SetColumnWeight(c, kWeights[c]);
    SetText(1, 0, Translate("Fundament"));
    SetCenteredText(0, 1, Translate("Spezifikation"));
    RecalcLayout();
}

void CCommonMate03Grid02::InitRow(int nRow)
{
    SetCellType(nRow, 1, CellComboList);
    SetCellAlignment(nRow, 0, 0);
    SetCellReadOnly(nRow, 0, TRUE);
    if (m_pCopy == NULL)
        return;
    CMateHandler& handler = CMateHandler::Global();
    handler.SetStandardOpen(TRUE);
    handler.SetUserOpen(TRUE);
    CStringArray grades;
    // Read with the standard and user catalogues opened; with no grades found the list still holds
    // one blank entry, so grades[0] below is valid.
    handler.GetObjectNames("Stahl", "Betonstahl", GetNormName(m_nNorm, FALSE), grades);
    if (grades.GetSize() == 0)
        grades.Add(" ");
    if (m_pCopy->betonstahl.IsEmpty())
        m_pCopy->betonstahl = grades[0];
    SetComboItems(nRow, 1, &grades);
    SetComboText(nRow, 1, m_pCopy->betonstahl);
    RecalcLayout();
}

void CCommonMate03Grid02::ExchangeData(BOOL bSave)
{
    if (m_pCopy == NULL)
        return;
    if (bSave)
        m_pCopy->betonstahl = GetComboText(1, 1);
    else
        SetComboText(1, 1, m_pCopy->betonstahl);
    InvalidateAll();
}

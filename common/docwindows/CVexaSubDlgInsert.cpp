#include "CVexaSubDlg.h"

#include "CMenuCreator.h"

// Inserting prepared content into the document: documents and text blocks, the take-over log,
// database values, single values, variables and the text-block library.

void CVexaSubDlg::InsertDocument(int nFolder)
{
}

void CVexaSubDlg::SaveSelectionAsBlock()
{
}

void CVexaSubDlg::InsertTakeOverLog()
{
}

void CVexaSubDlg::InsertDatabaseValues()
{
}

void CVexaSubDlg::TakeOverSingleValue()
{
}

void CVexaSubDlg::AddVariableEntries(CMenuCreator& menu)
{
}

void CVexaSubDlg::InsertVariable(UINT nID)
{
}

void CVexaSubDlg::ListAutoTexts(CStringArray& list)
{
}

const char* CVexaSubDlg::GetAutoText(const char* pszMenuPath)
{
    return "";
}

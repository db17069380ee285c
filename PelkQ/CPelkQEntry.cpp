/*
 * Names the dialog class and program code, and creates fresh module data.
 */
#include "CPelkQEntry.h"

#include "CPelkQData.h"

CPelkQEntry::CPelkQEntry()
    : CPlugInEntry("CPelkQDlg", { { "PELKQ", "G1", NULL } }, true)
{
}

CBaseData* CPelkQEntry::NewData()
{
    return new CPelkQData;
}

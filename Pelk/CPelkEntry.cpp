/*
 * Host entry of this module: sets the dialog class and program codes, and creates a new CPelkData
 * for each position.
 */
#include "CPelkEntry.h"

#include "CPelkData.h"

CPelkEntry::CPelkEntry()
    : CPlugInEntry("CPelkDlg", { { "PELK", "G1", NULL }, { "PELK", "G2", "G2" } }, false)
{
}

CBaseData* CPelkEntry::NewData()
{
    return new CPelkData;
}

#pragma once

#include "CLKDlg.h"

class CPileData;

// The two buttons of a pile module's loads page.

// "Einwirkungen definieren": the load cases as the grid assigns them, a load case of the loads
// without an action given one and said (CPileData::CompleteInput), then the actions dialog on the
// position's load combinations (generated simply unless they are edited by hand).
void DefinePileActions(CPileData& data, CLKDlg::CLKLastfallGrid& loadCases);
// "Lastübernahme": values of other positions into the variable sheet; on OK every page is
// refilled and the preview redrawn. The caller saves its page first.
void ImportPileValues(CPileData& data);
// The page's load-case grid on the position's load combinations, with one load case at least.
void SetupLoadCaseGrid(CLKDlg::CLKLastfallGrid& loadCases, CPileData* pData);
// "Lastübernahme" of a load cell's menu: a value of another position chosen, added to the
// position's variables and named in the cell, which then follows that position. FALSE when
// cancelled.
BOOL ImportValueIntoCell(CTRXGridCtrl& grid, CPileData& data, int nRow, int nCol);

#pragma once

#include "CPelkData.h"
#include "CTRXGridCtrlPile.h"

// Base of the axially loaded pile's grids.
typedef CTRXGridCtrlPile<CPelkData> CTRXGridCtrlPelk;

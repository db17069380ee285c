#pragma once

#include "CPelkQData.h"
#include "CTRXGridCtrlPile.h"

// Base of the laterally loaded pile's grids.
typedef CTRXGridCtrlPile<CPelkQData> CTRXGridCtrlPelkQ;

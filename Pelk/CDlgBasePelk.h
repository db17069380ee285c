#pragma once

#include "CDlgBasePile.h"
#include "CPelkData.h"
#include "CTRXGridCtrlPelk.h"

// Base of the axially loaded pile's pages and dialogs.
typedef CDlgBasePile<CPelkData> CDlgBasePelk;

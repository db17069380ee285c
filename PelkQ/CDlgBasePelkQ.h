#pragma once

#include "CDlgBasePile.h"
#include "CPelkQData.h"
#include "CTRXGridCtrlPelkQ.h"

// Base of the laterally loaded pile's pages and dialogs.
typedef CDlgBasePile<CPelkQData> CDlgBasePelkQ;

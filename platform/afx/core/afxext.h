#pragma once

// Control bars.
#include "afxwin.h"

#include "CToolBar.h"
#include "CToolBarCtrl.h"

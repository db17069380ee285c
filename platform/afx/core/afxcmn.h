#pragma once

// Common controls: tabs, trees, lists, up-down, progress, tool tips, rich edit.
#include "afxwin.h"

#include "CListCtrl.h"
#include "CProgressCtrl.h"
#include "CRichEditCtrl.h"
#include "CSpinButtonCtrl.h"
#include "CTabCtrl.h"
#include "CToolTipCtrl.h"
#include "CTreeCtrl.h"

#pragma once

// Common dialogs.
#include "afxwin.h"

#include "CFileDialog.h"
#include "CPrintDialog.h"

#pragma once
// Resource ids of the document editor's windows.
#include "VexaFormulaDialogsResource.h"
#include "VexaToolDialogsResource.h"
#include "VexaTableDialogResource.h"
#include "VexaImportDialogsResource.h"
#include "VexaSubDlgResource.h"
#include "VexaInsertResource.h"

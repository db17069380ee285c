/*
 * Hands CVarDef the dialog that asks the user about imported values, and clears that handler
 * again.
 */
#include "CPageHandlers.h"

#include "CDlgImpValWarning.h"
#include "CVarDef.h"

void CPageHandlers::Install()
{
    CVarDef::SetImportWarningHandler(&CDlgImpValWarning::AskUser);
}

void CPageHandlers::Remove()
{
    CVarDef::SetImportWarningHandler(NULL);
}

/*
 * Builds and tears down plug-in globals together with the hooks the dialog layer supplies to them.
 */
#include "PlugInGlobalSteps.h"

#include <afxwin.h>

#include "CBaseData.h"
#include "CProjectBrowser.h"
#include "CRegSettings.h"
#include "CStdProfile.h"
#include "DebugUser.h"
#include "OutputDocuments.h"

void BuildPlugInSettings()
{
    CRegSettings::BuildGlobal();
    CRegSettings::SetProjectFolderChooser(&CProjectBrowser::ChooseProjectFolder);
}

void DestroyPlugInSettings()
{
    // The chooser is cleared before the settings are destroyed, the reverse of
    // BuildPlugInSettings' order.
    CRegSettings::SetProjectFolderChooser(NULL);
    CRegSettings::DestroyGlobal();
}

// Result documents are opened by the dialog layer's output functions.
void InstallPlugInDocumentOutput()
{
    CBaseData::SetOutputDocumentFunc(&OpenOutputDocument);
}

void RemovePlugInDocumentOutput()
{
    CBaseData::SetOutputDocumentFunc(NULL);
}

void BuildPlugInStdProfile()
{
    CStdProfile::BuildGlobal();
    // Lookup tracing is set right after the catalogue is built, and is on only for a debug user.
    CStdProfile::SetTraceLookups(IsDebugUser());
}

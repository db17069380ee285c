// The plug-in library: its globals, built when the host loads it and destroyed when the host
// unloads it, and its only export.
#include <afxwin.h>

#include <optional>

#include <vistrel.h>

#include "CBaseData.h"
#include "CDlgPelkQApp.h"
#include "CFontCache.h"
#include "CModuleGlobals.h"
#include "CPelkQEntry.h"
#include "CPosConverter.h"
#include "CProgDB.h"
#include "CProjectBrowser.h"
#include "CRegSettings.h"
#include "CSBGeoKonstanten.h"
#include "FormulaGlobals.h"
#include "OutputDocuments.h"

namespace
{
std::optional<CDlgPelkQApp> g_app;

void BuildApp()
{
    g_app.emplace();
}

void DestroyApp()
{
    g_app.reset();
}

// The window classes the module's templates name: graph controls and the rich-text box.
void RegisterWindowClasses()
{
    if (!VistrelRegisterClasses())
        AfxThrowResourceException();
}

void BuildSettings()
{
    CRegSettings::BuildGlobal();
    CRegSettings::SetProjectFolderChooser(&CProjectBrowser::ChooseProjectFolder);
}

void DestroySettings()
{
    CRegSettings::SetProjectFolderChooser(NULL);
    CRegSettings::DestroyGlobal();
}

// Result documents are opened by the dialog layer's output functions.
void InstallDocumentOutput()
{
    CBaseData::SetOutputDocumentFunc(&OpenOutputDocument);
}

void RemoveDocumentOutput()
{
    CBaseData::SetOutputDocumentFunc(NULL);
}

// In the order of construction; unloading runs them backwards.
const CModuleGlobals::Step kSteps[] = {
    { "application", BuildApp, DestroyApp },
    { "window classes", RegisterWindowClasses, NULL },
    { "formula parser", BuildFormulaGlobals, DestroyFormulaGlobals },
    { "program database", CProgDB::BuildGlobal, CProgDB::DestroyGlobal },
    { "settings", BuildSettings, DestroySettings },
    { "document output", InstallDocumentOutput, RemoveDocumentOutput },
    { "font cache", CFontCache::BuildGlobal, CFontCache::DestroyGlobal },
    { "position converter", CPosConverter::BuildGlobal, CPosConverter::DestroyGlobal },
    { "geometry constants", CSBGeoKonstanten::Build, CSBGeoKonstanten::Destroy },
};
CModuleGlobals g_globals(kSteps);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD dwReason, LPVOID lpReserved)
{
    return g_globals.OnDllMain(dwReason, lpReserved);
}

// The host's one door into the module.
extern "C" __declspec(dllexport) INT_PTR interfaceFunc(int hParamDoc)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return CPlugInEntry::DispatchWith<CPelkQEntry>(hParamDoc);
}

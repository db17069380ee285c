#pragma once

#include <afxwin.h>

#include <optional>

#include <vistrel.h>

#include "CFontCache.h"
#include "CMateHandler.h"
#include "CModuleGlobals.h"
#include "CPosConverter.h"
#include "CProfileDbCache.h"
#include "CProgDB.h"
#include "CSBGeoKonstanten.h"
#include "CStdProfile.h"
#include "FormulaGlobals.h"
#include "PlugInGlobalSteps.h"
#include "VexaStringList.h"

// A plug-in library's globals, built when the host loads the library and destroyed in reverse
// order when it unloads it: the application object of class TApp, the window classes its
// templates name, the formula parser, the program database, the settings, the material handler
// (it opens the material databases), the output of result documents, the dialogs of the pages
// layer that lower layers open (TPageHandlers: static Install and Remove), the cross-section
// database cache, the profile catalogue, the font cache, the position converter, the geometry
// constants and the document editor's string list. One global object per library, handed
// DllMain's calls; a step that fails is named in the start-up trace file.
template <class TApp, class TPageHandlers>
class CPlugInGlobals
{
public:
    constexpr CPlugInGlobals() : m_globals(kSteps) {}

    BOOL OnDllMain(DWORD dwReason, LPVOID lpReserved) { return m_globals.OnDllMain(dwReason, lpReserved); }

    // The steps in the order they are built.
    static const CModuleGlobals::Step* GetSteps(int& nCount)
    {
        nCount = static_cast<int>(sizeof kSteps / sizeof kSteps[0]);
        return kSteps;
    }

private:
    static std::optional<TApp>& App()
    {
        static std::optional<TApp> app;
        return app;
    }
    static void BuildApp() { App().emplace(); }
    static void DestroyApp() { App().reset(); }
    // The window classes the modules' templates name: graph controls and the rich-text box.
    static void RegisterWindowClasses()
    {
        if (!VistrelRegisterClasses())
            AfxThrowResourceException();
    }

    static constexpr CModuleGlobals::Step kSteps[] = {
        { "application", BuildApp, DestroyApp },
        { "window classes", RegisterWindowClasses, NULL },
        { "formula parser", BuildFormulaGlobals, DestroyFormulaGlobals },
        { "program database", CProgDB::BuildGlobal, CProgDB::DestroyGlobal },
        { "settings", BuildPlugInSettings, DestroyPlugInSettings },
        { "material handler", CMateHandler::BuildGlobal, CMateHandler::DestroyGlobal },
        { "document output", InstallPlugInDocumentOutput, RemovePlugInDocumentOutput },
        { "page dialogs", TPageHandlers::Install, TPageHandlers::Remove },
        { "cross-section database cache", CProfileDbCache::BuildGlobal, CProfileDbCache::DestroyGlobal },
        { "standard profiles", BuildPlugInStdProfile, CStdProfile::DestroyGlobal },
        { "font cache", CFontCache::BuildGlobal, CFontCache::DestroyGlobal },
        { "position converter", CPosConverter::BuildGlobal, CPosConverter::DestroyGlobal },
        { "geometry constants", CSBGeoKonstanten::Build, CSBGeoKonstanten::Destroy },
        { "document editor strings", BuildVexaStringList, DestroyVexaStringList },
    };

    CModuleGlobals m_globals;
};

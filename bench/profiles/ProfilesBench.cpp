// Times the profile catalogue with the shipped standard and user databases and one added
// database of 1,000 profiles in 20 folders (rolled and welded I sections, half each): loading
// all three, finding 10,000 profiles by folder and profile name, and the section values of every
// profile first computed by the cross-section library, then read from the added database's
// section cache document. Goals: load under 100 ms, a lookup under 10 µs, values of all profiles
// under 200 ms computed and under 50 ms from the cache; the catalogue's share of the plug-ins'
// start-up and unload is timed too. Each figure is the best of 5 runs.
#include <dorn.h>
#include <norvik.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchClock.h"
#include "CProfileDbCache.h"
#include "CStdProfile.h"
#include "InstalledProgDir.h"
#include "SystemFolders.h"

namespace {

// 20 folders of 50 make the 1,000 added profiles.
const int kFolders = 20;
const int kPerFolder = 50;
const int kLookups = 10000;
const int kRuns = 5;

struct SProject
{
    std::string strFolder;
    std::string strName;
};

// The shipped IPE 300 and welded I, in turns.
bool BuildDatabase(const std::string& strPath, const std::string& strShipped, const std::string& strShippedUser,
                   std::vector<SProject>& projects)
{
    // The shipped databases are opened read-only; they only supply the two template profiles.
    const int hShipped = DORN_DB_Open(strShipped.c_str(), DORN_OPEN_READ);
    const int hShippedUser = DORN_DB_Open(strShippedUser.c_str(), DORN_OPEN_READ);
    const int hRolled = DORN_PRO_Create();
    const int hWelded = DORN_PRO_Create();
    // DORN calls report success with 0, so any other value stops the build.
    if (DORN_DB_GetProject(hShipped, "\\IPE\\IPE 300", hRolled) != 0
        || DORN_DB_GetProject(hShippedUser, "\\Eigene Profile\\Schweißträger 440", hWelded) != 0)
        return false;
    DORN_DB_Close(hShipped);
    DORN_DB_Close(hShippedUser);
    const int hDb = DORN_DB_Open(strPath.c_str(), DORN_OPEN_CREATE);
    for (int f = 0; f < kFolders; ++f) {
        const std::string strFolder = "Reihe " + std::to_string(f + 1);
        for (int p = 0; p < kPerFolder; ++p) {
            const std::string strName = "Profil " + std::to_string(p + 1);
            const std::string strProject = "\\" + strFolder + "\\" + strName;
            // Even p takes the rolled section and odd p the welded one. "Profil 1" is rolled and
            // "Profil 2" welded, giving 500 of each.
            if (DORN_DB_AddProject(hDb, strProject.c_str(), p % 2 ? hWelded : hRolled) != 0)
                return false;
            // The projects are grouped folder by folder in insertion order. BuildCacheDocument
            // relies on this to make each folder element once.
            projects.push_back({ strFolder, strName });
        }
    }
    // A return value of 0 means saved.
    const bool bSaved = DORN_DB_Save(hDb, nullptr) == 0;
    DORN_DB_Close(hDb);
    DORN_PRO_Delete(hRolled);
    DORN_PRO_Delete(hWelded);
    return bSaved;
}

// The section cache document of the database: the library's values of every profile.
bool BuildCacheDocument(const std::string& strDb, const std::vector<SProject>& projects)
{
    const int hDb = DORN_DB_Open(strDb.c_str(), DORN_OPEN_READ);
    const int hDoc = NORVIK_CreateDoc("");
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetDouble(NORVIK_AddChildElement(hRoot, "info"), "dblversion", 1.0);
    int hFolder = 0;
    std::string strLastFolder;
    for (const SProject& project : projects) {
        // A folder element is added only when the folder name changes. With the grouping above,
        // this gives exactly 20 folder elements.
        if (project.strFolder != strLastFolder) {
            // Names such as "Reihe 1" contain a space, so they are made into valid element names.
            // The stored profName keeps the original name.
            hFolder = NORVIK_AddChildElement(hRoot, std::string(NORVIK_MakeValidElementName(project.strFolder.c_str())).c_str());
            strLastFolder = project.strFolder;
        }
        const int hObj = DORN_PRO_Create();
        DORN_DB_GetProject(hDb, ("\\" + project.strFolder + "\\" + project.strName).c_str(), hObj);
        int nCount = 0;
        // The first call only asks for the count. The second fills a vector of that size.
        DORN_PRO_GetDrawingPoints(hObj, nullptr, &nCount);
        std::vector<DORN_DRAWPT> points(nCount);
        DORN_PRO_GetDrawingPoints(hObj, points.data(), &nCount);
        DORN_PRO_Calculate(hObj);
        DORN_GQS gqs = {};
        DORN_SQS sqs = {};
        sqs.nPtyp = -1;
        DORN_PRO_GetResultGqs(hObj, &gqs);
        DORN_PRO_GetResultSqs(hObj, &sqs);
        std::vector<double> radii;
        for (int i = 0; i < DORN_PRO_GetnTqe(hObj, 0); ++i) {
            DORN_RESULT plate = {};
            DORN_PRO_GetResultTqe(hObj, 0, i, &plate);
            radii.insert(radii.end(), plate.d + 20, plate.d + 24);
        }
        DORN_PRO_Delete(hObj);
        const int hProfile =
            NORVIK_AddChildElement(hFolder, std::string(NORVIK_MakeValidElementName(project.strName.c_str())).c_str());
        NORVIK_SetString(hProfile, "profName", project.strName.c_str());
        NORVIK_SetBinData(hProfile, "drawingPoints", static_cast<int>(points.size() * sizeof(DORN_DRAWPT)), points.data(), 0);
        NORVIK_SetBinData(hProfile, "Gqs", sizeof(gqs), &gqs, 0);
        NORVIK_SetBinData(hProfile, "Sqs", sizeof(sqs), &sqs, 0);
        NORVIK_SetBinData(hProfile, "blechradien", static_cast<int>(radii.size() * sizeof(double)), radii.data(), 0);
    }
    DORN_DB_Close(hDb);
    // The last three characters are replaced: "reihen.vfx" becomes "reihen.v2.vfb", the same file
    // that main deletes before and after the run.
    const std::string strDoc = strDb.substr(0, strDb.size() - 3) + "v2.vfb";
    // Unlike the DORN calls, NORVIK_SaveDocAs reports success with a nonzero value.
    const bool bSaved = NORVIK_SaveDocAs(hDoc, strDoc.c_str()) != 0;
    NORVIK_CloseDoc(hDoc);
    return bSaved;
}

bool CopyShipped(const std::string& strFrom, const std::string& strTo)
{
    return CopyFileA(strFrom.c_str(), strTo.c_str(), FALSE) != 0;
}

struct STimes
{
    // Every field starts at 1e9, so the first run's figure always replaces it.
    double dLoad = 1e9, dLookup = 1e9, dComputed = 1e9, dCached = 1e9;
};

// Loads the catalogue with the added database and reads the values of all its profiles.
void LoadAndCompute(const std::string& strAdded, double& dLoad, double& dValues, int& nProfiles, double& dArea)
{
    // Unloading first makes every run load all databases from scratch. The load time covers the
    // first GetFolderNames and AddDatabase.
    g_StdProfile.Unload();
    const double t0 = BenchSeconds();
    CStringArray names;
    g_StdProfile.GetFolderNames(names);
    g_StdProfile.AddDatabase(strAdded.c_str(), TRUE);
    const double t1 = BenchSeconds();
    g_StdProfile.GetFolderNames(names);
    nProfiles = 0;
    dArea = 0;
    // Every folder of all three databases is read, so nProfiles counts the shipped profiles as
    // well as the 1,000 added ones.
    for (int f = 0; f < names.GetSize(); ++f) {
        const int n = g_StdProfile.GetProfileCount(f);
        for (int p = 0; p < n; ++p) {
            Gqs gqs = {};
            g_StdProfile.GetSectionValues(f, p, &gqs, nullptr, nullptr);
            // The summed area is printed for both passes, so computed and cached values can be
            // compared.
            dArea += gqs.A;
            ++nProfiles;
        }
    }
    const double t2 = BenchSeconds();
    dLoad = t1 - t0;
    dValues = t2 - t1;
}

}  // namespace

int main()
{
    char szTemp[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, szTemp);
    // The folder name is fixed, so it is the same for every run of this program.
    const std::string strRoot = std::string(szTemp) + "profiles_bench";
    const std::string strInst = strRoot + "\\inst";
    CreateDirectoryA(strRoot.c_str(), nullptr);
    CreateDirectoryA(strInst.c_str(), nullptr);
    // With the program folder at inst\prog, its parent inst holds the copied standard and user
    // databases.
    CreateDirectoryA((strInst + "\\prog").c_str(), nullptr);
    const std::string strShipped = InstalledProgDir() + "\\..";
    const std::string strAdded = strRoot + "\\reihen.vfx";
    std::vector<SProject> projects;
    if (!CopyShipped(strShipped + "\\profil.vfx", strInst + "\\profil.vfx")
        || !CopyShipped(strShipped + "\\userProfil.vfx", strInst + "\\userProfil.vfx")
        || !BuildDatabase(strAdded, strShipped + "\\profil.vfx", strShipped + "\\userProfil.vfx", projects)) {
        printf("cannot build the databases\n");
        return 1;
    }
    // A cache document left by an earlier run is deleted, so the first passes compute the values
    // instead of reading them.
    DeleteFileA((strRoot + "\\reihen.v2.vfb").c_str());
    // The user database lies in the installation folder unless the registry names another.
    SetProgDirOverride((strInst + "\\prog").c_str());
    // What the plug-ins' start-up and unload add: the two globals built and destroyed.
    double dGlobals = 1e9;
    // Both globals are built and destroyed five times, and the best time is kept.
    for (int run = 0; run < kRuns; ++run) {
        const double t0 = BenchSeconds();
        CProfileDbCache::BuildGlobal();
        CStdProfile::BuildGlobal();
        CStdProfile::DestroyGlobal();
        CProfileDbCache::DestroyGlobal();
        dGlobals = std::min(dGlobals, BenchSeconds() - t0);
    }
    // Built again, for everything that follows.
    CProfileDbCache::BuildGlobal();
    CStdProfile::BuildGlobal();

    STimes best;
    int nProfiles = 0, nFound = 0;
    double dArea = 0, dCachedArea = 0;
    for (int run = 0; run < kRuns; ++run) {
        double dLoad = 0, dValues = 0;
        LoadAndCompute(strAdded, dLoad, dValues, nProfiles, dArea);
        best.dLoad = std::min(best.dLoad, dLoad);
        best.dComputed = std::min(best.dComputed, dValues);

        nFound = 0;
        const double t0 = BenchSeconds();
        for (int i = 0; i < kLookups; ++i) {
            // 7,919 shares no factor with 1,000, so every 1,000 consecutive lookups hit each
            // profile once. The 10,000 lookups hit each profile ten times; i = 1 takes index 919
            // and i = 2 takes 838.
            const SProject& project = projects[(i * 7919) % projects.size()];
            int nFolder = -1, nProfile = -1;
            g_StdProfile.FindProfile(project.strFolder.c_str(), project.strName.c_str(), nFolder, nProfile);
            // A profile index of -1 means the name was not found.
            nFound += nProfile != -1;
        }
        // Kept as the time per lookup, not per batch.
        best.dLookup = std::min(best.dLookup, (BenchSeconds() - t0) / kLookups);
    }
    // The cache document is written only after the computed passes, so those ran without it.
    if (!BuildCacheDocument(strAdded, projects)) {
        printf("cannot write the section cache document\n");
        return 1;
    }
    for (int run = 0; run < kRuns; ++run) {
        double dLoad = 0, dValues = 0;
        // The same routine as before. With the cache document now present, the values come from
        // it.
        LoadAndCompute(strAdded, dLoad, dValues, nProfiles, dCachedArea);
        best.dCached = std::min(best.dCached, dValues);
    }
    CStdProfile::DestroyGlobal();
    CProfileDbCache::DestroyGlobal();
    SetProgDirOverride(nullptr);
    // Only the files are deleted; the folders are left in place.
    for (const char* pszFile : { "\\reihen.vfx", "\\reihen.v2.vfb", "\\inst\\profil.vfx", "\\inst\\userProfil.vfx",
                                 "\\inst\\startup.log" })
        DeleteFileA((strRoot + pszFile).c_str());

    printf("catalogue globals built and destroyed (plug-in start-up and unload): %.2f ms\n", dGlobals * 1000);
    printf("load standard, user and added database (%d profiles): %.1f ms (goal 100 ms)\n", nProfiles,
           best.dLoad * 1000);
    printf("find a profile by name (%d lookups, %d found): %.2f us (goal 10 us)\n", kLookups, nFound,
           best.dLookup * 1e6);
    printf("section values of %d profiles computed: %.1f ms (goal 200 ms), total area %.1f cm2\n", nProfiles,
           best.dComputed * 1000, dArea);
    printf("section values of %d profiles from the cache document: %.1f ms (goal 50 ms), total area %.1f cm2\n",
           nProfiles, best.dCached * 1000, dCachedArea);
    // Exits with 0 only if every lookup of the last pass found its profile.
    return nFound == kLookups ? 0 : 1;
}

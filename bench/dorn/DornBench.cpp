// Times the cross-section library on a database of 1,000 profiles in 20 folders (rolled I
// sections and welded I sections of wall lines, half each): opening the file and listing every
// member of every folder, then loading and calculating every profile and reading its values.
// Goals: listing under 50 ms, values under 100 ms for all 1,000. Each figure is the best of 5 runs.
#include <dorn.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchClock.h"

namespace {

// 20 folders of 50 give the 1,000 profiles that main's exit check expects.
const int kFolders = 20;
const int kPerFolder = 50;
const int kRuns = 5;

// Both ends get the same thickness t; every field not set here stays zero.
DORN_WLINE WallLine(double y1, double z1, double y2, double z2, double t)
{
    DORN_WLINE line = {};
    line.y1 = y1;
    line.z1 = z1;
    line.y2 = y2;
    line.z2 = z2;
    line.t1 = line.t2 = t;
    return line;
}

// Each profile has a web along z from -h/2 to h/2 and flanges at -h/2 (width h/2) and +h/2 (width
// 2h/3); h = 10 + f + 0.5p, so the fifth profile of the second folder has h = 13. Paths are
// recorded in insertion order.
bool BuildDatabase(const std::string& strPath, std::vector<std::string>& projects)
{
    const int hDb = DORN_DB_Open(strPath.c_str(), DORN_OPEN_CREATE);
    for (int f = 0; f < kFolders; ++f) {
        const std::string strFolder = "\\Reihe " + std::to_string(f + 1);
        for (int p = 0; p < kPerFolder; ++p) {
            const double h = 10 + f + p * 0.5;
            const int hObj = DORN_PRO_Create();
            DORN_PRO_AddWLine(hObj, WallLine(0, -h / 2, 0, h / 2, 0.5 + p * 0.01));
            DORN_PRO_AddWLine(hObj, WallLine(-h / 4, -h / 2, h / 4, -h / 2, 1.0));
            DORN_PRO_AddWLine(hObj, WallLine(-h / 3, h / 2, h / 3, h / 2, 1.2));
            const std::string strProject = strFolder + "\\Profil " + std::to_string(p + 1);
            // A nonzero result ends the build with false.
            if (DORN_DB_AddProject(hDb, strProject.c_str(), hObj) != 0)
                return false;
            projects.push_back(strProject);
            DORN_PRO_Delete(hObj);
        }
    }
    const bool bSaved = DORN_DB_Save(hDb, nullptr) == 0;
    DORN_DB_Close(hDb);
    return bSaved;
}

// Half the projects become rolled I sections by copying the shipped IPE 300 over them.
bool MakeHalfRolled(const std::string& strPath, const std::string& strShipped, const std::vector<std::string>& projects)
{
    const int hShipped = DORN_DB_Open(strShipped.c_str(), DORN_OPEN_READ);
    const int hObj = DORN_PRO_Create();
    if (DORN_DB_GetProject(hShipped, "\\IPE\\IPE 300", hObj) != 0)
        return false;
    DORN_DB_Close(hShipped);
    const int hDb = DORN_DB_Open(strPath.c_str(), DORN_OPEN_WRITE);
    for (size_t i = 0; i < projects.size(); i += 2)
        DORN_DB_SetProject(hDb, projects[i].c_str(), hObj);
    const bool bSaved = DORN_DB_Save(hDb, nullptr) == 0;
    DORN_DB_Close(hDb);
    DORN_PRO_Delete(hObj);
    return bSaved;
}

}  // namespace

int main()
{
    char szTemp[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, szTemp);
    const std::string strPath = std::string(szTemp) + "dorn_bench.vfx";
    char szExe[MAX_PATH] = "";
    // The shipped profil.vfx sits in the parent of the folder DornReg.dll was loaded from.
    GetModuleFileNameA(GetModuleHandleA("DornReg.dll"), szExe, MAX_PATH);
    std::string strShipped = szExe;
    strShipped = strShipped.substr(0, strShipped.rfind('\\'));
    strShipped = strShipped.substr(0, strShipped.rfind('\\')) + "\\profil.vfx";
    std::vector<std::string> projects;
    if (!BuildDatabase(strPath, projects) || !MakeHalfRolled(strPath, strShipped, projects)) {
        printf("cannot build the database\n");
        return 1;
    }

    double bestList = 1e9, bestValues = 1e9;
    int nListed = 0, nComputed = 0;
    double dSum = 0;
    // Each run reopens the file; t0 to t1 times opening and listing, t1 to t2 loading, calculating
    // and reading each profile.
    for (int run = 0; run < kRuns; ++run) {
        const double t0 = BenchSeconds();
        const int hDb = DORN_DB_Open(strPath.c_str(), DORN_OPEN_READ);
        std::vector<std::string> members;
        std::vector<std::string> folders;
        char szName[260] = "";
        // Listing "" yields the top-level folders; a leading backslash makes paths like "\Reihe
        // 1", and -1 ends each listing.
        for (int n = DORN_DB_GetFirstFolderMember(hDb, "", szName); n != -1; n = DORN_DB_GetNextFolderMember(hDb, szName))
            folders.push_back(std::string("\\") + szName);
        for (const std::string& strFolder : folders) {
            for (int n = DORN_DB_GetFirstFolderMember(hDb, strFolder.c_str(), szName); n != -1;
                 n = DORN_DB_GetNextFolderMember(hDb, szName))
                members.push_back(strFolder + "\\" + szName);
        }
        const double t1 = BenchSeconds();
        nListed = static_cast<int>(members.size());
        nComputed = 0;
        dSum = 0;
        for (const std::string& strProject : members) {
            const int hObj = DORN_PRO_Create();
            DORN_GQS gqs;
            // A profile counts only when loading, calculating and reading the values all return 0;
            // the summed area is printed as a check figure.
            if (DORN_DB_GetProject(hDb, strProject.c_str(), hObj) == 0 && DORN_PRO_Calculate(hObj) == 0
                && DORN_PRO_GetResultGqs(hObj, &gqs) == 0) {
                ++nComputed;
                dSum += gqs.A;
            }
            DORN_PRO_Delete(hObj);
        }
        // Taken before closing, so closing the file is not timed.
        const double t2 = BenchSeconds();
        DORN_DB_Close(hDb);
        bestList = std::min(bestList, t1 - t0);
        bestValues = std::min(bestValues, t2 - t1);
    }
    DeleteFileA(strPath.c_str());
    printf("open and list %d profiles in %d folders: %.1f ms (goal 50 ms)\n", nListed, kFolders, bestList * 1000);
    printf("section values of %d profiles: %.1f ms (goal 100 ms), total area %.1f cm2\n", nComputed,
           bestValues * 1000, dSum);
    // Exits with 0 only if all 1,000 profiles were listed and every listed one was calculated.
    return nListed == kFolders * kPerFolder && nComputed == nListed ? 0 : 1;
}
